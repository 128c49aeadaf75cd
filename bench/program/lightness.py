"""Measures the real program in a real window: its start, its memory, and what it costs untouched.

Usage: lightness.py FOLDER_OF_THE_PROGRAMS

Prints one `name value` line for each figure. The times of the start are those of a clock on the wall, so they want a
machine that is doing nothing else.
"""

import itertools
import re
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests/program"))

from desktop import Desktop, wait_for
from screens import HOME, NEXT_PAGE, PLAY, PREVIOUS_PAGE, SWAPS, YES, first_level_of

STARTS = 15
UNTOUCHED_SECONDS = 20
HINT_SECONDS = 10
LOCATIONS = 16
# The location whose first level has the most pieces, in the most colours.
LARGEST_BOARD = 2


def figure(name, value):
    print(name, f"{value:.3g}", flush=True)


def seconds_until_window(desktop, program):
    """Until the first of its pixels are on the screen."""
    began = time.monotonic()
    process = desktop.start(program)
    wait_for("the window", desktop.shows_something, pause=0.0005)
    seconds = time.monotonic() - began
    process.kill()
    process.wait()
    wait_for("an empty screen", lambda: not desktop.shows_something())
    return seconds


def memory(process, kind="VmRSS"):
    """In MiB."""
    return int(re.search(rf"{kind}:\s*(\d+) kB", Path(f"/proc/{process.pid}/status").read_text())[1]) / 1024


def untouched_percent_of_a_core(process):
    def seconds_run():
        threads = Path(f"/proc/{process.pid}/task").iterdir()
        return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9

    before = seconds_run()
    time.sleep(UNTOUCHED_SECONDS)
    return 100 * (seconds_run() - before) / UNTOUCHED_SECONDS


def measure_start(desktop, player, empty):
    """The two take turns, so that whatever else the machine does falls on both."""
    pairs = [[seconds_until_window(desktop, program) for program in (player, empty)] for _ in range(STARTS)]
    own, baseline = map(statistics.median, zip(*pairs))
    figure("window-seconds", own)
    figure("window-against-empty", own / baseline)


class Visit:
    """One run of the game, by a player who has unlocked every level."""

    def __init__(self, desktop, program):
        desktop.save_game({"levelunlocked": 161, "lastLevel": 1})
        self.desktop = desktop
        self.location = 1
        began = time.monotonic()
        self.process = desktop.start(program)
        desktop.await_state("main_menu")
        self.seconds_until_menu = time.monotonic() - began

    def go(self, state, *clicks):
        times = self.desktop.times_in(state) + 1
        for point in clicks:
            self.desktop.click(point)
            time.sleep(0.3)
        self.desktop.await_state(state, times)

    def enter(self, location):
        """Starts its first level from the menu. The chooser opens on the location that was played last."""
        self.go("level_select", PLAY)
        turns = [NEXT_PAGE] * (location - self.location) + [PREVIOUS_PAGE] * (self.location - location)
        self.go("playing", *turns, first_level_of(location))
        wait_for("the level", lambda: self.desktop.saved_game()["lastLevel"] == 10 * location - 9)
        self.location = location

    def play(self):
        """Tries swaps until a few have stood: too few to complete the level."""
        goal = self.swaps_that_stood() + 3
        for swap in itertools.islice(itertools.cycle(SWAPS), 100):
            self.desktop.drag(*swap)
            time.sleep(0.5)
            if self.swaps_that_stood() >= goal:
                break

    def swaps_that_stood(self):
        return self.desktop.saved_game().get("achievement11", 0)

    def leave(self):
        self.go("main_menu", HOME, YES)


def measure_visit(desktop, player):
    visit = Visit(desktop, player)
    figure("menu-seconds", visit.seconds_until_menu)
    time.sleep(2)
    figure("menu-cpu-percent", untouched_percent_of_a_core(visit.process))
    figure("menu-mib", memory(visit.process))

    visit.enter(LARGEST_BOARD)
    visit.play()
    time.sleep(HINT_SECONDS + 3)
    figure("still-board-cpu-percent", untouched_percent_of_a_core(visit.process))
    figure("level-mib", memory(visit.process))

    for location in [*range(1, LOCATIONS + 1), LARGEST_BOARD]:
        visit.leave()
        visit.enter(location)
    visit.play()
    time.sleep(HINT_SECONDS + 3)
    figure("all-locations-mib", memory(visit.process))
    figure("peak-mib", memory(visit.process, "VmHWM"))


def main():
    programs = Path(sys.argv[1]).resolve()
    with Desktop() as desktop:
        measure_start(desktop, programs / "mirebloom", programs / "mirebloom-empty-window")
        measure_visit(desktop, programs / "mirebloom")


if __name__ == "__main__":
    main()

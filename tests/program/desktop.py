"""A real X server, and the program running in it, driven from outside as a user would."""

import json
import os
import subprocess
import tempfile
import time
from pathlib import Path

PATIENCE_SECONDS = 90
SCREEN_WIDTH, SCREEN_HEIGHT = 2048, 1200
SAVED_GAME = ".local/share/com.quillfengames.mirebloomfree/stores/MirebloomVZLfree.json"


def wait_for(what, condition, pause=0.02):
    """Polls until `condition` gives something, and returns that."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up waiting for {what}")
        time.sleep(pause)
    return result


class Desktop:
    """An X server and an empty home of its own, with no sound card."""

    def __enter__(self):
        self._home = tempfile.TemporaryDirectory()
        self.home = Path(self._home.name)
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24"]
        command += ["-nolisten", "tcp", "-noreset", "-wr", "-fbdir", self.home]
        self._server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._programs = []
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "XDG_RUNTIME_DIR": str(self.home),
            "LANG": "C.UTF-8",
            "DISPLAY": ":" + self._server.stdout.readline().strip(),
            "SDL_AUDIODRIVER": "dummy",
            "MIREBLOOM_TRACE": "1",
        }
        return self

    def __exit__(self, *exception):
        for program in self._programs:
            program.kill()
            program.wait()
        self._server.terminate()
        self._server.communicate()
        self._home.cleanup()

    def start(self, *command):
        """Starts a program. What it prints is in `output()`."""
        with open(self.home / "output", "w") as output:
            program = subprocess.Popen(command, env=self.environment, cwd=self.home, stdout=output, stderr=output)
        self._programs.append(program)
        return program

    def output(self):
        return (self.home / "output").read_text(errors="replace")

    def shows_something(self):
        """Whether a window has painted over the white near the screen's top left corner."""
        with open(self.home / "Xvfb_screen0", "rb") as screen:
            screen.seek(-4 * (SCREEN_WIDTH * (SCREEN_HEIGHT - 400) - 400), os.SEEK_END)
            return screen.read(3) != b"\xff\xff\xff"

    def times_in(self, state):
        return self.output().count(f"Game state is:{state}")

    def await_state(self, state, times=1):
        wait_for(f"the game state {state}", lambda: self.times_in(state) >= times)

    def saved_game(self):
        """The game's store as it is on the disk."""
        file = self.home / SAVED_GAME
        return json.loads(file.read_text()) if file.exists() else {}

    def save_game(self, values):
        file = self.home / SAVED_GAME
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(json.dumps(values))

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.run(command, env=self.environment, stdout=subprocess.PIPE, text=True).stdout.strip()

    def window(self):
        return wait_for("the window", lambda: self.xdotool("search", "--onlyvisible", "--name", "^Mirebloom$"))

    def click(self, point):
        self.drag(point, point)

    def drag(self, start, end):
        """Points are the window's."""
        move = ["mousemove", "--window", self.window()]
        self.xdotool(*move, *start, "mousedown", 1, *move, *end, "mouseup", 1)

"""Installs the program into an empty folder and uses it from there.

Usage: test_installed.py BUILD_FOLDER [unittest's arguments]
"""

import itertools
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from desktop import Desktop, wait_for
from screens import HOME, PLAY, QUIT, SWAPS, YES, first_level_of


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        staging = cls.enterClassContext(tempfile.TemporaryDirectory())
        install = ["env", f"DESTDIR={staging}", "cmake", "--install", BUILD_FOLDER, "--prefix", "/opt/games"]
        subprocess.run(install, check=True, stdout=subprocess.DEVNULL)
        cls.prefix = Path(staging) / "opt/games"
        cls.program = cls.prefix / "bin/mirebloom"

    def test_a_first_game_is_played_quit_and_saved(self):
        self.assertTrue((self.prefix / "share/applications/mirebloom.desktop").exists())
        self.assertTrue((self.prefix / "share/icons/hicolor/scalable/apps/mirebloom.svg").exists())
        with Desktop() as desktop:
            desktop.environment["SDL_AUDIODRIVER"] = "none-such"
            program = desktop.start(self.program)
            desktop.await_state("main_menu")
            self.assertNotIn(str(Path(BUILD_FOLDER).resolve()), Path(f"/proc/{program.pid}/maps").read_text())
            desktop.click(PLAY)
            desktop.await_state("level_select")
            desktop.click(first_level_of(1))
            desktop.await_state("playing")

            # The board is random and the first-play help lies over it, so this tries swaps until one stands.
            swaps = itertools.cycle(SWAPS)

            def a_swap_has_stood():
                desktop.drag(*next(swaps))
                time.sleep(0.5)
                return desktop.saved_game().get("achievement11", 0) > 0

            wait_for("a swap that stands", a_swap_has_stood)

            # The home button is hidden for a while if that has completed the level.
            def is_back_at_the_menu():
                desktop.click(HOME)
                desktop.click(YES)
                time.sleep(0.5)
                return desktop.times_in("main_menu") > 1

            wait_for("the main menu", is_back_at_the_menu)
            desktop.click(HOME)
            desktop.click(QUIT)
            desktop.click(YES)
            self.assertEqual(program.wait(60), 0, desktop.output())
            self.assertEqual(desktop.saved_game()["lastLevel"], 1)

    def test_a_bad_start_gets_one_clear_line(self):
        with Desktop() as desktop:
            (desktop.home / "broken.xml").write_text("<application><id>")
            (desktop.home / "broken.json").write_text('{"extensions": [')
            del desktop.environment["DISPLAY"]
            for arguments, reason in [
                ([], "cannot open a display"),
                (["--fast"], "unknown option --fast"),
                (["--build"], "--build needs"),
                (["--device="], "--device needs"),
                (["--build", "nowhere"], "nowhere"),
                (["--build", "broken.xml"], "broken.xml: "),
                (["--device", "broken.json"], "broken.json: "),
            ]:
                with self.subTest(arguments):
                    self.assertIn(desktop.start(self.program, *arguments).wait(60), (1, 2))
                    self.assertRegex(desktop.output(), rf"\Amirebloom: .*{reason}.*\n\Z")
            for option, text in [("--help", "--device NAME|FILE"), ("--version", "mirebloom 1.")]:
                self.assertEqual(desktop.start(self.program, option).wait(60), 0)
                self.assertIn(text, desktop.output())


if __name__ == "__main__":
    BUILD_FOLDER = sys.argv.pop(1)
    unittest.main()

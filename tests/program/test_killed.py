"""Kills the program at random moments of its saving. Usage: test_killed.py PROGRAM"""

import json
import os
import random
import sys
import time
import unittest

from desktop import PATIENCE_SECONDS, Desktop

PROGRAM = os.path.abspath(sys.argv.pop(1))
KILLS = 8
# Makes a save last long enough to be hit, within the 1 MiB that a store may hold.
BALLAST = "ballast " * 120_000
# A build, a store that it saves by itself soon after its start, and a key that it then adds.
STORES = [("player", "MirebloomVZLfree.json", "adCounter"), ("multi", "sel_name.json", "name")]


class Killed(unittest.TestCase):
    def setUp(self):
        self.desktop = self.enterContext(Desktop())
        self.stores = self.desktop.home / ".local/share/com.quillfengames.mirebloomfree/stores"
        self.stores.mkdir(parents=True)

    def drafts(self):
        return set(self.stores.glob(".draft-*"))

    def kill_while_saving(self, build, store, delay):
        drafts, written = self.drafts(), store.stat().st_mtime_ns
        program = self.desktop.start(PROGRAM, "--build", build)
        deadline = time.monotonic() + PATIENCE_SECONDS
        while store.stat().st_mtime_ns == written and not any(map(is_big, self.drafts() - drafts)):
            self.assertLess(time.monotonic(), deadline, "nothing is saved")
            time.sleep(0.0002)
        time.sleep(delay)
        program.kill()
        program.wait()

    def test_each_store_is_the_old_one_or_the_new(self):
        chance = random.Random(1)
        for build, name, key in STORES:
            store = self.stores / name
            for _ in range(KILLS):
                old = {"ballast": BALLAST}
                store.write_text(json.dumps(old))
                self.kill_while_saving(build, store, chance.choice([0, chance.uniform(0, 0.01)]))
                found = json.loads(store.read_text())
                self.assertTrue(found == old or (key in found and found["ballast"] == BALLAST), name)
        self.assertEqual(list(self.stores.glob("*.unreadable*")), [])

    def test_a_later_start_clears_away_the_drafts_that_nobody_is_writing(self):
        abandoned, in_use = self.stores / ".draft-AAAAAA", self.stores / ".draft-BBBBBB"
        store = self.stores / "old.json"
        for file in abandoned, in_use, store:
            file.write_text("{")
        for file in abandoned, store:
            os.utime(file, (time.time() - 3600,) * 2)
        self.desktop.start(PROGRAM)
        self.desktop.await_state("main_menu")
        self.assertEqual([file.exists() for file in (abandoned, in_use, store)], [False, True, True])


def is_big(draft):
    """Other stores are saved too, but they are small. A draft may be gone by the time that it is looked at."""
    try:
        return draft.stat().st_size > 10_000
    except FileNotFoundError:
        return False


if __name__ == "__main__":
    unittest.main()

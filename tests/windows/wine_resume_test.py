"""A wake under Wine: every clock of every Wine process (the wall clock and the clocks of real
time) jumps a quarter of an hour under a running block, as across a sleep of the machine. The
program asks "Welcome back!" about the absence, and "No, pause it" adds it to the block's paused
time, so the block has as long to go as before. Env: GW_ZIP, GW_SHOTS."""
import json
import os
import re
import shutil
import sys
import tempfile
import time
import unittest

from wine_desktop import WineDesktop, finish_tour, unpack_portable, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from faked_clock import FAKETIME, FakedClock  # noqa: E402
from running_block import MINUTE_MS, PROJECT, seed_running_block  # noqa: E402

AWAY_MINUTES = 15
LEFT_MINUTES = 30


def minutes_left(title):
    found = re.match(rf"^(\d+)m · {re.escape(PROJECT)} · Gladwhirl$", title)
    return int(found.group(1)) if found else None


@unittest.skipUnless(os.path.exists(FAKETIME), "libfaketime is not installed")
class WineResumeTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="gw-wine-resume-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.exe = unpack_portable(self.folder)
        self.shots = os.environ.get("GW_SHOTS", self.folder)
        self.clock = FakedClock(self.folder, real_time_too=True)
        # The Wine server keeps the tick count every program reads, so it runs on the same clock.
        self.desktop = WineDesktop(extra_env=self.clock.env).__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)

    def stored_timer(self, block):
        return json.loads(self.desktop.query("SELECT timer FROM blocks WHERE id = ?", (block,))[0][0])

    def test_a_quarter_of_an_hour_asleep_is_asked_about_and_can_be_paused(self):
        self.desktop.stop(self.desktop.first_start(self.exe))
        finish_tour(self.desktop.database)
        block = seed_running_block(self.desktop.database, 40, LEFT_MINUTES * MINUTE_MS)
        app = self.desktop.launch(self.exe)
        window = self.desktop.main_window(" · Gladwhirl$")
        wait_for(lambda: minutes_left(self.desktop.title(window)) == LEFT_MINUTES, timeout=30,
                 what="the block counting down")

        self.clock.set(f"+{AWAY_MINUTES}m")
        wait_for(lambda: "loop held up" in self.desktop.output(app), timeout=30,
                 what="the time away noticed")
        self.assertEqual(minutes_left(self.desktop.title(window)), LEFT_MINUTES - AWAY_MINUTES)
        time.sleep(2)  # the check-in's first frame
        self.desktop.screenshot(os.path.join(self.shots, "wine-welcome-back.png"))

        # The check-in opens on "Yes, count it"; "No, pause it" comes before it.
        self.desktop.keys(window, "shift+Tab", "space")
        wait_for(lambda: self.stored_timer(block)["pausedTotalMs"] >= (AWAY_MINUTES - 1) * MINUTE_MS,
                 timeout=30, what="the absence added to the paused time")
        wait_for(lambda: minutes_left(self.desktop.title(window)) == LEFT_MINUTES, timeout=30,
                 what="the time left as before the absence")
        self.assertIsNone(app.poll(), self.desktop.output(app))


if __name__ == "__main__":
    unittest.main()

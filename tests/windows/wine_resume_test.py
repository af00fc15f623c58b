"""A wake under Wine: the program is really stopped, as the machine stops it in its sleep, for
longer than the away threshold (a minute) while a block runs, and continued. It asks "Welcome
back!" about the absence, and "No, pause it" adds the time away to the block's paused time, so
the block has as long to go as before. Env: GW_ZIP, GW_SHOTS."""
import json
import os
import signal
import sys
import time
import unittest

from wine_desktop import WineDesktop, unpack_portable, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from running_block import MINUTE_MS, seed_running_block  # noqa: E402

ASLEEP_S = 65  # past the one-minute threshold, whatever the rounding


class WineResumeTest(unittest.TestCase):
    def setUp(self):
        self.exe, self.shots = unpack_portable(self.addCleanup)
        self.desktop = WineDesktop().__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)

    def left_ms(self, block):
        timer = json.loads(
            self.desktop.query("SELECT timer FROM blocks WHERE id = ?", (block,))[0][0])
        end = timer["startedAt"] + timer["plannedMs"] + timer["extendedMs"] + timer["pausedTotalMs"]
        return end - int(time.time() * 1000)

    def test_an_absence_asleep_is_asked_about_and_can_be_paused(self):
        self.desktop.onboard(self.exe, awayThresholdMinutes=1)
        block = seed_running_block(self.desktop.database, 40, 30 * MINUTE_MS)
        app = self.desktop.launch(self.exe)
        window = self.desktop.main_window(" · Gladwhirl$")

        before = self.left_ms(block)
        app.send_signal(signal.SIGSTOP)
        time.sleep(ASLEEP_S)  # the absence itself
        app.send_signal(signal.SIGCONT)
        wait_for(lambda: "loop held up" in self.desktop.output(app), timeout=30,
                 what="the time away noticed")
        time.sleep(2)  # the check-in's first frame
        self.desktop.screenshot(os.path.join(self.shots, "wine-welcome-back.png"))

        # The check-in opens on "Yes, count it"; "No, pause it" comes before it.
        self.desktop.keys(window, "shift+Tab", "space")
        wait_for(lambda: abs(self.left_ms(block) - before) < 15_000, timeout=30,
                 what="the absence added to the paused time")
        self.assertIsNone(app.poll(), self.desktop.output(app))


if __name__ == "__main__":
    unittest.main()

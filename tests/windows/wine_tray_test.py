"""The tray of the portable program under Wine, docked in a tray host: its menu's Start / pause
starts the planned block; the bell of a block, rung while no window of ours is shown, comes as
the tray icon's balloon, which Wine's shell draws as a pop-up window of its own beside the icon.
Env: GW_ZIP, GW_SHOTS."""
import os
import sys
import unittest

from wine_desktop import WineDesktop, unpack_portable, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from running_block import PROJECT, seed_planned_block, seed_running_block  # noqa: E402

RUNNING = " · Gladwhirl$"
ALMOST_DUE_TITLE = f"<1m · {PROJECT} · Gladwhirl"


class WineTrayTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.exe, cls.shots = unpack_portable(cls.addClassCleanup)
        cls.desktop = WineDesktop(tray=True).__enter__()
        cls.addClassCleanup(cls.desktop.__exit__, None, None, None)
        cls.template = cls.desktop.onboarded_database(cls.exe)

    def setUp(self):
        self.desktop.restore_database(self.template)

    def start(self, title):
        self.app = self.desktop.launch(self.exe)
        self.addCleanup(self.desktop.stop, self.app)
        return self.desktop.main_window(title)

    def balloons(self):
        """Wine's shell draws the balloon as an unnamed pop-up of its own, wider than an icon."""
        found = []
        for window in self.desktop.window_ids(WineDesktop.tray_icon_class, by="--class",
                                              visible_only=True):
            info = self.desktop.run(["xwininfo", "-id", window]).stdout
            if "Override Redirect State: yes" in info and self.desktop.geometry(window)["WIDTH"] > 100:
                found.append(window)
        return found

    def test_the_tray_menu_starts_the_planned_block(self):
        block = seed_planned_block(self.desktop.database, 25)
        self.start("^Gladwhirl$")
        self.desktop.open_tray_menu()
        self.desktop.run(["xdotool", "key", "Down", "Down", "Return"])  # Open, Start / pause
        wait_for(lambda: self.desktop.query("SELECT status FROM blocks WHERE id = ?", (block,))
                 == [("active",)], timeout=30, what="the planned block started")
        self.assertEqual(self.desktop.query("SELECT type FROM events"), [("block_started",)])
        self.assertIsNone(self.app.poll(), self.desktop.output(self.app))

    def test_the_bell_with_no_window_shown_comes_as_the_balloon(self):
        # Due some seconds after the launch: time for a slow machine to start and close it.
        seed_running_block(self.desktop.database, minutes=10, left_ms=20_000)
        window = self.start(RUNNING)
        self.desktop.keys(window, "alt+F4")
        wait_for(lambda: not self.desktop.window_ids(RUNNING, visible_only=True), timeout=30,
                 what="the main window closed")
        self.assertEqual(self.desktop.title(window), ALMOST_DUE_TITLE,
                         "set-up took longer than the time left before the bell")
        self.assertEqual(self.balloons(), [])

        wait_for(self.balloons, timeout=40, what="the bell's balloon")
        self.desktop.screenshot(os.path.join(self.shots, "wine-bell-balloon.png"))
        self.assertIsNone(self.app.poll(), self.desktop.output(self.app))


if __name__ == "__main__":
    unittest.main()

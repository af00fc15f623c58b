"""The portable program under Wine, as a Windows user meets it: unpacked anywhere, it opens on the
welcome tour with its database in the roaming profile, on Today once the tour is done, in light
and dark; a second start hands over to the first and leaves one instance; a session started from
the keyboard is one active block in the database. Env: GW_ZIP, GW_SHOTS."""
import os
import time
import unittest

from wine_desktop import WineDesktop, unpack_portable, wait_for, write_setting


class WineAppTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.exe, cls.shots = unpack_portable(cls.addClassCleanup)

    def setUp(self):
        self.desktop = WineDesktop().__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)

    def assertRunning(self, app):
        """Alive and not crashed: Wine keeps a crashed program's process for its debugger."""
        log = self.desktop.output(app)
        self.assertIsNone(app.poll(), log)
        self.assertNotIn("Unhandled", log)

    def test_a_fresh_profile_opens_the_tour_and_keeps_its_data_in_the_roaming_folder(self):
        app = self.desktop.first_start(self.exe)
        self.assertTrue(self.desktop.database.endswith(
            os.path.join("AppData", "Roaming", "app.gladwhirl.desktop", "gladwhirl.db")))
        window = self.desktop.main_window()
        title = self.desktop.run(["xdotool", "getwindowname", window]).stdout.strip()
        self.assertEqual(title, "Gladwhirl")
        # The tour is what a profile without a finished one opens on.
        self.assertEqual(self.desktop.query(
            "SELECT count(*) FROM settings WHERE key = 'onboardingDone' AND value = 'true'"),
            [(0,)])
        time.sleep(2)  # the first frame of the tour
        self.desktop.screenshot(os.path.join(self.shots, "wine-tour.png"))
        self.assertRunning(app)

    def test_today_in_light_and_dark(self):
        self.desktop.onboard(self.exe)
        for theme in ("light", "dark"):
            write_setting(self.desktop.database, "theme", theme)
            app = self.desktop.launch(self.exe)
            self.desktop.main_window()
            time.sleep(3)  # Today's first frame
            self.desktop.screenshot(os.path.join(self.shots, f"wine-today-{theme}.png"))
            self.assertRunning(app)
            self.desktop.stop(app)

    def test_a_second_start_hands_over_and_exits(self):
        first = self.desktop.first_start(self.exe)
        second = self.desktop.launch(self.exe)
        self.assertEqual(second.wait(60), 0, self.desktop.output(second))
        self.assertRunning(first)
        self.assertEqual(len(self.desktop.window_ids("^Gladwhirl$", visible_only=True)), 1)

    def test_a_session_started_from_the_keyboard_is_one_active_block(self):
        self.desktop.onboard(self.exe, sessionMinutes=45)
        app = self.desktop.launch(self.exe)
        window = self.desktop.main_window()
        time.sleep(3)
        # Today gives "Start a session" the focus; the prompt gives it to its Start.
        self.desktop.keys(window, "space")
        time.sleep(2)
        self.desktop.keys(window, "space")
        active = wait_for(lambda: self.desktop.query(
            "SELECT planned_minutes FROM blocks WHERE status = 'active'"), timeout=30,
            what="an active block")
        self.assertEqual(len(active), 1)
        self.assertEqual(self.desktop.query("SELECT session_minutes FROM day_plans"), [(45,)])
        self.assertRunning(app)


if __name__ == "__main__":
    unittest.main()

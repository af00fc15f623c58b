"""Global shortcuts of the portable program under Wine: registered with the system at start; the
start/pause shortcut pressed while another program has the keyboard pauses the running block.
Wine hands a WM_HOTKEY over only while one of its own windows has the focus, so
the other program is Wine's notepad. Env: GW_ZIP."""
import time
import unittest

from wine_desktop import WineDesktop, unpack_portable, wait_for


class WineHotkeysTest(unittest.TestCase):
    def setUp(self):
        self.exe, _ = unpack_portable(self.addCleanup)
        self.desktop = WineDesktop().__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)

    def start_after_the_tour(self):
        self.desktop.onboard(self.exe, sessionMinutes=45)
        app = self.desktop.launch(self.exe)
        window = self.desktop.main_window()
        time.sleep(3)
        self.assertNotIn("could not register shortcut", self.desktop.output(app))
        return app, window

    def other_program(self):
        self.desktop.background(["wine", "notepad"])
        return wait_for(lambda: self.desktop.window_ids("Notepad", visible_only=True), timeout=60,
                        what="Wine's notepad")[0]

    def test_the_start_pause_shortcut_pauses_the_block_from_another_program(self):
        app, window = self.start_after_the_tour()
        # Today gives "Start a session" the focus; the prompt gives it to its Start.
        self.desktop.keys(window, "space")
        time.sleep(2)
        self.desktop.keys(window, "space")
        wait_for(lambda: self.desktop.query("SELECT id FROM blocks WHERE status = 'active'"),
                 timeout=30, what="an active block")

        self.desktop.keys(self.other_program(), "ctrl+shift+p")
        wait_for(lambda: self.desktop.query(
            "SELECT count(*) FROM events WHERE type = 'block_paused'")[0][0] == 1, timeout=30,
            what="the block paused by the shortcut")
        self.assertIsNone(app.poll(), self.desktop.output(app))


if __name__ == "__main__":
    unittest.main()

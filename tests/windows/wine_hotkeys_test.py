"""Global shortcuts of the portable program under Wine: registered with the system at start; the
start/pause shortcut pressed while another program has the keyboard pauses the running block.
Wine hands a WM_HOTKEY over only while one of its own windows has the focus, so
the other program is Wine's notepad. Env: GW_ZIP."""
import os
import shutil
import sys
import tempfile
import time
import unittest
import zipfile

from wine_desktop import WineDesktop, wait_for
from wine_app_test import write_setting

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop_session import finish_tour  # noqa: E402
from running_block import MIGRATION_COUNT  # noqa: E402

import sqlite3  # noqa: E402


class WineHotkeysTest(unittest.TestCase):
    def setUp(self):
        self.unpacked = tempfile.mkdtemp(prefix="gw-portable-")
        self.addCleanup(shutil.rmtree, self.unpacked, True)
        with zipfile.ZipFile(os.environ["GW_ZIP"]) as archive:
            archive.extractall(self.unpacked)
        self.exe = os.path.join(self.unpacked, "Gladwhirl", "gladwhirl.exe")
        self.desktop = WineDesktop().__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)

    def migrated(self):
        try:
            return self.desktop.query("SELECT count(*) FROM schema_migrations")[0][0] >= MIGRATION_COUNT
        except sqlite3.Error:
            return False

    def start_after_the_tour(self):
        first = self.desktop.launch(self.exe)
        self.desktop.main_window()
        wait_for(self.migrated, timeout=60, what="the database in the roaming profile")
        first.terminate()
        first.wait(30)
        wait_for(lambda: not self.desktop.window_ids("^Gladwhirl"), timeout=30,
                 what="the window gone")
        finish_tour(self.desktop.database)
        write_setting(self.desktop.database, "sessionMinutes", 45)
        app = self.desktop.launch(self.exe)
        window = self.desktop.main_window()
        time.sleep(3)
        self.assertNotIn("could not register shortcut", self.desktop.output(app))
        return app, window

    def other_program(self):
        self.desktop.background(["wine", "notepad"])
        return wait_for(lambda: self.desktop.window_ids("Notepad"), timeout=60,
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

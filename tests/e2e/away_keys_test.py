"""The away check-in holds the keys: after the process was really stopped and continued during a
running block, "Welcome back!" asks about the absence, and E and S pressed while it is open
neither extend nor skip the block; Escape then answers it and counts the time."""
import json
import os
import shutil
import signal
import sqlite3
import sys
import time
import unittest
import uuid

from accessible_session import AccessibleSession, ModuleTemplate
from desktop_session import wait_for
from running_block import MINUTE_MS, PROJECT, main_window, seed_running_block, window_title

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


class AwayKeysTest(unittest.TestCase):
    def setUp(self):
        self.session = AccessibleSession(BINARY).__enter__()
        os.makedirs(os.path.dirname(self.session.database), exist_ok=True)
        shutil.copyfile(TEMPLATE.path, self.session.database)

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def title(self):
        return window_title(self.session, self.window)

    def keys(self, *keys):
        self.session.run(["xdotool", "windowactivate", "--sync", self.window])
        self.session.run(["xdotool", "key", "--clearmodifiers", *keys])

    def test_e_and_s_do_nothing_while_welcome_back_is_open(self):
        now = int(time.time() * 1000)
        with sqlite3.connect(self.session.database) as db:
            db.execute("INSERT INTO settings (id, created_at, updated_at, key, value) "
                       "VALUES (?, ?, ?, 'awayThresholdMinutes', ?)",
                       (str(uuid.uuid4()), now, now, json.dumps(1)))
        db.close()
        block = seed_running_block(self.session.database, 40, 30 * MINUTE_MS)
        app = self.session.launch()
        self.window = main_window(self.session)
        wait_for(lambda: self.session.find("Today", None, self.title()), timeout=30,
                 what="Today")
        # On the Focus screen, where E and S are the block's keys.
        pill = wait_for(lambda: next((e["name"] for e in self.session.tree(self.title())
                                      if e["name"].startswith(PROJECT + ", ")
                                      and e["role"] == "push button"), None),
                        what="the running block's pill")
        self.session.press(pill, role="push button", window=self.title())
        wait_for(lambda: self.session.find("Pause", "push button", self.title()),
                 what="the Focus screen")

        app.send_signal(signal.SIGSTOP)
        time.sleep(70)  # the absence itself, longer than the one-minute threshold
        app.send_signal(signal.SIGCONT)
        wait_for(lambda: self.session.find("Welcome back!", "dialog", self.title()),
                 timeout=30, what="the away check-in")

        # Pressed at the pace of deliberate keys, not as a typed word.
        self.keys("e")
        self.keys("s")
        self.keys("Escape")
        wait_for(lambda: self.session.find("Welcome back!", "dialog", self.title()) is None,
                 what="Escape to answer the check-in")
        self.assertEqual(self.session.query(
            "SELECT type FROM events WHERE type IN ('block_extended', 'block_skipped', "
            "'block_paused')"), [])
        self.assertEqual(self.session.query("SELECT status FROM blocks WHERE id = ?", (block,)),
                         [("active",)])
        self.assertIsNone(app.poll(), self.session.output(app))


if __name__ == "__main__":
    unittest.main()

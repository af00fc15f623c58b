"""The Focus screen on a real desktop: a running project block closed with its note by the
keyboard, the next block started from the screen between blocks, and an absence that the app
notices after the process was really stopped and continued."""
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
from desktop_session import wait_for, write_setting
from running_block import MINUTE_MS, PROJECT, main_window, seed_running_block, window_title

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


def add_next_block(database, block_id, minutes):
    """A planned work block on the same project, after the running one."""
    now = int(time.time() * 1000)
    with sqlite3.connect(database) as db:
        plan, project, start = db.execute(
            "SELECT day_plan_id, project_id, planned_start FROM blocks WHERE id = ?",
            (block_id,)).fetchone()
        db.execute("INSERT INTO blocks (id, created_at, updated_at, day_plan_id, kind, project_id,"
                   " planned_start, planned_minutes, status, sort_order) "
                   "VALUES (?, ?, ?, ?, 'work', ?, ?, ?, 'planned', 1)",
                   (str(uuid.uuid4()), now, now, plan, project, start + 25 * MINUTE_MS, minutes))
    db.close()


class FocusTest(unittest.TestCase):
    def setUp(self):
        self.session = AccessibleSession(BINARY).__enter__()
        os.makedirs(os.path.dirname(self.session.database), exist_ok=True)
        shutil.copyfile(TEMPLATE.path, self.session.database)

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def start(self):
        self.app = self.session.launch()
        self.window = main_window(self.session)
        self.wait_name("Today", timeout=30)

    # While a block runs the main window's title shows the time left, so the frame is looked up
    # by its title as it is now.
    def title(self):
        return window_title(self.session, self.window)

    def wait_name(self, name, role=None, timeout=15):
        return wait_for(lambda: self.session.find(name, role, self.title()), timeout=timeout,
                        what=f"{role or 'element'} '{name}'")

    def press(self, name, role=None):
        self.wait_name(name, role)
        self.session.press(name, role, window=self.title())

    def keys(self, *keys):
        self.session.run(["xdotool", "windowactivate", "--sync", self.window])
        self.session.run(["xdotool", "key", "--clearmodifiers", *keys])

    def type_text(self, text):
        self.session.run(["xdotool", "windowactivate", "--sync", self.window])
        self.session.run(["xdotool", "type", "--delay", "20", text])

    def open_focus(self):
        """Through the running block's pill, as a user would."""
        def pill():
            for element in self.session.tree(self.title()):
                if element["name"].startswith(PROJECT + ", ") and element["role"] == "push button":
                    return element["name"]
            return None
        self.press(wait_for(pill, what="the running block's pill"), role="push button")
        self.wait_name("Pause", role="push button")

    def stored_timer(self, block_id):
        return json.loads(self.session.query("SELECT timer FROM blocks WHERE id = ?",
                                             (block_id,))[0][0])

    def test_w_writes_the_note_ctrl_enter_ends_the_block_and_start_runs_the_next(self):
        block = seed_running_block(self.session.database, 25, 20 * MINUTE_MS)
        add_next_block(self.session.database, block, 30)
        self.start()
        self.open_focus()

        self.keys("w")
        self.wait_name("Where are you leaving off?", role="text")
        self.type_text("Next: the intro")
        self.keys("ctrl+Return")

        wait_for(lambda: self.session.query("SELECT next_step FROM projects")[0][0]
                 == "Next: the intro", what="the note saved as the project's next step")
        self.wait_name("Nice flying!")
        self.assertEqual(self.session.query("SELECT status FROM blocks WHERE id = ?", (block,)),
                         [("done",)])
        self.press(f"Start {PROJECT}", role="push button")
        self.wait_name("Pause", role="push button")
        self.assertEqual(self.session.query(
            "SELECT count(*) FROM blocks WHERE status = 'active' AND id != ?", (block,)), [(1,)])
        self.assertIsNone(self.app.poll(), self.session.output(self.app))

    def test_an_absence_while_stopped_is_asked_about_and_can_be_paused(self):
        write_setting(self.session.database, "awayThresholdMinutes", 1)
        block = seed_running_block(self.session.database, 40, 30 * MINUTE_MS)
        self.start()
        self.open_focus()

        def left_ms():
            timer = self.stored_timer(block)
            end = (timer["startedAt"] + timer["plannedMs"] + timer["extendedMs"]
                   + timer["pausedTotalMs"])
            return end - int(time.time() * 1000)

        before = left_ms()
        self.app.send_signal(signal.SIGSTOP)
        time.sleep(70)
        self.app.send_signal(signal.SIGCONT)
        self.wait_name("Welcome back!", role="dialog", timeout=30)
        self.press("No, pause it", role="push button")
        wait_for(lambda: self.session.find("Welcome back!", "dialog", self.title()) is None,
                 what="the check-in to close")
        wait_for(lambda: self.stored_timer(block)["pausedTotalMs"] > MINUTE_MS,
                 what="the absence added to the paused time")
        # The time left is what it was before the absence, give or take the test's own steps.
        self.assertLess(abs(left_ms() - before), 15_000)
        self.assertIsNone(self.app.poll(), self.session.output(self.app))


if __name__ == "__main__":
    unittest.main()

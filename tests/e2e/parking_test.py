"""The Parking lot on a real desktop: a parked thought moved to a project becomes that project's
task with exactly the thought's words."""
import os
import shutil
import sqlite3
import sys
import time
import unittest
import uuid

from accessible_session import AccessibleSession, ModuleTemplate
from desktop_session import wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"
THOUGHT = "Ask Anna about the seminar — chapter 2, p. 14"

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


class ParkingTest(unittest.TestCase):
    def setUp(self):
        self.session = AccessibleSession(BINARY).__enter__()
        os.makedirs(os.path.dirname(self.session.database), exist_ok=True)
        shutil.copyfile(TEMPLATE.path, self.session.database)
        now = int(time.time() * 1000)
        self.project = str(uuid.uuid4())
        with sqlite3.connect(self.session.database) as db:
            db.execute("INSERT INTO projects (id, created_at, updated_at, name, colour, icon) "
                       "VALUES (?, ?, ?, 'Thesis', '#2A9D8F', '📚')", (self.project, now, now))
            db.execute("INSERT INTO parking_items (id, created_at, updated_at, text) "
                       "VALUES (?, ?, ?, ?)", (str(uuid.uuid4()), now, now, THOUGHT))
        db.close()
        self.app = self.session.launch()
        self.session.wait_for_name("Today", timeout=30)

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def test_move_to_project_adds_a_task_titled_as_the_thought(self):
        self.session.press("Parking lot")
        self.session.wait_for_name(THOUGHT)
        self.session.press("Move to project", role="push button")
        wait_for(lambda: self.session.query(
            "SELECT title FROM tasks WHERE project_id = ?", (self.project,)) == [(THOUGHT,)],
            what="the project's new task")
        self.assertEqual(self.session.query("SELECT status FROM parking_items"), [("moved",)])
        self.session.wait_until_gone(THOUGHT)
        self.assertIsNone(self.session.find("Move to project", role="push button"))


if __name__ == "__main__":
    unittest.main()

"""Habits on a real desktop, as a new user meets them: "Walk" added from the suggestions, logged
"Tiny" on its card (the month's dots and the database follow), and Undo taking the log back as a
soft delete; n on the screen opens a new habit."""
import sys
import unittest

from accessible_session import ModuleTemplate, OnTodayTest
from desktop_session import wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


class HabitsTest(OnTodayTest):
    template = TEMPLATE

    def open_habits(self):
        self.session.press("Habits")
        self.session.wait_for_name("Add Walk", role="push button")

    def walk_logs(self):
        return self.session.query(
            "SELECT l.result, l.deleted_at FROM habit_logs l JOIN habits h ON h.id = l.habit_id "
            "WHERE h.name = 'Walk'")

    def test_add_walk_log_it_tiny_and_undo(self):
        self.open_habits()
        self.session.press("Add Walk", role="push button")
        wait_for(lambda: self.session.query("SELECT id FROM habits WHERE name = 'Walk'"),
                 what="the habit Walk in the database")
        self.session.wait_until_gone("Add Walk", role="push button")

        self.session.press("Tiny", role="push button")
        wait_for(lambda: self.walk_logs() == [("tiny", None)], what="today's tiny log")
        self.session.wait_for_name("Tiny counts. Done today.")
        # The dots count today as kept: its ring is drawn for a tiny result.
        self.session.wait_for_name("Days kept this month: 1", role="image")

        self.session.press("Undo: Walk", role="push button")
        wait_for(lambda: [result for result, deleted in self.walk_logs() if deleted] == ["tiny"],
                 what="the log soft-deleted")
        self.assertEqual(len(self.walk_logs()), 1, "the row stays, marked deleted")
        self.session.wait_for_name("Did it", role="push button")
        self.session.wait_for_name("Days kept this month: 0", role="image")
        self.assertIsNone(self.app.poll(), self.session.output(self.app))

    def test_n_opens_a_new_habit(self):
        self.open_habits()
        self.session.keys("n")
        self.session.wait_for_name("Something else")
        self.session.wait_for_name("Start from the library")


if __name__ == "__main__":
    unittest.main()

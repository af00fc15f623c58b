"""Projects on a real desktop, as a new user: a project made by typing its name, then where the
user left off written on its page and kept when the page is left."""
import sys
import unittest

from accessible_session import ModuleTemplate, OnTodayTest
from desktop_session import wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


class ProjectsTest(OnTodayTest):
    template = TEMPLATE

    def test_a_new_project_keeps_where_you_left_off(self):
        self.session.keys("ctrl+3")
        self.session.wait_for_name("New project", role="push button")
        self.session.keys("n")
        self.session.wait_for_name("Name", role="text")
        self.session.type_text("Thesis")
        self.session.keys("Return")
        wait_for(lambda: self.session.query("SELECT name FROM projects") == [("Thesis",)],
                 what="the new project")
        self.session.wait_for_name("Start a block on this", role="push button")

        self.session.press("Where you left off", role="text")
        self.session.type_text("Next: outline")
        self.session.keys("ctrl+1")
        wait_for(lambda: self.session.query("SELECT next_step FROM projects")
                 == [("Next: outline",)], what="the saved breadcrumb")
        self.assertEqual(self.session.query(
            "SELECT COUNT(*) FROM events WHERE type = 'breadcrumb_saved'"), [(1,)])


if __name__ == "__main__":
    unittest.main()

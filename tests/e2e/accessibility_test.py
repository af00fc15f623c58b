"""The real binary driven through its accessibility tree, as a screen-reader user meets it."""
import os
import sys
import unittest

from accessible_session import MAIN, AccessibleSession, ModuleTemplate
from desktop_session import wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


def read_text(path):
    try:
        with open(path) as f:
            return f.read()
    except FileNotFoundError:
        return ""


class AccessibilityTest(unittest.TestCase):
    def test_the_ready_main_window_shows_the_wordmark_and_follows_a_resize(self):
        with AccessibleSession(BINARY) as session:
            app = session.launch_onboarded(TEMPLATE.path)
            session.wait_for_name("gladwhirl", role="image", timeout=30)
            width, height = session.window_size(MAIN)
            self.assertGreater(width, 0)
            self.assertGreater(height, 0)
            session.resize_main_window(420, 760)
            self.assertIsNone(app.poll(), session.output(app))

    def test_the_organise_group_collapses_and_is_remembered_beside_the_database(self):
        with AccessibleSession(BINARY) as session:
            session.launch_onboarded(TEMPLATE.path)
            session.wait_for_name("Projects", role="push button", timeout=30)
            session.press("Organise", role="push button")
            session.wait_until_gone("Projects")
            state = os.path.join(os.path.dirname(session.database), "ui-state.ini")
            wait_for(lambda: "organiseOpen=0" in read_text(state), what="collapsed group remembered")
            session.press("Organise", role="push button")
            session.wait_for_name("Projects", role="push button")


if __name__ == "__main__":
    unittest.main()

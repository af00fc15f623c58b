"""The app shell on a real desktop, driven by the keyboard and through the accessibility tree:
screens by Ctrl+digit, the shortcuts list, quick capture by "c", the narrow layout, and the
Organise group remembered across a restart."""
import sys
import unittest

from accessible_session import CAPTURE, ModuleTemplate, OnTodayTest
from desktop_session import stop_process, wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


def is_current(session, name):
    # The navigation entry, not the screen's heading of the same name.
    found = session.find(name, role="push button")
    return bool(found and "selected" in found["states"])


class ShellTest(OnTodayTest):
    template = TEMPLATE

    def wait_current(self, name):
        wait_for(lambda: is_current(self.session, name), what=f"'{name}' current")

    def test_ctrl_digits_go_to_screens_and_ctrl_shift_digits_do_not(self):
        self.assertTrue(is_current(self.session, "Today"))
        self.session.keys("ctrl+3")
        self.wait_current("Projects")
        # Keys are handled in order: had Ctrl+Shift+2 gone to Plan, Back would land on Projects.
        self.session.keys("ctrl+shift+2", "alt+Left")
        self.wait_current("Today")
        self.session.keys("F1")
        self.wait_current("Help")

    def test_question_mark_opens_the_shortcuts_and_escape_closes_them(self):
        self.session.keys("question")
        self.session.wait_for_name("Keyboard shortcuts", role="dialog")
        self.assertTrue(self.session.find("Ctrl+Shift+Space"))
        self.session.keys("Escape")
        self.session.wait_until_gone("Keyboard shortcuts", role="dialog")

    def test_c_shows_quick_capture_and_shift_c_does_not(self):
        self.session.keys("shift+c", "question")
        self.session.wait_for_name("Keyboard shortcuts", role="dialog")
        self.assertFalse(self.session.window_shown(CAPTURE))
        self.session.keys("Escape", "c")
        self.session.wait_for_window(CAPTURE)

    def test_a_narrow_window_swaps_the_sidebar_for_the_bottom_bar(self):
        self.session.wait_for_name("Organise")
        self.session.resize_main_window(700, 760)
        self.session.wait_until_gone("Organise")
        self.assertTrue(self.session.find("Capture a thought", role="push button"))
        self.session.press("Parking lot", role="push button")
        self.wait_current("Parking lot")
        self.session.resize_main_window(1000, 760)
        self.session.wait_for_name("Organise")
        self.assertTrue(is_current(self.session, "Parking lot"))

    def test_the_organise_group_stays_collapsed_across_a_restart(self):
        self.session.press("Organise")
        self.session.wait_until_gone("Projects")
        stop_process(self.app)
        self.app = self.session.launch()
        self.session.wait_for_name("Organise", timeout=30)
        self.assertIsNone(self.session.find("Projects"))
        self.assertIsNone(self.app.poll(), self.session.output(self.app))


if __name__ == "__main__":
    unittest.main()

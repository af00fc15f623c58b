"""Keyboard focus stays on screen, on a real desktop in the narrow layout: Tab walks down
Settings to a switch far below the fold and the switch is inside the window, clear of the
bottom navigation; a topic opened from Help's no-results buttons comes to the top of the view;
W on Focus brings the note field up, and the moment after the block opens at its top. Where
things are is read from the accessibility tree's extents, as a screen magnifier reads them."""
import os
import shutil
import sys
import unittest

from accessible_session import AccessibleSession, ModuleTemplate, OnTodayTest
from desktop_session import wait_for
from running_block import MINUTE_MS, PROJECT, seed_running_block

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove

NARROW = (420, 760)
MOST_TABS = 80


def inside(box, outer):
    x, y, width, height = box
    ox, oy, owidth, oheight = outer
    return ox <= x and oy <= y and x + width <= ox + owidth and y + height <= oy + oheight


class NarrowWindow:
    """Helpers for a test whose `session` shows the main window at the narrow size."""

    def shown_area(self):
        """The part of the window the screens scroll in: above the bottom navigation."""
        _, window = self.session.focus_and_window()
        navigation = self.session.extents("Main navigation")
        x, y, width, _ = window
        return [x, y, width, navigation[1] - y]

    def wait_inside(self, name, role=None):
        area = self.shown_area()
        wait_for(lambda: (box := self.session.extents(name, role)) and inside(box, area),
                 what=f"'{name}' inside {area}")


class ScrollTest(NarrowWindow, OnTodayTest):
    template = TEMPLATE

    def setUp(self):
        super().setUp()
        self.session.resize_main_window(*NARROW)

    def tab_to(self, name):
        """Presses Tab until the named element has the focus, one stop at a time: each press
        waits for the focus to move, so a slow frame cannot carry it past the element."""
        def now():
            element, _ = self.session.focus_and_window()
            return element and (element["name"], tuple(element["extents"]))
        for _ in range(MOST_TABS):
            before = now()
            if before and before[0] == name:
                return
            self.session.keys("Tab")
            wait_for(lambda: now() != before, what=f"the focus to move on from {before}")
        self.fail(f"Tab never reached '{name}'")

    def test_tab_brings_a_control_far_down_into_view(self):
        self.session.keys("ctrl+9")
        self.session.wait_for_name("Settings", role="heading")
        self.tab_to("Lunch break")
        area = self.shown_area()
        wait_for(lambda: inside(self.session.focus_and_window()[0]["extents"], area),
                 what=f"'Lunch break' inside {area}")

    def test_a_topic_from_no_results_comes_to_the_top(self):
        self.session.keys("F1")
        self.session.wait_for_name("Search help")
        self.session.type_text("sleep zebra")
        self.session.wait_for_name('Nothing matches "sleep zebra" yet.')
        self.tab_to("Parking lot and quick capture")
        self.session.keys("Return")
        self.session.wait_until_gone('Nothing matches "sleep zebra" yet.')
        area = self.shown_area()

        def header_at_top():
            box = self.session.extents("Parking lot and quick capture")
            return box and inside(box, area) and box[1] - area[1] < area[3] / 3

        wait_for(header_at_top, what=f"the parking topic near the top of {area}")


class FocusScrollTest(NarrowWindow, unittest.TestCase):
    def setUp(self):
        self.session = AccessibleSession(BINARY).__enter__()
        os.makedirs(os.path.dirname(self.session.database), exist_ok=True)
        shutil.copyfile(TEMPLATE.path, self.session.database)
        seed_running_block(self.session.database, 25, 20 * MINUTE_MS)
        self.app = self.session.launch()
        self.session.main_window()
        self.session.wait_for_name("Today", timeout=30)
        self.session.resize_main_window(*NARROW)

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def test_w_brings_the_note_up_and_the_moment_after_opens_at_its_top(self):
        pill = wait_for(lambda: next((e["name"] for e in self.session.tree()
                                      if e["name"].startswith(PROJECT + ", ")
                                      and e["role"] == "push button"), None),
                        what="the running block's pill")
        self.session.press(pill, role="push button")
        self.session.wait_for_name("Pause", role="push button")
        self.session.keys("w")
        self.wait_inside("Where are you leaving off?", role="text")
        self.session.press("Wrap up without a note", role="push button")
        self.session.wait_for_name("Back to today", role="push button")
        self.wait_inside("Back to today", role="push button")
        self.assertIsNone(self.app.poll(), self.session.output(self.app))


if __name__ == "__main__":
    unittest.main()

"""Keyboard focus stays on screen, on a real desktop in the narrow layout: Tab walks down
Settings to a switch far below the fold and the switch is inside the window, clear of the
bottom navigation; a topic opened from Help's no-results buttons comes to the top of the view.
Where things are is read from the accessibility tree's extents, as a screen magnifier reads
them."""
import sys
import unittest

from accessible_session import ModuleTemplate, OnTodayTest
from desktop_session import wait_for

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


class ScrollTest(OnTodayTest):
    template = TEMPLATE

    def setUp(self):
        super().setUp()
        self.session.resize_main_window(*NARROW)

    def tab_to(self, name):
        """Presses Tab until the named element has the focus."""
        for _ in range(MOST_TABS):
            element, _ = self.session.focused()
            if element and element["name"] == name:
                return
            self.session.keys("Tab")
        self.fail(f"Tab never reached '{name}'")

    def shown_area(self):
        """The part of the window the screens scroll in: above the bottom navigation."""
        _, window = self.session.focused()
        navigation = self.session.extents("Main navigation")
        x, y, width, _ = window
        return [x, y, width, navigation[1] - y]

    def test_tab_brings_a_control_far_down_into_view(self):
        self.session.keys("ctrl+9")
        self.session.wait_for_name("Settings", role="heading")
        self.tab_to("Lunch break")
        area = self.shown_area()
        wait_for(lambda: inside(self.session.focused()[0]["extents"], area),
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


if __name__ == "__main__":
    unittest.main()

"""The capture window and the mini timer on a real desktop, as a new user meets them: the global
capture hotkey over another application, parking a thought and getting the focus back, the
form starting afresh on every opening; the mini timer's open button at the bell, and dragging
the mini timer."""
import os
import shutil
import sys
import time
import unittest

from accessible_session import CAPTURE, MINI, AccessibleSession, ModuleTemplate
from desktop_session import wait_for
from running_block import main_window, seed_running_block

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"
CAPTURE_HOTKEY = "ctrl+shift+space"

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


class SmallWindowsTest(unittest.TestCase):
    tray = False

    def setUp(self):
        self.session = AccessibleSession(BINARY, tray=self.tray).__enter__()

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def start(self):
        self.app = self.session.launch_onboarded(TEMPLATE.path)
        self.session.wait_for_name("Today", timeout=30)

    def active_window(self):
        """The window with the keyboard focus. xclock takes no focus through the window manager
        (its hints say so), so this asks the X server, not the window manager."""
        return self.session.run(["xdotool", "getwindowfocus"]).stdout.strip()

    def window_named(self, name):
        return wait_for(lambda: self.session.window_ids(f"^{name}$", visible_only=True),
                        what=f"window {name}")[0]

    def parked(self):
        return self.session.query(
            "SELECT text FROM parking_items WHERE deleted_at IS NULL ORDER BY created_at")

    def hotkey(self):
        self.session.run(["xdotool", "key", "--clearmodifiers", CAPTURE_HOTKEY])

    def type(self, text):
        self.session.run(["xdotool", "type", "--delay", "20", text])


class CaptureTest(SmallWindowsTest):
    def setUp(self):
        super().setUp()
        self.start()
        self.session.background(["xclock"])
        self.xclock = self.window_named("xclock")
        self.session.run(["xdotool", "windowfocus", "--sync", self.xclock])
        wait_for(lambda: self.active_window() == self.xclock, what="xclock focused")

    def open_capture(self):
        # The hotkey is grabbed once the store has loaded, a moment after the screens show.
        def press_and_look():
            # A window that showed late must not get a second press: on a slow machine that
            # would hide it again.
            if not self.session.window_shown(CAPTURE):
                self.hotkey()
            try:
                self.session.wait_for_window(CAPTURE, timeout=2)
                return True
            except AssertionError:
                return False
        wait_for(press_and_look, timeout=20, what="capture window shown by the hotkey")
        capture = self.window_named(CAPTURE)
        wait_for(lambda: self.active_window() == capture, what="capture window focused")
        return capture

    def test_a_thought_parked_over_another_app_gives_it_the_focus_back(self):
        capture = self.open_capture()
        g = self.session.geometry(capture)
        self.assertAlmostEqual(g["X"] + g["WIDTH"] / 2, 640, delta=2)
        self.assertAlmostEqual(g["Y"] + g["HEIGHT"] / 2, 400, delta=2)

        self.type("call the dentist")
        self.session.run(["xdotool", "key", "Return"])
        wait_for(lambda: self.parked() == [("call the dentist",)],
                 what=f"parked thought (have {self.parked()})")
        events = self.session.query("SELECT payload FROM events WHERE type = 'parking_captured'")
        self.assertEqual(len(events), 1)
        self.session.wait_for_window(CAPTURE, shown=False)
        wait_for(lambda: self.active_window() == self.xclock, what="xclock focused again")

    def test_the_hotkey_again_clears_what_was_typed(self):
        self.open_capture()
        self.type("old words")
        self.hotkey()
        wait_for(lambda: self.active_window() == self.window_named(CAPTURE), what="focused")
        self.type("new thought")
        self.session.run(["xdotool", "key", "Return"])
        wait_for(lambda: self.parked() == [("new thought",)], what="only the new thought")

    def test_enter_on_an_empty_field_saves_nothing_and_closes(self):
        self.open_capture()
        self.session.run(["xdotool", "key", "Return"])
        self.session.wait_for_window(CAPTURE, shown=False)
        self.assertEqual(self.parked(), [])
        self.assertEqual(
            self.session.query("SELECT count(*) FROM events WHERE type = 'parking_captured'"),
            [(0,)])


class MiniTimerTest(SmallWindowsTest):
    tray = True

    def setUp(self):
        super().setUp()
        os.makedirs(os.path.dirname(self.session.database), exist_ok=True)
        shutil.copyfile(TEMPLATE.path, self.session.database)
        # The bell rings a few seconds after start-up.
        seed_running_block(self.session.database, 25, 6000)
        self.app = self.session.launch()
        self.session.main_window()
        self.session.open_tray_menu()
        # Show, Start / pause, Capture, Mini timer.
        self.session.run(["xdotool", "key", "Down", "Down", "Down", "Down", "Return"])
        self.session.wait_for_window(MINI)
        self.mini = self.window_named(MINI)

    def test_at_the_bell_open_lands_on_the_wrap_up_step(self):
        self.session.wait_for_name("Still flying?", window=MINI, timeout=20)
        self.assertTrue(self.session.find("+15 min", role="push button", window=MINI))
        self.session.press("Open Gladwhirl", role="push button", window=MINI)
        wait_for(lambda: 'navigate "/focus?wrap=1"' in self.session.output(self.app)
                 or "navigate /focus?wrap=1" in self.session.output(self.app),
                 what="navigation to the wrap-up step")
        # Its title now names the block, so it is found by its size.
        main = main_window(self.session)
        wait_for(lambda: self.active_window() == main, what="main window in front")

    def test_dragging_the_panel_moves_the_window(self):
        before = self.session.geometry(self.mini)
        # The panel's edge beside the disc: a drag handle, unlike the text and the buttons. The
        # window starts at the bottom left, so the drag goes up and right.
        x, y = before["X"] + 6, before["Y"] + before["HEIGHT"] - 6
        self.session.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1"])
        # At a hand's pace: the window manager takes the move over from the press, and a busy
        # one needs a moment before it follows the pointer.
        time.sleep(0.3)
        for step in range(1, 11):
            self.session.run(["xdotool", "mousemove", str(x + 20 * step), str(y - 12 * step)])
            time.sleep(0.03)
        time.sleep(0.2)
        self.session.run(["xdotool", "mouseup", "1"])

        def moved():
            g = self.session.geometry(self.mini)
            return abs(g["X"] - before["X"] - 200) <= 4 and abs(g["Y"] - before["Y"] + 120) <= 4
        wait_for(moved, what="mini timer moved by the drag")


if __name__ == "__main__":
    unittest.main()

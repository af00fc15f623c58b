"""Today and the session prompt on a real desktop, as a new user meets them: "Start a session",
a length, Start, and the block runs (its row active, the title and the tray badge counting
down); Space on another screen then pauses it. Typed lengths preview their draft or are marked
as not understood."""
import json
import re
import sys
import unittest

from accessible_session import AccessibleSession, ModuleTemplate
from desktop_session import wait_for
from running_block import main_window, window_title

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"
# After our own argument is gone, so that its module reads no binary of ours.
from desktop_sync_test import tray_icon_pixels  # noqa: E402

PROMPT = "How long is this session?"
RUNNING_TITLE = re.compile(r"^(\d+)m · .+ · Gladwhirl$")

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


class TodayTest(unittest.TestCase):
    def setUp(self):
        self.session = AccessibleSession(BINARY, tray=True).__enter__()
        self.app = self.session.launch_onboarded(TEMPLATE.path)
        self.session.wait_for_name("Today", timeout=30)

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def open_prompt(self):
        self.session.press("Start a session", role="push button")
        self.session.wait_for_name(PROMPT, role="dialog")

    def named_like(self, prefix):
        return [e for e in self.session.tree() if (e.get("name") or "").startswith(prefix)]

    def active_blocks(self):
        return self.session.query("SELECT id, timer FROM blocks WHERE status = 'active'")

    def test_start_a_session_of_45_minutes_then_space_pauses_it(self):
        idle_badge = tray_icon_pixels(self.session)
        self.open_prompt()
        self.session.press("45 min", role="radio button")
        wait_for(lambda: self.named_like("45 min · ends around"), what="45-minute length line")
        self.session.press("Start", role="push button")
        self.session.wait_until_gone(PROMPT, role="dialog")

        (block, _), = wait_for(self.active_blocks, what="an active block in the database")
        (minutes,), = self.session.query("SELECT session_minutes FROM day_plans")
        self.assertEqual(minutes, 45)
        # The app went to the timer: Today is no longer the current screen.
        wait_for(lambda: "selected" not in (self.session.find("Today") or {}).get("states", []),
                 what="Today no longer current")
        window = main_window(self.session)
        wait_for(lambda: RUNNING_TITLE.match(window_title(self.session, window)),
                 what="the title counting down")
        wait_for(lambda: tray_icon_pixels(self.session) != idle_badge, what="the minute badge")

        # Space on a screen other than the timer's pauses the block.
        self.session.run(["xdotool", "windowactivate", "--sync", window])
        self.session.run(["xdotool", "key", "--clearmodifiers", "ctrl+3", "space"])
        wait_for(lambda: json.loads(self.active_blocks()[0][1])["status"] == "paused",
                 what="the stored timer paused")
        wait_for(lambda: window_title(self.session, window).startswith("⏸"),
                 what="the paused title")
        self.assertIsNone(self.app.poll(), self.session.output(self.app))

    def test_typed_lengths_preview_their_draft_or_are_marked_unclear(self):
        self.open_prompt()
        self.session.press("Custom", role="radio button")
        field = self.session.wait_for_name("How long?", role="text")
        self.assertTrue(field)
        self.session.keys("ctrl+a")
        self.session.type_text("1h 30m")
        wait_for(lambda: self.named_like("1 h 30 min · ends around"), what="90-minute line")

        self.session.keys("ctrl+a")
        self.session.type_text("half an hour")
        wait_for(lambda: self.session.find(
            "Type minutes (50), hours and minutes (1:15) or 1h 30m."), what="the unclear line")
        # The length stays at 90 minutes: Start begins a 90-minute session.
        self.session.press("Start", role="push button")
        wait_for(self.active_blocks, what="an active block")
        (minutes,), = self.session.query("SELECT session_minutes FROM day_plans")
        self.assertEqual(minutes, 90)


if __name__ == "__main__":
    unittest.main()

"""A new user's first start on a real desktop: the welcome tour is the first window; its answers
become a project and habits, its last step starts the first block, and Settings exports
everything through the system's save dialog."""
import json
import os
import sys
import unittest

from accessible_session import AccessibleSession
from desktop_session import wait_for
from running_block import main_window, window_title

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"
PROMPT = "How long is this session?"


class FirstStartTest(unittest.TestCase):
    def setUp(self):
        self.session = AccessibleSession(BINARY).__enter__()
        self.app = self.session.launch()

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def running_project(self):
        return self.session.query(
            "SELECT p.name FROM blocks b JOIN projects p ON p.id = b.project_id "
            "WHERE b.status = 'active'")

    def save_dialog_answer(self, path):
        """Types `path` into the save dialog's name field and accepts it."""
        dialog = wait_for(lambda: self.session.window_ids("^Save", visible_only=True),
                          timeout=30, what="the save dialog")[0]
        self.session.run(["xdotool", "windowactivate", "--sync", dialog])
        self.session.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"])
        self.session.run(["xdotool", "type", "--delay", "20", path])
        self.session.run(["xdotool", "key", "--clearmodifiers", "Return"])

    def title(self):
        # While a block runs the main window's title (and so its accessible name) counts down.
        return window_title(self.session, main_window(self.session))

    def press_titled(self, name, role="push button"):
        wait_for(lambda: self.session.find(name, role, window=self.title()),
                 what=f"{role} '{name}'")
        self.session.press(name, role, window=self.title())

    def scroll_to_end(self, clicks=15):
        window = main_window(self.session)
        self.session.run(["xdotool", "mousemove", "--window", window, "300", "300"])
        self.session.run(["xdotool", "click", "--repeat", str(clicks), "--delay", "30", "5"])

    def test_the_tour_sets_up_a_project_starts_its_block_and_the_data_exports(self):
        session = self.session
        session.wait_for_name("Hi, I'm Gladwhirl.", timeout=30)
        session.press("Let's set up (under 3 minutes)", role="push button")
        session.wait_for_name("Step 1 of 3")
        session.wait_for_name("Name 1", role="text")
        session.type_text("Thesis")
        session.press("Next", role="push button")

        session.wait_for_name("Step 2 of 3")
        for habit in ("Walk", "Stretch"):
            found = session.find(habit)
            self.assertIn("checked", found["states"], found)
        self.scroll_to_end()
        session.press("Next", role="push button")

        session.wait_for_name("Step 3 of 3")
        session.press("Done", role="push button")
        session.wait_for_name("You're ready to fly.")
        self.assertEqual(sorted(session.query("SELECT name FROM habits")),
                         [("Stretch",), ("Walk",)])
        self.assertEqual(session.query("SELECT value FROM settings WHERE key = 'onboardingDone'"),
                         [("true",)])

        session.press("Start my first block", role="push button")
        session.wait_for_name(PROMPT, role="dialog")
        session.press("Start", role="push button")
        self.assertEqual(wait_for(self.running_project, what="a running block"), [("Thesis",)])

        self.press_titled("Settings")
        wait_for(lambda: session.find("Low energy block", "text", window=self.title()),
                 what="the settings screen")
        self.scroll_to_end(80)
        self.press_titled("Export everything (JSON)")
        target = os.path.join(session.home, "backup.json")
        self.save_dialog_answer(target)
        wait_for(lambda: os.path.exists(target), what="the exported file")
        with open(target, encoding="utf-8") as exported:
            document = json.load(exported)
        self.assertIn("Thesis", [project["name"] for project in document["projects"]])
        wait_for(lambda: session.find("Export everything (JSON)", window=self.title())
                 ["description"] == "Exported", what="the Exported mark")
        self.assertIsNone(self.app.poll(), session.output(self.app))


if __name__ == "__main__":
    unittest.main()

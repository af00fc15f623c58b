"""The keyboard alone on a real desktop, as a user who never reaches for the mouse: a note typed
straight through the bell stays a note and runs no command; Enter pressed again after "Did it"
logs the habit once; the welcome tour's last step reaches a running block; "Skip to content"
leads the next Tab into the screen. What has the focus
after each step is read from the accessibility tree."""
import json
import os
import shutil
import sys
import time
import unittest

from accessible_session import AccessibleSession, ModuleTemplate
from desktop_session import wait_for
from running_block import PROJECT, main_window, seed_running_block, window_title

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove

NOTE_FIELD = "Where are you leaving off?"
SKIP = "Skip to content"
# Every word holds a Focus screen key: Space, E, W and S.
SENTENCE = "next step: sew the west seams "
COMMANDS = ("block_paused", "block_resumed", "block_extended", "block_skipped",
            "block_completed")


class KeyboardTest(unittest.TestCase):
    def setUp(self):
        self.session = AccessibleSession(BINARY).__enter__()
        self.app = None

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def onboarded(self):
        os.makedirs(os.path.dirname(self.session.database), exist_ok=True)
        shutil.copyfile(TEMPLATE.path, self.session.database)

    def launch(self):
        self.app = self.session.launch()
        self.window = main_window(self.session)

    # While a block runs the window's title counts down; the frame is looked up as it is now.
    def title(self):
        return window_title(self.session, self.window)

    def wait_name(self, name, role=None, timeout=15):
        return wait_for(lambda: self.session.find(name, role, self.title()), timeout=timeout,
                        what=f"{role or 'element'} '{name}'")

    def keys(self, *keys):
        self.session.run(["xdotool", "windowactivate", "--sync", self.window])
        self.session.run(["xdotool", "key", "--clearmodifiers", *keys])

    def focused(self):
        return self.session.focused(self.title())

    def wait_focus(self, name, role=None):
        return wait_for(lambda: self.on(name, role),
                        what=f"the focus on '{name}' (it is on {self.focused()})")

    def on(self, name, role, prefix=False):
        found = self.focused()
        named = found and (found["name"].startswith(name) if prefix else found["name"] == name)
        return found if named and (role is None or found["role"] == role) else None

    def tab_to(self, name, role=None, most=40, key="Tab", prefix=False):
        """Presses Tab until `name` has the focus, as a keyboard user looks for a control. Some
        stops (a pane) are not in the accessibility tree, so a Tab may seem to change nothing."""
        seen = []
        for _ in range(most):
            if self.on(name, role, prefix):
                return
            self.keys(key)
            try:
                wait_for(lambda: self.on(name, role, prefix), timeout=0.5, what=name)
                return
            except AssertionError:
                seen.append((self.focused() or {}).get("name"))
        raise AssertionError(f"Tab never reached '{name}', only {seen}")

    def events(self, *types):
        marks = ",".join("?" * len(types))
        return self.session.query(f"SELECT type FROM events WHERE type IN ({marks})", types)

    def settled(self):
        """Every key sent so far has been handled: the shortcuts list asked for after them (Tab
        first, a deliberate move) has opened; it is closed again."""
        self.keys("Tab", "question")
        self.wait_name("Keyboard shortcuts", role="dialog")
        self.keys("Escape")
        wait_for(lambda: self.session.find("Keyboard shortcuts", "dialog", self.title()) is None,
                 what="the shortcuts list to close")

    def ms_to_bell(self, block):
        stored = self.session.query("SELECT timer FROM blocks WHERE id = ?", (block,))[0][0]
        self.assertIsNotNone(stored, f"the block ended: {self.session.query('SELECT type FROM events')}")
        timer = json.loads(stored)
        end = timer["startedAt"] + timer["plannedMs"] + timer["extendedMs"] \
            + timer["pausedTotalMs"]
        return end - int(time.time() * 1000)

    def test_a_note_typed_through_the_bell_stays_a_note(self):
        # Inside the wrap-up heads-up: the note card is up by itself, the bell a minute away.
        self.onboarded()
        block = seed_running_block(self.session.database, 25, 75_000)
        self.launch()
        self.wait_name("Today", timeout=30)
        self.keys("ctrl+1")
        # The running block's pill, whose name counts down with the time left.
        self.tab_to(PROJECT + ", ", role="push button", prefix=True)
        self.keys("Return")
        self.wait_name(NOTE_FIELD, role="text")
        self.tab_to(NOTE_FIELD, role="text")

        # One sentence after another, at a steady pace, until a few seconds past the bell.
        self.assertGreater(self.ms_to_bell(block), 5_000, "the bell rang before the typing began")
        typed = ""
        self.session.run(["xdotool", "windowactivate", "--sync", self.window])
        while self.ms_to_bell(block) > -4_000:
            self.session.run(["xdotool", "type", "--delay", "100", SENTENCE])
            typed += SENTENCE
            self.assertEqual(self.events(*COMMANDS), [], "typing ran a command")

        self.wait_name("Still flying?")
        self.settled()
        self.assertEqual(self.events(*COMMANDS), [], "typing ran a command")
        self.assertEqual(self.session.query("SELECT status FROM blocks WHERE id = ?", (block,)),
                         [("active",)])

        # The note typed before the bell comes back with the card.
        self.session.press("Wrap up", role="push button", window=self.title())
        field = self.wait_focus(NOTE_FIELD, role="text")
        self.assertTrue(field["text"], "the note was lost")
        self.assertTrue(typed.startswith(field["text"]), field["text"])
        self.keys("ctrl+Return")
        # The typing may have stopped just after a word; a kept note loses its edge spaces.
        wait_for(lambda: self.session.query("SELECT next_step FROM projects")[0][0]
                 == field["text"].strip(), what="the note kept as the project's next step")
        self.assertEqual(self.events(*COMMANDS), [("block_completed",)])
        self.assertIsNone(self.app.poll(), self.session.output(self.app))

    def test_enter_again_after_did_it_logs_once(self):
        self.onboarded()
        self.launch()
        self.wait_name("Today", timeout=30)
        self.keys("ctrl+5")
        self.wait_name("Add Walk", role="push button")
        self.session.press("Add Walk", role="push button", window=self.title())
        self.wait_name("Did it", role="push button")
        self.tab_to("Did it", role="push button")

        self.keys("Return", "Return", "Return")
        wait_for(lambda: self.events("habit_done_full"), what="the habit logged")
        # The control that took the button's place has the focus; the two presses meant for
        # the button did nothing.
        self.wait_focus("Undo: Walk", role="push button")
        self.settled()
        self.assertEqual(self.events("habit_done_full"), [("habit_done_full",)])
        self.assertEqual(self.session.query(
            "SELECT result, deleted_at FROM habit_logs"), [("full", None)])
        self.assertIsNone(self.app.poll(), self.session.output(self.app))

    def test_skip_to_content_leads_the_next_tab_into_the_screen(self):
        self.onboarded()
        self.launch()
        self.wait_name("Today", timeout=30)
        nav = self.session.extents("Today", role="push button", window=self.title())
        self.tab_to(SKIP)
        self.keys("Return")
        wait_for(lambda: not self.on(SKIP, None), what="the focus to leave the skip link")
        self.keys("Tab")
        focus, _ = wait_for(lambda: (lambda f: f if f[0] else None)(
            self.session.focus_and_window(self.title())), what="a control with the focus")
        self.assertNotEqual(focus["name"], SKIP)
        # Left of the screen is only the navigation.
        self.assertGreaterEqual(focus["extents"][0], nav[0] + nav[2], focus)

    def test_the_tour_reaches_a_running_block(self):
        self.launch()
        self.wait_name("Hi, I'm Gladwhirl.", timeout=30)
        self.wait_focus("Let's set up (under 3 minutes)", role="push button")
        self.keys("Return")
        self.wait_name("Step 1 of 3")
        self.wait_focus("Name 1", role="text")
        self.session.type_text("Thesis")
        self.keys("Return")

        self.wait_name("Step 2 of 3")
        wait_for(self.focused, what="the focus on the step that arrived")
        # The step's buttons close its form: Shift+Tab comes round to them first.
        self.tab_to("Next", role="push button", key="shift+Tab")
        self.keys("Return")
        self.wait_name("Step 3 of 3")
        wait_for(self.focused, what="the focus on the step that arrived")
        self.tab_to("Done", role="push button", key="shift+Tab")
        self.keys("Return")

        self.wait_name("You're ready to fly.")
        self.wait_focus("Start my first block", role="push button")
        self.keys("Return")
        self.wait_name("How long is this session?", role="dialog")
        self.wait_focus("Start", role="push button")
        self.keys("Return")
        self.assertEqual(wait_for(lambda: self.session.query(
            "SELECT p.name FROM blocks b JOIN projects p ON p.id = b.project_id "
            "WHERE b.status = 'active'"), what="a running block"), [("Thesis",)])
        self.assertIsNone(self.app.poll(), self.session.output(self.app))


if __name__ == "__main__":
    unittest.main()

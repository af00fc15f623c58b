"""The Plan screen on a real desktop, as a new user meets it: from the session prompt's
"Change the plan" (the builder for 90 minutes) with two projects and two habits, change the
energy, move a block, take a habit out and save; the database then holds what the screen
showed, and Today shows the next-up card."""
import os
import re
import shutil
import sqlite3
import sys
import time
import unittest
import uuid

from accessible_session import AccessibleSession, ModuleTemplate
from desktop_session import wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"

MINUTES = re.compile(r"^(\d+) min")
# What a stored block without a project or habit is called on the screen.
LABEL_TITLES = {"break": "Short break", "tasks": "Quick tasks", "lunch": "Lunch"}
TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


class PlanTest(unittest.TestCase):
    def setUp(self):
        self.session = AccessibleSession(BINARY).__enter__()
        os.makedirs(os.path.dirname(self.session.database), exist_ok=True)
        shutil.copyfile(TEMPLATE.path, self.session.database)
        now = int(time.time() * 1000)
        with sqlite3.connect(self.session.database) as db:
            for name, colour, icon in (("Thesis", "#7C6FE0", "📚"), ("Garden", "#2A9D8F", "🌱")):
                db.execute("INSERT INTO projects (id, created_at, updated_at, name, colour, icon) "
                           "VALUES (?, ?, ?, ?, ?, ?)", (str(uuid.uuid4()), now, now, name,
                                                        colour, icon))
            for name, minutes, icon in (("Walk", 10, "🚶"), ("Stretch", 5, "🧘")):
                db.execute("INSERT INTO habits (id, created_at, updated_at, name, type, "
                           "default_minutes, icon) VALUES (?, ?, ?, ?, 'floating', ?, ?)",
                           (str(uuid.uuid4()), now, now, name, minutes, icon))
        db.close()
        self.app = self.session.launch()
        self.session.wait_for_name("Today", timeout=30)

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def scroll_to_draft(self):
        """The draft list is below the window's fold: the wheel brings it into view, where
        assistive technology sees it."""
        window = self.session.main_window()
        self.session.run(["xdotool", "mousemove", "--window", window, "600", "400",
                          "click", "--repeat", "30", "5"])

    def draft(self):
        """The draft list as the screen shows it: (title, minutes) per row, in order; a row's
        description starts with its minutes."""
        rows = []
        for element in self.session.tree():
            match = MINUTES.match(element.get("description") or "")
            if element.get("role") == "list item" and match:
                rows.append((element.get("name"), int(match.group(1))))
        return rows

    def stored(self):
        return self.session.query(
            "SELECT b.kind, COALESCE(p.name, h.name, b.label), b.planned_minutes "
            "FROM blocks b LEFT JOIN projects p ON p.id = b.project_id "
            "LEFT JOIN habits h ON h.id = b.habit_id "
            "WHERE b.deleted_at IS NULL ORDER BY b.sort_order")

    def test_edit_the_draft_and_save_it(self):
        self.session.press("Start a session", role="push button")
        self.session.press("1 h 30 min", role="radio button")
        self.session.press("Change the plan", role="push button")
        self.session.wait_for_name("Plan a session", role="heading")
        self.scroll_to_draft()
        wait_for(lambda: self.session.find("Fits your 1 h 30 min exactly."),
                 what="the draft for 90 minutes")

        # Ninety minutes hold the same blocks at high energy as at medium; the stored plan
        # still takes the choice.
        self.session.press("High")
        wait_for(lambda: any(e.get("name") == "High" and "checked" in e.get("states", [])
                             for e in self.session.tree()), what="High chosen")
        before = self.draft()
        self.session.press(f"Move up: {before[1][0]}", role="push button")
        wait_for(lambda: self.draft()[0][0] == before[1][0], what="the second block first")
        habit = next(title for title, _ in self.draft() if title in ("Walk", "Stretch"))
        count = len(self.draft())
        self.session.press(f"Remove: {habit}", role="push button")
        wait_for(lambda: len(self.draft()) == count - 1, what="the habit gone")
        shown = self.draft()
        self.assertTrue(all(minutes for _, minutes in shown), shown)

        # Nothing is stored before saving.
        self.assertEqual(self.session.query("SELECT COUNT(*) FROM day_plans"), [(0,)])
        try:
            self.session.press("Save plan", role="push button")
        except RuntimeError:
            # Saving leaves the screen, and the button can go before its press is answered;
            # the database below tells whether it went through.
            pass
        wait_for(lambda: self.session.query("SELECT energy_level, session_minutes FROM day_plans")
                 == [("high", 90)], what="the stored plan")
        stored = self.stored()
        self.assertEqual([(LABEL_TITLES.get(name, name), minutes) for _, name, minutes in stored],
                         [(title, minutes) for title, minutes in shown], self.session.tree())
        self.assertEqual(stored[0][0], "work")

        # Save plan goes to Today, which offers the first block.
        wait_for(lambda: [e for e in self.session.tree()
                          if (e.get("name") or "").startswith("Next up · ")],
                 what="the next-up card")
        self.assertIsNone(self.app.poll(), self.session.output(self.app))


if __name__ == "__main__":
    unittest.main()

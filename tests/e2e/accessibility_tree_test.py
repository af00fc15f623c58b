"""What a screen-reader user hears of the real binary, read from its accessibility tree: on every
route the words a sighted user reads are there, and every control that takes the focus has a
name and a role; the choice groups, toggles, check boxes, calendar days, the Organise header and
the bell card carry the roles and states a screen reader announces, and its "activate" works
where a click does."""
import datetime
import json
import os
import sqlite3
import sys
import time
import unittest
import uuid

from accessible_session import CAPTURE, MAIN, AccessibleSession, ModuleTemplate
from desktop_session import wait_for
from running_block import PROJECT, seed_running_block

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"
CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources",
                         "texts", "en.json")

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove

# Roles that say nothing of what an element is.
NO_ROLE = {"unknown", "invalid", "filler", "panel", "redundant object"}
# Qt's own scroll bars of the scrolling screens: reported focusable, never in the tab order.
UNNAMED_BY_DESIGN = {"scroll bar"}


def text(key, **values):
    """A sentence of the text catalogue, as the screens show it."""
    with open(CATALOGUE) as f:
        found = json.load(f)
    for part in key.split("."):
        found = found[part]
    for name, value in values.items():
        found = found.replace("{{" + name + "}}", str(value))
    return found


def seed(database):
    """A project with a note and a task of its own, a task for today and an open thought."""
    now = int(time.time() * 1000)
    with sqlite3.connect(database) as db:
        project = str(uuid.uuid4())
        db.execute("INSERT INTO projects (id, created_at, updated_at, name, colour, icon, next_step)"
                   " VALUES (?, ?, ?, 'Garden shed', '#2A9D8F', '🏡', 'Measure the door')",
                   (project, now, now))
        db.execute("INSERT INTO tasks (id, created_at, updated_at, project_id, title) "
                   "VALUES (?, ?, ?, ?, 'Buy hinges')", (str(uuid.uuid4()), now, now, project))
        db.execute("INSERT INTO tasks (id, created_at, updated_at, title, urgency) "
                   "VALUES (?, ?, ?, 'Renew passport', 'today')", (str(uuid.uuid4()), now, now))
        db.execute("INSERT INTO parking_items (id, created_at, updated_at, text) "
                   "VALUES (?, ?, ?, 'Call the dentist')", (str(uuid.uuid4()), now, now))
    db.close()


def described(element):
    return f"{element['role']} {element['name']!r} {element['description']!r} {element['states']}"


class AccessibilityTreeTest(unittest.TestCase):
    def launch(self, prepare=None, ready="Organise"):
        """Starts the app on a copy of the onboarded database, changed first by `prepare`, and
        waits for an element named `ready`."""
        self.session = AccessibleSession(BINARY).__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)
        os.makedirs(os.path.dirname(self.session.database), exist_ok=True)
        with sqlite3.connect(TEMPLATE.path) as source, \
                sqlite3.connect(self.session.database) as copy:
            source.backup(copy)
        source.close()
        copy.close()
        if prepare:
            prepare(self.session.database)
        self.app = self.session.launch()
        self.session.main_window()
        self.session.wait_for_name(ready, timeout=30)

    def heard(self):
        """Every name and description in the main window, scrolled-out parts included."""
        tree = self.session.tree(scrolled=True)
        return tree, {e["name"] for e in tree} | {e["description"] for e in tree}

    def assert_heard(self, route, words):
        """Waits until each of `words` is a name or description in the tree, then checks that
        every focusable control has a role and a name."""
        try:
            wait_for(lambda: set(words) <= self.heard()[1], timeout=10, what=f"words on {route}")
        except AssertionError:
            pass  # the assertion below says which
        tree, heard = self.heard()
        self.assertEqual([w for w in words if w not in heard], [],
                         f"{route}: not in the tree\n" + "\n".join(map(described, tree)))
        unnamed = [e for e in tree if "focusable" in e["states"]
                   and e["role"] not in UNNAMED_BY_DESIGN
                   and (e["role"] in NO_ROLE or not e["name"].strip())]
        self.assertEqual(unnamed, [], f"{route}: focusable without a name or a role")

    def state_of(self, name, role, window=MAIN):
        found = self.session.wait_for_name(name, role=role, window=window)
        return set(found["states"])

    def test_every_route_is_heard_with_its_words(self):
        self.launch(seed)
        today = datetime.date.today()
        go = self.session.press
        # Each step goes somewhere by keyboard or by "activate", then lists what must be heard.
        routes = [
            ("Today", lambda: None, [
                f"{today:%A}, {today:%B} {today.day}", text("today.readyTitle"),
                text("today.readyBody"), "Renew passport"]),
            ("Plan", lambda: self.session.keys("ctrl+2"), [
                text("plan.habitsHint"), "Garden shed"]),
            ("Projects", lambda: self.session.keys("ctrl+3"), ["Garden shed", text(
                "projects.nextStep"), "Measure the door"]),
            ("a project", lambda: go("Garden shed", role="link"), [
                text("projects.nextStep"), "Buy hinges"]),
            ("Tasks", lambda: self.session.keys("ctrl+4"), ["Renew passport"]),
            ("Habits", lambda: self.session.keys("ctrl+5"), [
                text("habits.subtitle"), text("habits.empty"), text("habits.emptyBody")]),
            ("Parking lot", lambda: self.session.keys("ctrl+7"), [
                "Call the dentist", text("parking.captureHint", keys="Ctrl+Shift+Space")]),
            ("Wins", lambda: self.session.keys("ctrl+8"), [text("summary.quietBody")]),
            ("Settings", lambda: self.session.keys("ctrl+9"), [
                text("settings.starterHint")]),
            ("Help", lambda: self.session.keys("F1"), [text("help.sections.start")]),
            ("Help, no match", lambda: self.session.type_text("zzqx"), [
                text("help.noResultsBody")]),
            ("the shortcuts", lambda: self.session.keys("Escape", "ctrl+1", "question"), [
                text("shortcuts.title")] + [text("shortcuts." + key) for key in (
                    "globalCapture", "globalStartPause", "startPause", "extend", "wrap",
                    "skip", "capture", "goTo", "help", "openHelp")]),
        ]
        for route, step, words in routes:
            with self.subTest(route=route):
                step()
                self.assert_heard(route, words)
        self.assertIsNone(self.app.poll(), self.session.output(self.app))

    def test_empty_screens_say_so(self):
        self.launch()
        for keys, words in (("ctrl+3", [text("projects.empty"), text("projects.emptyBody")]),
                            ("ctrl+7", [text("parking.empty"), text("parking.emptyBody")]),
                            ("ctrl+2", [text("plan.noProjects")])):
            with self.subTest(keys=keys):
                self.session.keys(keys)
                self.assert_heard(keys, words)

    def test_a_running_block_is_heard_on_today_and_on_focus(self):
        def running_with_a_note(path):
            seed_running_block(path, 25, 20 * 60_000)
            with sqlite3.connect(path) as db:
                db.execute("UPDATE projects SET next_step = 'Sand the lid'")
            db.close()
        self.launch(running_with_a_note)
        self.assert_heard("Today", [text("today.inProgress"), PROJECT])
        self.session.press(text("today.openTimer"), role="push button")
        self.assert_heard("Focus", [text("focus.phase.focus"), text("focus.nextStepLabel"),
                                    "Sand the lid"])

    def test_the_bell_card_is_an_alert_with_its_words(self):
        self.launch(lambda path: seed_running_block(path, 25, 0))
        self.session.press(text("today.openTimer"), role="push button")
        card = self.session.wait_for_name(text("focus.stillFlying"), role="alert")
        self.assertTrue(card)
        self.assert_heard("the bell", [text("focus.stillFlyingBody", minutes=15)])

    def test_roles_and_states_are_announced(self):
        self.launch(seed)
        keys = self.session.keys
        today = datetime.date.today()
        tomorrow = today + datetime.timedelta(days=1)
        long_date = lambda day: f"{day:%A}, {day:%B} {day.day}"
        # (where, name, role, states it must have, states it must not have). Qt 6.4 reads a
        # checkable button as a check box and any other control by its template, whatever role
        # QML gives it: toggle chips are heard as check boxes; links are plain items.
        table = [
            (lambda: keys("ctrl+2"), "Medium", "radio button", {"checked"}, set()),
            (None, "Low", "radio button", set(), {"checked"}),
            # The only project is suggested as a focus project; pressing takes it out.
            (None, "Garden shed", "check box", {"checked"}, set()),
            (lambda: self.session.press("Garden shed", role="check box"), "Garden shed",
             "check box", set(), {"checked"}),
            (lambda: keys("ctrl+4"), "Quick", "radio button", {"checked"}, set()),
            (None, "Needs a block", "radio button", set(), {"checked"}),
            (None, "Done: Renew passport", "check box", set(), {"checked"}),
            (None, "Organise", "push button", {"checked"}, set()),
            # Today is a link heard as selected, the nearest Qt 6.4 has to the current date.
            (lambda: keys("ctrl+6"), long_date(today), "link", {"selected"}, set()),
            # A day to come is plain text. Qt 6.4 calls any such item focusable, though Tab
            # passes it by.
            *([(None, long_date(tomorrow), "label", set(), {"selected"})]
              if tomorrow.month == today.month else []),
            (lambda: keys("ctrl+3"), "Garden shed", "link", set(), set()),
            (lambda: self.session.press("Garden shed", role="link"), "#2A9D8F",
             "radio button", {"checked"}, set()),
            (None, "#FF6B61", "radio button", set(), {"checked"}),
            (None, "🏡", "radio button", {"checked"}, set()),
            (None, text("projects.rotationNormal"), "radio button", {"checked"}, set()),
            (None, text("projects.taskDone"), "check box", set(), {"checked"}),
        ]
        for where, name, role, present, absent in table:
            with self.subTest(name=name, role=role):
                if where:
                    where()
                states = self.state_of(name, role)
                self.assertEqual(present - states, set(), f"{name}: {states}")
                self.assertEqual(absent & states, set(), f"{name}: {states}")

    def test_capture_project_chips_are_radio_buttons_heard_chosen(self):
        self.launch(seed)
        self.session.press(text("nav.capture"), role="push button")
        self.session.wait_for_window(CAPTURE)
        chip = "🏡 Garden shed"
        checked = lambda: "checked" in self.state_of(chip, "radio button", CAPTURE)
        self.assertFalse(checked(), "no project is chosen at first")
        for chosen in (True, False):
            self.session.press(chip, role="radio button", window=CAPTURE)
            wait_for(lambda: checked() == chosen, what=f"{chip} heard checked: {chosen}")

    def test_the_organise_header_says_whether_it_is_open(self):
        self.launch()
        self.session.press("Organise", role="push button")
        self.session.wait_until_gone("Projects", role="push button")
        wait_for(lambda: "checked" not in self.state_of("Organise", "push button"),
                 what="Organise heard as closed")
        self.session.press("Organise", role="push button")
        wait_for(lambda: "checked" in self.state_of("Organise", "push button"),
                 what="Organise heard as open")

    def open_tour_habits(self):
        def tour_not_done(path):
            with sqlite3.connect(path) as db:
                db.execute("UPDATE settings SET value = 'false' WHERE key = 'onboardingDone'")
            db.close()
        self.launch(tour_not_done, ready=text("onboarding.getStarted"))
        self.session.press(text("onboarding.getStarted"), role="push button")
        self.session.press(text("common.next"), role="push button")
        self.session.wait_for_name(text("onboarding.habitsTitle"), role="heading")
        tree = self.session.tree(scrolled=True)
        habits = [e["name"] for e in tree if e["role"] == "check box"]
        self.assertGreater(len(habits), 3, "\n".join(map(described, tree)))
        return habits

    def test_tour_habits_are_heard_chosen_or_not(self):
        first = self.open_tour_habits()[0]
        chosen = "checked" in self.state_of(first, "check box")
        self.session.press(first, role="check box")
        wait_for(lambda: ("checked" in self.state_of(first, "check box")) != chosen,
                 what=f"{first} heard as flipped")

    # Qt 6.4 reports a disabled Qt Quick control as enabled: its accessibility interface takes
    # no state from `enabled`, and QML cannot set one. These hold once Qt does.
    @unittest.expectedFailure
    def test_disabled_controls_are_heard_disabled(self):
        habits = self.open_tour_habits()
        for name in habits:
            if "checked" not in self.state_of(name, "check box"):
                self.session.press(name, role="check box")
            if sum("checked" in self.state_of(h, "check box") for h in habits) == 3:
                break
        left_out = [h for h in habits if "checked" not in self.state_of(h, "check box")]
        self.assertNotIn("enabled", self.state_of(left_out[0], "check box"))

    def test_new_habit_announces_its_key(self):
        self.launch()
        self.session.keys("ctrl+5")
        button = self.session.wait_for_name(text("habits.new"), role="push button")
        self.assertEqual(button["description"], "N")

    def test_activate_works_where_a_click_does(self):
        self.launch(seed)
        self.session.keys("ctrl+3")
        self.session.press("Garden shed", role="link")
        self.session.press(text("projects.taskDone"), role="check box")
        wait_for(lambda: self.session.query(
            "SELECT done FROM tasks WHERE title = 'Buy hinges'") == [(1,)],
            what="the project's task done")
        self.session.wait_for_name(text("projects.taskUndone"), role="check box")

    def test_an_unclear_length_describes_how_to_type_one(self):
        self.launch()
        self.session.press(text("today.startSession"), role="push button")
        self.session.press(text("session.custom"), role="radio button")
        self.session.wait_for_name(text("session.customLabel"), role="text")
        self.session.keys("ctrl+a")
        self.session.type_text("soon")
        wait_for(lambda: (self.session.find(text("session.customLabel"), role="text") or {})
                 .get("description") == text("session.customUnclear"),
                 what="the field described as unclear")


if __name__ == "__main__":
    unittest.main()

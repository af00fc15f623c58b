"""The app in a Wayland session (sway, headless): it runs on Qt's Wayland platform, its screens
work through the accessibility tree, the two commands a desktop's own keyboard settings bind hand
their action to the running app, Settings says the global shortcuts are unsupported and shows the
commands, and a desktop portal that offers global shortcuts gets them bound and pressed."""
import contextlib
import json
import os
import subprocess
import sys
import unittest

from accessible_session import CAPTURE, ModuleTemplate
from desktop_session import stop_process, wait_for
from running_block import seed_running_block
from wayland_session import WaylandSession, sway_missing

BINARY = os.path.abspath(sys.argv.pop(1))
STAND_IN_PORTAL = os.path.join(os.path.dirname(BINARY), "tests", "desktop", "stand_in_portal")

TEMPLATE = ModuleTemplate(BINARY)


@contextlib.contextmanager
def app_bound_by_stand_in_portal(session):
    """The stand-in portal on the session's bus and the app launched against it, once the app has
    bound both shortcuts there: (portal, app). Lines written to the portal drive it."""
    portal = subprocess.Popen([STAND_IN_PORTAL], env=session.env, text=True,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    try:
        assert portal.stdout.readline().strip() == "ready"
        app = session.launch_onboarded(TEMPLATE.path)
        assert portal.stdout.readline().split() == ["bound", "start-pause", "capture"]
        yield portal, app
    finally:
        portal.stdin.close()
        stop_process(portal)
        portal.stdout.close()


def tell(portal, line):
    portal.stdin.write(line + "\n")
    portal.stdin.flush()


def setUpModule():
    if not sway_missing():
        TEMPLATE.make()


tearDownModule = TEMPLATE.remove


class WaylandTest(unittest.TestCase):
    # The tests of a screen that runs long use a tall screen: nothing here can scroll it.
    screen_height = {"test_settings_rows_say_unsupported_and_show_the_commands": 5000,
                     "test_keys_given_in_the_desktops_settings_show_on_the_shortcut_row": 5000}

    def setUp(self):
        missing = sway_missing()
        if missing:
            self.skipTest(f"no Wayland compositor to run in: {missing}")
        height = self.screen_height.get(self._testMethodName, 800)
        self.session = WaylandSession(BINARY, height=height).__enter__()

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def timer_status(self):
        rows = self.session.query("SELECT timer FROM blocks WHERE status = 'active'")
        return json.loads(rows[0][0])["status"] if rows else None

    def field_description(self, name, role="text"):
        for element in self.session.tree(scrolled=True):
            if element.get("name") == name and element.get("role") == role:
                return element.get("description") or ""
        return None

    def test_runs_on_wayland_and_a_session_starts_from_today(self):
        app = self.session.launch_onboarded(TEMPLATE.path)
        wait_for(lambda: 'running on the platform "wayland"' in self.session.output(app),
                 what="the Wayland platform in the log")
        self.assertIn("global shortcuts go through the desktop portal", self.session.output(app))
        self.session.wait_for_name("Today", timeout=30)
        self.session.press("Start a session", role="push button")
        self.session.press("Start", role="push button")
        wait_for(lambda: self.timer_status() == "running", what="a running block in the database")
        self.assertIsNone(app.poll(), self.session.output(app))

    def test_start_pause_command_pauses_the_running_block(self):
        self.copy_template()
        seed_running_block(self.session.database, 25, 10 * 60_000)
        app = self.session.launch()
        self.session.main_window()
        self.assertEqual(self.timer_status(), "running")
        self.assertEqual(self.session.command("--start-pause"), 0)
        wait_for(lambda: self.timer_status() == "paused", what="the block paused in the database")
        self.assertIsNone(app.poll(), self.session.output(app))

    def copy_template(self):
        os.makedirs(os.path.dirname(self.session.database), exist_ok=True)
        with open(TEMPLATE.path, "rb") as source, open(self.session.database, "wb") as copy:
            copy.write(source.read())

    def test_capture_command_hands_over_to_the_running_app(self):
        app = self.session.launch_onboarded(TEMPLATE.path)
        self.session.wait_for_name("Today", timeout=30)
        self.assertFalse(self.session.window_shown(CAPTURE))
        self.assertEqual(self.session.command("--capture"), 0)
        self.session.wait_for_window(CAPTURE)
        # The compositor lets it have the keyboard and keeps it small, floating over the tiles.
        wait_for(lambda: (self.session.focused(CAPTURE) or {}).get("name") == "Park a thought",
                 what="the capture field focused")
        self.assertEqual(self.session.window_size(CAPTURE), (560, 132))
        self.assertIsNone(app.poll(), self.session.output(app))

    def test_capture_command_starts_the_app_when_none_runs(self):
        self.copy_template()
        app = self.session.launch("--capture")
        self.session.wait_for_window(CAPTURE, timeout=30)
        self.assertIsNone(app.poll(), self.session.output(app))

    def test_settings_rows_say_unsupported_and_show_the_commands(self):
        self.session.launch_onboarded(TEMPLATE.path)
        self.session.wait_for_name("Today", timeout=30)
        # No key is promised beside the sidebar's capture button, once the desktop has answered.
        wait_for(lambda: self.field_description("Capture a thought", role="push button") == "",
                 what="the sidebar's capture button without a key")
        self.session.press("Settings", role="push button")
        self.session.wait_for_name("Low energy block", role="text")
        rows = {"Quick capture (global)": "gladwhirl --capture",
                "Start / pause (global)": "gladwhirl --start-pause"}
        for name, command in rows.items():
            description = wait_for(lambda: self.field_description(name), what=f"'{name}' row")
            self.assertIn("doesn't let apps use global shortcuts", description)
            self.assertTrue(description.endswith(command), description)

    def test_a_portal_that_offers_shortcuts_binds_both_and_its_press_opens_capture(self):
        with app_bound_by_stand_in_portal(self.session) as (portal, app):
            tell(portal, "press capture")
            self.session.wait_for_window(CAPTURE)
            self.assertIsNone(app.poll(), self.session.output(app))

    def test_keys_given_in_the_desktops_settings_show_on_the_shortcut_row(self):
        with app_bound_by_stand_in_portal(self.session) as (portal, app):
            self.session.wait_for_name("Today", timeout=30)
            tell(portal, "keys capture Ctrl+Alt+K")
            wait_for(lambda: self.field_description("Capture a thought", role="push button")
                     == "Ctrl+Alt+K", what="the sidebar's key for capture")
            self.session.press("Settings", role="push button")
            self.session.wait_for_name("Low energy block", role="text")
            description = wait_for(lambda: self.field_description("Quick capture (global)"),
                                   what="the capture row")
            self.assertIn("Your desktop runs this with Ctrl+Alt+K.", description)
            self.assertIsNone(app.poll(), self.session.output(app))


if __name__ == "__main__":
    unittest.main()

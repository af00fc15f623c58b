"""The host and the sync layer with the real binary and a running block restored from the
database: the tray badge, window title and taskbar progress follow the block; the global
start/pause hotkey and the tray menu pause it while no window of ours has the focus; a due bell
reaches the notification service unless the user is looking at the main window."""
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest

from desktop_session import DesktopSession, wait_for
from fake_notifications import BusRecorder
from running_block import (MINUTE_MS, PROJECT, PROJECT_COLOUR, main_window, migrate_once,
                           seed_running_block, window_title as title)

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"

APP_CLASS = "app.gladwhirl.desktop"
START_TIMEOUT = 30
RUNNING_TITLE = re.compile(rf"^(\d+)m · {re.escape(PROJECT)} · Gladwhirl$")
ALMOST_DUE_TITLE = f"<1m · {PROJECT} · Gladwhirl"
PAUSED_TITLE = f"⏸ {PROJECT} · Gladwhirl"
BIRD_COLOUR = "#FF6B61"
BELL_TITLE = f"✓ {PROJECT} · Gladwhirl"
BELL_NOTIFICATION = ("Gladwhirl", "Ding! Block done.", "Still flying? Extend 15 min, or wrap up.")

_template = {}


def setUpModule():
    """One migrated database, copied into every test's fresh configuration folder."""
    _template["dir"] = tempfile.mkdtemp(prefix="gw-e2e-template-")
    _template["path"] = os.path.join(_template["dir"], "gladwhirl.db")
    with DesktopSession(BINARY) as session:
        migrate_once(session, START_TIMEOUT)
        with sqlite3.connect(session.database) as source, \
                sqlite3.connect(_template["path"]) as copy:
            source.backup(copy)
        source.close()
        copy.close()


def tearDownModule():
    shutil.rmtree(_template["dir"], ignore_errors=True)


def seed(session, minutes, left_ms):
    os.makedirs(os.path.dirname(session.database))
    shutil.copyfile(_template["path"], session.database)
    return seed_running_block(session.database, minutes, left_ms)


def wait_for_title(session, window, wanted, timeout=15):
    matches = wanted.match if hasattr(wanted, "match") else wanted.__eq__

    def matching_title():
        text = title(session, window)
        return text if matches(text) else None
    return wait_for(matching_title, timeout=timeout, what=f"main window title {wanted}")


def viewable(session, window):
    return "IsViewable" in session.run(["xwininfo", "-id", window]).stdout


def visible_windows(session):
    """Our windows on screen, the docked tray icon left out."""
    return [w for w in session.window_ids(APP_CLASS, by="--class", visible_only=True)
            if session.geometry(w).get("WIDTH", 0) > 64]


def tray_icon_pixels(session):
    """The docked icon's pixels as raw RGB bytes."""
    x, y = session.tray_icon_centre()
    for window in session.window_ids(APP_CLASS, by="--class"):
        g = session.geometry(window)
        if g["X"] <= x < g["X"] + g["WIDTH"] and g["Y"] <= y < g["Y"] + g["HEIGHT"] \
                and g["WIDTH"] <= 64:
            return subprocess.run(["import", "-window", window, "-depth", "8", "rgb:-"],
                                  env=session.env, capture_output=True, timeout=20).stdout
    raise AssertionError("no docked tray icon")


def share_of_colour(pixels, hex_colour):
    rgb = bytes.fromhex(hex_colour[1:])
    count = sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] == rgb)
    return count / max(1, len(pixels) // 3)


def events_of(session, event_type, block):
    rows = session.query("SELECT payload FROM events WHERE type = ?", (event_type,))
    return [p for (p,) in rows if json.loads(p).get("blockId") == block]


def stored_timer_status(session, block):
    (timer,), = session.query("SELECT timer FROM blocks WHERE id = ?", (block,))
    return json.loads(timer)["status"]


def failure_notes(bus):
    return [n for n in bus.notifications() if "didn’t go through" in n[2]]


def focus_another_window(session):
    """A plain X client of someone else's, given the focus."""
    session.background(["xmessage", "-geometry", "+40+40", "someone else's window"])
    other = wait_for(lambda: session.window_ids("^xmessage$", by="--class", visible_only=True),
                     what="other window")[0]
    session.run(["xdotool", "windowactivate", "--sync", other])
    wait_for(lambda: session.run(["xdotool", "getactivewindow"]).stdout.strip() == other,
             what="other window focused")
    return other


def launch_with_running_block(session):
    """Starts the app on a seeded 25-minute block with 20 minutes left, once it shows it running.
    The title follows the first sync, which also registers the hotkeys."""
    block = seed(session, minutes=25, left_ms=20 * MINUTE_MS)
    app = session.launch()
    window = main_window(session)
    wait_for_title(session, window, RUNNING_TITLE, START_TIMEOUT)
    return block, app, window


class DesktopSyncTest(unittest.TestCase):
    def test_with_no_block_the_docked_icon_is_the_bird_in_its_coral(self):
        with DesktopSession(BINARY, tray=True) as session:
            app = session.launch()
            main_window(session)
            # The bird covers about a fifteenth of the panel's slot in solid coral.
            wait_for(lambda: share_of_colour(tray_icon_pixels(session), BIRD_COLOUR) > 0.04,
                     what="the coral bird in the tray")
            self.assertIsNone(app.poll(), session.output(app))

    def test_a_restored_running_block_counts_down_in_the_title_badge_and_taskbar(self):
        with DesktopSession(BINARY, tray=True) as session:
            bus = BusRecorder(session, daemon=None)
            # The minutes change about eight seconds after the launch.
            seed(session, minutes=30, left_ms=20 * MINUTE_MS + 8000)
            app = session.launch()
            window = main_window(session)
            minutes = int(RUNNING_TITLE.match(
                wait_for_title(session, window, RUNNING_TITLE, START_TIMEOUT)).group(1))
            self.assertIn(minutes, (20, 21))
            badge = wait_for(lambda: (lambda p: share_of_colour(p, PROJECT_COLOUR) > 0.2 and p)(
                tray_icon_pixels(session)), what="badge in the project's colour")

            wait_for_title(session, window, f"{minutes - 1}m · {PROJECT} · Gladwhirl",
                           timeout=MINUTE_MS / 1000 + 10)
            later = wait_for(lambda: (lambda p: p != badge and p)(tray_icon_pixels(session)),
                             what="badge redrawn with the new minutes")
            self.assertGreater(share_of_colour(later, PROJECT_COLOUR), 0.2)
            progress = [u for u in bus.launcher_updates() if u.get("progress-visible") == "true"]
            self.assertTrue(progress, bus.launcher_updates())
            self.assertAlmostEqual(float(progress[0]["progress"]), 1 / 3, delta=0.05)
            self.assertIsNone(app.poll(), session.output(app))

    def test_the_start_pause_hotkey_toggles_the_block_while_another_window_has_the_focus(self):
        with DesktopSession(BINARY, tray=True) as session:
            block, app, window = launch_with_running_block(session)
            running_badge = tray_icon_pixels(session)
            other = focus_another_window(session)

            session.run(["xdotool", "key", "ctrl+shift+p"])
            wait_for(lambda: events_of(session, "block_paused", block), what="block_paused row")
            self.assertEqual(stored_timer_status(session, block), "paused")
            wait_for_title(session, window, PAUSED_TITLE)
            wait_for(lambda: tray_icon_pixels(session) != running_badge, what="paused badge")
            self.assertEqual(session.run(["xdotool", "getactivewindow"]).stdout.strip(), other,
                             "the hotkey must not take the focus")

            session.run(["xdotool", "key", "ctrl+shift+p"])
            wait_for(lambda: events_of(session, "block_resumed", block), what="block_resumed row")
            self.assertEqual(stored_timer_status(session, block), "running")
            wait_for_title(session, window, RUNNING_TITLE)
            self.assertEqual(len(events_of(session, "block_paused", block)), 1)
            self.assertIsNone(app.poll(), session.output(app))

    def test_quit_from_the_tray_menu_ends_the_program_without_a_warning(self):
        with DesktopSession(BINARY, tray=True) as session:
            app = session.launch()
            main_window(session)
            session.open_tray_menu()
            session.run(["xdotool", "key", "Up", "Return"])  # Quit, the menu's last item
            wait_for(lambda: app.poll() is not None, what="the program ended")
            output = session.output(app)
            self.assertEqual(app.returncode, 0, output)
            # A screen torn down after what it binds to says so in a QML warning.
            self.assertNotIn("qrc:/", output)

    def test_start_pause_from_the_tray_menu_pauses_with_no_window_shown(self):
        with DesktopSession(BINARY, tray=True) as session:
            block, app, window = launch_with_running_block(session)
            session.close_by_keyboard(window, lambda: not viewable(session, window),
                                      what="main window closed")

            session.open_tray_menu()
            session.run(["xdotool", "key", "Down", "Down", "Return"])  # Show, Start / pause
            wait_for(lambda: events_of(session, "block_paused", block), what="block_paused row")
            # The title changes on the host's next tick, well after any window would have mapped.
            wait_for_title(session, window, PAUSED_TITLE)
            self.assertEqual(visible_windows(session), [])
            self.assertIsNone(app.poll(), session.output(app))

    def test_a_due_bell_notifies_unless_the_main_window_is_looked_at(self):
        cases = [
            # (what has the focus when the bell rings, notified?)
            ("another window, ours visible beneath it", True),
            ("our main window", False),
        ]
        for focus, notified in cases:
            with self.subTest(focus=focus), DesktopSession(BINARY, tray=True) as session:
                bus = BusRecorder(session)
                # A ten-minute block whose bell is due some seconds after the launch: enough
                # for a slow machine to start and move the focus before it rings.
                seed(session, minutes=10, left_ms=20_000)
                app = session.launch()
                window = main_window(session)
                wait_for_title(session, window, ALMOST_DUE_TITLE, START_TIMEOUT)
                if notified:
                    focus_another_window(session)
                    self.assertTrue(viewable(session, window))
                else:
                    session.run(["xdotool", "windowactivate", "--sync", window])
                    wait_for(lambda: session.run(["xdotool", "getactivewindow"]).stdout.strip()
                             == window, what="main window focused")
                self.assertEqual(title(session, window), ALMOST_DUE_TITLE,
                                 "set-up took longer than the time left before the bell")

                wait_for_title(session, window, BELL_TITLE, timeout=30)
                # The host decided about the bell's notification before it showed the bell:
                # once a later notification has arrived, ours would have too.
                session.run(["notify-send", "-a", "marker", "after the bell", ""])
                wait_for(lambda: any(n[0] == "marker" for n in bus.notifications()),
                         what="marker notification")
                ours = [n for n in bus.notifications() if n[0] != "marker"]
                self.assertEqual(ours, [BELL_NOTIFICATION] if notified else [])
                self.assertIsNone(app.poll(), session.output(app))

    def test_a_locked_database_fails_the_hotkey_and_the_tray_press_kindly(self):
        with DesktopSession(BINARY, tray=True) as session:
            bus = BusRecorder(session)
            block, app, window = launch_with_running_block(session)
            session.close_by_keyboard(window, lambda: not viewable(session, window),
                                      what="main window closed")

            holder = sqlite3.connect(session.database, isolation_level=None)
            holder.execute("BEGIN EXCLUSIVE")
            # Each press waits for the lock as long as the database allows, then gives up and
            # says so; with no window shown, in a notification.
            session.run(["xdotool", "key", "ctrl+shift+p"])
            wait_for(lambda: len(failure_notes(bus)) == 1, timeout=30, what="hotkey failure")
            session.open_tray_menu()
            session.run(["xdotool", "key", "Down", "Down", "Return"])  # Show, Start / pause
            wait_for(lambda: len(failure_notes(bus)) == 2, timeout=30, what="tray failure")
            holder.execute("COMMIT")
            holder.close()
            self.assertIsNone(app.poll(), session.output(app))
            self.assertEqual(events_of(session, "block_paused", block), [])
            self.assertEqual(stored_timer_status(session, block), "running")

            session.run(["xdotool", "key", "ctrl+shift+p"])
            wait_for(lambda: events_of(session, "block_paused", block), what="block_paused row")
            self.assertEqual(stored_timer_status(session, block), "paused")
            self.assertIsNone(app.poll(), session.output(app))


if __name__ == "__main__":
    unittest.main()

"""A desktop short of services. Closing the main window with and without a tray host, with
"close to taskbar" turned off: the window may only disappear when a tray icon is there to bring
it back; otherwise it goes to the taskbar. With no notification service at all, a block's bell
still rings in the app."""
import sqlite3
import sys
import time
import unittest
import uuid

from desktop_session import DesktopSession, wait_for
from running_block import PROJECT, main_window, migrate_once, seed_running_block, window_title

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"


def wm_state(session, window):
    """Normal, Iconic or Withdrawn, as the window manager keeps it (ICCCM WM_STATE)."""
    out = session.run(["xprop", "-id", window, "WM_STATE"]).stdout
    for state in ("Normal", "Iconic", "Withdrawn"):
        if f"window state: {state}" in out:
            return state
    return "Withdrawn"  # never mapped, or the property was taken away on hide


def turn_off_close_to_taskbar(session):
    migrate_once(session)
    now = int(time.time() * 1000)
    with sqlite3.connect(session.database) as db:
        db.execute("INSERT INTO settings (id, created_at, updated_at, key, value) "
                   "VALUES (?, ?, ?, 'closeToTaskbar', 'false')", (str(uuid.uuid4()), now, now))
    db.close()


class CloseWithoutTrayTest(unittest.TestCase):
    CASES = [
        # tray host, state after closing
        (False, "Iconic"),
        (True, "Withdrawn"),
    ]

    def test_closing_the_main_window_keeps_a_way_back(self):
        for tray, closed_state in self.CASES:
            with self.subTest(tray=tray), DesktopSession(BINARY, tray=tray) as session:
                turn_off_close_to_taskbar(session)
                app = session.launch()
                window = session.main_window()
                if tray:
                    session.tray_icon_centre()  # docked, so Qt knows the tray is there
                session.close_by_keyboard(window, lambda: wm_state(session, window) == closed_state,
                                          what=f"{closed_state} main window")
                self.assertIsNone(app.poll(), "closing must not end the program")

                # The way back: the tray icon, or the taskbar (here, a second launch).
                if tray:
                    session.run(["xdotool", "mousemove", *map(str, session.tray_icon_centre()),
                                 "click", "1"])
                else:
                    self.assertEqual(session.launch().wait(10), 0)
                wait_for(lambda: wm_state(session, window) == "Normal", what="main window back")


class NoNotificationServiceTest(unittest.TestCase):
    def test_the_bell_rings_in_the_app_without_a_notification_service(self):
        with DesktopSession(BINARY, bus=False) as session:
            migrate_once(session)
            seed_running_block(session.database, minutes=10, left_ms=5_000)
            app = session.launch()
            window = main_window(session)
            wait_for(lambda: window_title(session, window) == f"✓ {PROJECT} · Gladwhirl",
                     timeout=30, what="bell in the main window's title")
            self.assertIsNone(app.poll(), session.output(app))


if __name__ == "__main__":
    unittest.main()

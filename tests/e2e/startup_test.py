"""The real binary on a private X desktop: first start, second launch, closing, quitting, and a
database file that is not a database."""
import hashlib
import os
import shutil
import sqlite3
import sys
import time
import unittest

from desktop_session import DesktopSession, wait_for
from running_block import migrated

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"


def migrations(session):
    try:
        return session.query("SELECT version, name FROM schema_migrations ORDER BY version")
    except Exception:
        return []


class StartupTest(unittest.TestCase):
    def test_first_start_creates_the_database_with_every_migration(self):
        expected = [(1, "initial_schema"), (2, "sessions_and_one_off_tasks"),
                    (3, "history_indexes")]
        with DesktopSession(BINARY) as session:
            app = session.launch()
            wait_for(lambda: migrated(session), what="migrated database")
            self.assertEqual(migrations(session), expected)
            session.main_window()
            self.assertIsNone(app.poll())

    def test_second_launch_hands_over_and_brings_the_hidden_main_window_back(self):
        with DesktopSession(BINARY) as session:
            first = session.launch()
            window = session.main_window()
            session.close_by_keyboard(
                window, lambda: not session.window_ids("^Gladwhirl$", visible_only=True),
                what="main window hidden by close")
            self.assertIsNone(first.poll(), "closing the main window must not end the program")

            second = session.launch()
            self.assertEqual(second.wait(10), 0)
            session.main_window()
            self.assertIsNone(first.poll())

    def test_simultaneous_launches_leave_one_running_instance(self):
        with DesktopSession(BINARY) as session:
            apps = [session.launch() for _ in range(6)]
            wait_for(lambda: sum(app.poll() is None for app in apps) == 1, timeout=20,
                     what="one survivor")
            self.assertTrue(all(app.poll() in (None, 0) for app in apps),
                            [session.output(app) for app in apps])
            session.main_window()

    def test_stale_lock_after_a_crash_is_taken_over(self):
        with DesktopSession(BINARY) as session:
            crashed = session.launch()
            session.main_window()
            crashed.kill()
            crashed.wait()
            app = session.launch()
            session.main_window()
            time.sleep(0.5)
            self.assertIsNone(app.poll(), session.output(app))

    def test_quit_from_the_tray_menu_ends_with_zero(self):
        with DesktopSession(BINARY, tray=True) as session:
            app = session.launch()
            session.main_window()
            session.open_tray_menu()
            session.run(["xdotool", "key", "Up", "Return"])
            self.assertEqual(app.wait(10), 0, session.output(app))

    def test_mini_timer_stays_out_of_the_taskbar_and_the_focus_on_every_show(self):
        with DesktopSession(BINARY, tray=True) as session:
            app = session.launch()
            session.main_window()

            def show_mini_from_tray():
                session.open_tray_menu()
                session.run(["xdotool", "key", "Down", "Down", "Down", "Down", "Return"])
                return wait_for(lambda: session.window_ids("^Gladwhirl timer$", visible_only=True),
                                what="mini timer shown")[0]

            def states(window):
                return session.run(["xprop", "-id", window, "_NET_WM_STATE", "_NET_WM_DESKTOP"]).stdout

            def active():
                return session.run(["xdotool", "getactivewindow"]).stdout.strip()

            for _ in range(2):
                mini = show_mini_from_tray()
                wait_for(lambda: "_NET_WM_STATE_SKIP_TASKBAR" in states(mini), what="skip taskbar")
                self.assertNotEqual(active(), mini, "the mini timer must not take the focus")
                self.assertIn("_NET_WM_STATE_ABOVE", states(mini))
                self.assertIn("4294967295", states(mini), "on all desktops")
                session.close_by_keyboard(
                    mini, lambda: not session.window_ids("^Gladwhirl timer$", visible_only=True),
                    what="mini timer hidden by close")
            self.assertIsNone(app.poll())

    def test_a_file_that_is_not_a_database_shows_the_error_screen_and_stays_unchanged(self):
        with DesktopSession(BINARY) as session:
            os.makedirs(os.path.dirname(session.database))
            content = b"these are my notes, not a database\n" * 40
            with open(session.database, "wb") as f:
                f.write(content)
            app = session.launch()
            session.main_window()
            wait_for(lambda: "file is not a database" in session.output(app), what="error logged")
            time.sleep(0.5)
            self.assertIsNone(app.poll())
            with open(session.database, "rb") as f:
                self.assertEqual(hashlib.sha256(f.read()).digest(), hashlib.sha256(content).digest())

    def test_a_failing_migration_shows_the_error_screen_and_keeps_every_task(self):
        fixture = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures",
                               "gladwhirl-v1.db")
        with DesktopSession(BINARY) as session:
            os.makedirs(os.path.dirname(session.database))
            shutil.copy(fixture, session.database)
            with sqlite3.connect(session.database) as db:
                # Left behind by some earlier mishap: migration 2 cannot create its new table.
                db.execute("CREATE TABLE tasks_v2 (id TEXT)")
            tasks_before = session.query("SELECT * FROM tasks ORDER BY id")
            app = session.launch()
            session.main_window()
            wait_for(lambda: "tasks_v2 already exists" in session.output(app), what="error logged")
            self.assertIsNone(app.poll())
            self.assertEqual(session.query("SELECT * FROM tasks ORDER BY id"), tasks_before)
            self.assertEqual(session.query("SELECT version FROM schema_migrations"), [(1,)])

    def test_an_unwritable_configuration_folder_shows_the_error_screen(self):
        with DesktopSession(BINARY) as session:
            # A file where the folder should be: the folder cannot be created.
            with open(os.path.dirname(session.database), "w") as f:
                f.write("x")
            app = session.launch()
            window = session.main_window()
            wait_for(lambda: "start-up failed" in session.output(app), what="error logged")
            self.assertIsNone(app.poll())

            # Once the folder can be made, Reload starts over and gets through.
            os.remove(os.path.dirname(session.database))
            session.run(["xdotool", "windowactivate", "--sync", window, "key", "space"])
            wait_for(lambda: os.path.exists(session.database) and migrations(session),
                     what="database after Reload")


if __name__ == "__main__":
    unittest.main()

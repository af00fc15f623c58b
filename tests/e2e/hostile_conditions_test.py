"""Actions that cannot write, on a real desktop: the disk full (a file-size limit on the running
app, whose SIGXFSZ is ignored, so a write past the limit fails as it does on a full disk) and the
database held in an exclusive transaction by another process. From a screen, the tray and the
start/pause hotkey, each action fails as a whole: the database's message shows (in the shell's
failure notice, or a notification while no window shows), what the user typed stays in its
field, no row changes, and the next action once the condition clears goes through."""
import contextlib
import os
import resource
import shutil
import sqlite3
import stat
import sys
import unittest

from accessible_session import MAIN, AccessibleSession, ModuleTemplate
from desktop_session import wait_for
from fake_notifications import BusRecorder
from running_block import (MINUTE_MS, main_window, open_focus, press_button, seed_running_block,
                           window_title)

BINARY = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl")
# After our own argument is gone, so that its module reads no binary of ours.
from desktop_sync_test import (PAUSED_TITLE, RUNNING_TITLE, events_of, failure_notes,  # noqa: E402
                               focus_another_window, stored_timer_status, viewable,
                               wait_for_title)

FAILED = "That didn’t go through, so nothing changed. The database said:"
# What SQLite says when a write finds no room, and when another connection holds the file.
NO_ROOM = "disk I/O error"
LOCKED = "database is locked"
START_TIMEOUT = 30
# Far longer than the app goes on trying a locked file.
LOCK_TIMEOUT = 30

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


def launch_ignoring_xfsz(session):
    """Starts the app as the session does, through a shell that leaves SIGXFSZ ignored: a write
    past the file-size limit then fails with an error, as on a full disk, instead of ending it."""
    wrapper = os.path.join(session.home, "gladwhirl-no-xfsz")
    with open(wrapper, "w") as script:
        script.write(f"#!/bin/sh\ntrap '' XFSZ\nexec '{BINARY}' \"$@\"\n")
    os.chmod(wrapper, stat.S_IRWXU)
    session.binary = wrapper
    return session.launch()


@contextlib.contextmanager
def disk_full(session, app):
    """No file of the app's grows while inside, as on a full disk. Commits append to the log
    beside the database (empty until the first one), so the next commit is what fails."""
    log = session.database + "-wal"
    wait_for(lambda: os.path.exists(log), what="the write-ahead log")
    soft, hard = resource.prlimit(app.pid, resource.RLIMIT_FSIZE)
    resource.prlimit(app.pid, resource.RLIMIT_FSIZE, (os.path.getsize(log), hard))
    try:
        yield NO_ROOM
    finally:
        resource.prlimit(app.pid, resource.RLIMIT_FSIZE, (soft, hard))


@contextlib.contextmanager
def locked(session, app):
    """Another program holds the file's write lock while inside."""
    holder = sqlite3.connect(session.database, isolation_level=None)
    holder.execute("BEGIN EXCLUSIVE")
    try:
        yield LOCKED
    finally:
        holder.execute("COMMIT")
        holder.close()


CONDITIONS = [("a full disk", disk_full), ("a locked database", locked)]


def every_row(session):
    tables = [name for (name,) in session.query(
        "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")]
    return {table: sorted(map(repr, session.query(f'SELECT * FROM "{table}"')))
            for table in tables}


def failure_notice(session, window=None):
    """The shell's failure notice as the user hears it, or None. A window whose title follows a
    running block is found by the title it has now."""
    title = window_title(session, window) if window else MAIN
    return next((e["name"] for e in session.tree(title)
                 if (e.get("name") or "").startswith(FAILED)), None)


def damage_a_page(database):
    """Adds a table that start-up never reads, over several pages, and overwrites its first page
    with garbage; the header stays sound. Returns that page's number."""
    with sqlite3.connect(database) as db:
        db.execute("CREATE TABLE filler (n INTEGER PRIMARY KEY, body TEXT NOT NULL)")
        db.executemany("INSERT INTO filler (body) VALUES (?)", [("x" * 1000,)] * 40)
        (page,), = db.execute("SELECT rootpage FROM sqlite_master WHERE name = 'filler'")
        (size,), = db.execute("PRAGMA page_size")
    db.close()
    with open(database, "r+b") as file:
        file.seek((page - 1) * size)
        file.write(b"\xff" * size)
    return page


def launch(session, running_block=False):
    """The app on a copy of the onboarded template, optionally with a block running."""
    os.makedirs(os.path.dirname(session.database), exist_ok=True)
    shutil.copyfile(TEMPLATE.path, session.database)
    block = seed_running_block(session.database, 25, 20 * MINUTE_MS) if running_block else None
    app = launch_ignoring_xfsz(session)
    session.main_window()
    return app, block


class HostileConditionsTest(unittest.TestCase):
    def assert_still_running(self, session, app):
        self.assertIsNone(app.poll(), session.output(app))

    def test_a_task_typed_on_today_survives_an_add_that_cannot_write(self):
        for condition, hold in CONDITIONS:
            with self.subTest(condition), AccessibleSession(BINARY) as session:
                app, _ = launch(session)
                session.wait_for_name("Today", timeout=START_TIMEOUT)
                title = f"Renew passport ({condition})"
                session.press("Task", role="text")
                session.type_text(title)
                before = every_row(session)

                with hold(session, app) as message:
                    session.press("Add", role="push button")
                    notice = wait_for(lambda: failure_notice(session), timeout=LOCK_TIMEOUT,
                                      what="the failure notice")
                    self.assertEqual(notice, f"{FAILED} {message}")
                    self.assertEqual(every_row(session), before)
                self.assert_still_running(session, app)

                # The field kept the title: Add, pressed again without typing, adds it.
                session.press("Add", role="push button")
                wait_for(lambda: session.query("SELECT 1 FROM tasks WHERE title = ?", (title,)),
                         what="the task stored")
                self.assertEqual(len(session.query("SELECT 1 FROM tasks")),
                                 len(before["tasks"]) + 1)
                self.assert_still_running(session, app)

    def test_a_full_disk_fails_the_hotkey_and_the_tray_press_as_a_whole(self):
        with AccessibleSession(BINARY, tray=True) as session:
            bus = BusRecorder(session)
            app, block = launch(session, running_block=True)
            window = main_window(session)
            wait_for_title(session, window, RUNNING_TITLE, START_TIMEOUT)
            before = every_row(session)

            with disk_full(session, app) as message:
                # Our window shows beneath another one: the shell's notice tells it.
                focus_another_window(session)
                session.run(["xdotool", "key", "ctrl+shift+p"])
                self.assertEqual(wait_for(lambda: failure_notice(session, window),
                                          what="hotkey failure"),
                                 f"{FAILED} {message}")
                # No window of ours shows: a notification tells it.
                session.close_by_keyboard(window, lambda: not viewable(session, window),
                                          what="main window closed")
                session.open_tray_menu()
                session.run(["xdotool", "key", "Down", "Down", "Return"])  # Show, Start / pause
                (_, _, body), = wait_for(lambda: failure_notes(bus), what="tray failure")
                self.assertTrue(body.endswith(message), body)
                self.assertEqual(every_row(session), before)
            self.assert_still_running(session, app)
            self.assertEqual(stored_timer_status(session, block), "running")

            session.open_tray_menu()
            session.run(["xdotool", "key", "Down", "Down", "Return"])
            wait_for(lambda: events_of(session, "block_paused", block), what="block_paused row")
            wait_for_title(session, window, PAUSED_TITLE)
            session.run(["xdotool", "key", "ctrl+shift+p"])
            wait_for(lambda: events_of(session, "block_resumed", block),
                     what="block_resumed row")
            self.assertEqual(stored_timer_status(session, block), "running")
            self.assertEqual(len(failure_notes(bus)), 1)
            self.assert_still_running(session, app)

    def test_a_pause_on_a_locked_file_leaves_the_window_answering(self):
        """Pause while another program holds the file: the window goes on answering (another
        screen opens, the block's screen comes back), the pause fails as a whole with the
        database's message, and a pause whose lock is freed while it waits goes through once."""
        with AccessibleSession(BINARY) as session:
            app, block = launch(session, running_block=True)
            window = main_window(session)
            wait_for_title(session, window, RUNNING_TITLE, START_TIMEOUT)

            def current(name):
                found = session.find(name, "push button", window_title(session, window))
                return bool(found and "selected" in found["states"])

            open_focus(session, window)
            before = every_row(session)

            with locked(session, app) as message:
                press_button(session, window, "Pause")
                press_button(session, window, "Today")
                wait_for(lambda: current("Today"), what="Today opened while the file is held")
                open_focus(session, window)
                notice = wait_for(lambda: failure_notice(session, window), timeout=LOCK_TIMEOUT,
                                  what="the failure notice")
                self.assertEqual(notice, f"{FAILED} {message}")
                self.assertEqual(every_row(session), before)
            self.assertEqual(stored_timer_status(session, block), "running")
            self.assert_still_running(session, app)

            # Freed while the press may still wait for it: it goes through, once.
            with locked(session, app):
                press_button(session, window, "Pause")
            wait_for(lambda: events_of(session, "block_paused", block), what="block_paused row")
            wait_for_title(session, window, PAUSED_TITLE)
            self.assertEqual(len(events_of(session, "block_paused", block)), 1)
            self.assertEqual(stored_timer_status(session, block), "paused")
            self.assert_still_running(session, app)

    def refused_at_start(self, session, change):
        """Starts on a copy of the template that `change(path)` altered; the error screen must
        show and the file stay byte for byte as it was. Returns the app's log."""
        os.makedirs(os.path.dirname(session.database))
        shutil.copyfile(TEMPLATE.path, session.database)
        change(session.database)
        with open(session.database, "rb") as file:
            before = file.read()

        app = session.launch()
        session.wait_for_name("Something tripped over its own feet", role="alert",
                              timeout=START_TIMEOUT)
        # The details box is not read out; the log carries the same text.
        output = session.output(app)
        with open(session.database, "rb") as file:
            self.assertEqual(file.read(), before)
        self.assert_still_running(session, app)
        return output

    def test_a_damaged_page_shows_the_error_screen_and_leaves_the_file_as_it_was(self):
        damaged = []
        with AccessibleSession(BINARY) as session:
            output = self.refused_at_start(session, lambda path: damaged.append(damage_a_page(path)))
            self.assertIn("Part of your data file is damaged", output)
            self.assertIn(f"Page {damaged[0]}:", output)

    def test_a_file_from_a_newer_version_is_named_and_left_as_it_was(self):
        def from_a_newer_version(path):
            with sqlite3.connect(path) as db:
                db.execute("INSERT INTO schema_migrations (version, name, applied_at) "
                           "VALUES (99, 'from_a_newer_version', 0)")
            db.close()

        with AccessibleSession(BINARY) as session:
            output = self.refused_at_start(session, from_a_newer_version)
            self.assertIn("written by a newer version of Gladwhirl", output)
            self.assertIn(session.database, output)

    def test_days_whose_dates_cannot_be_read_leave_the_others_in_history(self):
        with AccessibleSession(BINARY) as session:
            os.makedirs(os.path.dirname(session.database))
            shutil.copyfile(TEMPLATE.path, session.database)
            with sqlite3.connect(session.database) as db:
                for n, date in enumerate(["2024-03-02", "garbage", "", "2026-13-45"]):
                    db.execute("INSERT INTO day_plans (id, created_at, updated_at, date, "
                               "energy_level) VALUES (?, 0, 0, ?, 'medium')", (f"plan-{n}", date))
            db.close()

            app = session.launch()
            session.main_window()
            session.press("Calendar")
            session.press("List view")
            wait_for(lambda: [e for e in session.tree()
                              if (e.get("name") or "").startswith("Sat, Mar 2")],
                     what="the readable day in history")
            output = session.output(app)
            for n in (1, 2, 3):
                self.assertEqual(output.count(f"day plan plan-{n} left out of history"), 1,
                                 output)
            self.assertNotIn("day plan plan-0", output)
            self.assert_still_running(session, app)


if __name__ == "__main__":
    unittest.main()

"""A database with a block already running, for end-to-end runs and benchmarks: the app creates
and migrates the file on a first start, then today's plan gets one work block whose stored timer
is running, as the store leaves it and restores it on the next start."""
import json
import os
import sqlite3
import time
import uuid

from desktop_session import wait_for

MINUTE_MS = 60_000
MIGRATION_COUNT = 3
PROJECT = "Thesis"
PROJECT_COLOUR = "#2A9D8F"


def migrated(session):
    try:
        # Each migration commits on its own, so wait for the last one, not the first.
        return session.query("SELECT count(*) FROM schema_migrations")[0][0] >= MIGRATION_COUNT
    except sqlite3.Error:
        return False


def migrate_once(session, timeout=30):
    """Starts the app until its database is migrated, then ends it."""
    app = session.launch()
    wait_for(lambda: migrated(session), timeout=timeout, what="migrated database")
    app.terminate()
    app.wait(10)


def seed_plan(db, now, session_started_at=None):
    """Today's plan on one project: (project id, plan id)."""
    project, plan = str(uuid.uuid4()), str(uuid.uuid4())
    db.execute("INSERT INTO projects (id, created_at, updated_at, name, colour, icon) "
               "VALUES (?, ?, ?, ?, ?, ?)", (project, now, now, PROJECT, PROJECT_COLOUR, "📚"))
    db.execute("INSERT INTO day_plans (id, created_at, updated_at, date, energy_level, "
               "focus_project_ids, session_started_at) VALUES (?, ?, ?, ?, 'medium', ?, ?)",
               (plan, now, now, time.strftime("%Y-%m-%d"), json.dumps([project]),
                session_started_at))
    return project, plan


def seed_running_block(database, minutes, left_ms):
    """Today's plan with one work block on a project, running with `left_ms` until its bell.
    Returns the block's id."""
    now = int(time.time() * 1000)
    block = str(uuid.uuid4())
    started = now - minutes * MINUTE_MS + left_ms
    timer = {"blockId": block, "kind": "work", "status": "running", "startedAt": started,
             "plannedMs": minutes * MINUTE_MS, "extendedMs": 0, "extensions": 0,
             "pausedAt": None, "pausedTotalMs": 0, "endedAt": None, "endReason": None}
    os.makedirs(os.path.dirname(database), exist_ok=True)
    with sqlite3.connect(database) as db:
        project, plan = seed_plan(db, now)
        db.execute("INSERT INTO blocks (id, created_at, updated_at, day_plan_id, kind, project_id,"
                   " planned_start, planned_minutes, status, actual_start, timer) "
                   "VALUES (?, ?, ?, ?, 'work', ?, ?, ?, 'active', ?, ?)",
                   (block, now, now, plan, project, started, minutes, started, json.dumps(timer)))
    db.close()
    return block


def seed_planned_block(database, minutes):
    """Today's plan in a session begun just now, its one work block not started yet: the next
    start starts it. Returns the block's id."""
    now = int(time.time() * 1000)
    block = str(uuid.uuid4())
    with sqlite3.connect(database) as db:
        project, plan = seed_plan(db, now, session_started_at=now)
        db.execute("INSERT INTO blocks (id, created_at, updated_at, day_plan_id, kind, project_id,"
                   " planned_start, planned_minutes, status, sort_order) "
                   "VALUES (?, ?, ?, ?, 'work', ?, ?, ?, 'planned', 0)",
                   (block, now, now, plan, project, now, minutes))
    db.close()
    return block


def main_window(session, timeout=30):
    """The main window, whatever its title says (the tray icon and floating windows are small)."""
    def find():
        for window in session.window_ids("app.gladwhirl.desktop", by="--class"):
            if session.geometry(window).get("HEIGHT", 0) >= 500:
                return window
        return None
    return wait_for(find, timeout=timeout, what="main window")


def window_title(session, window):
    return session.run(["xdotool", "getwindowname", window]).stdout.rstrip("\n")


def press_button(session, window, name):
    """Presses a button of the main window, whose title follows the running block."""
    wait_for(lambda: session.find(name, "push button", window_title(session, window)),
             what=f"'{name}'")
    session.press(name, "push button", window=window_title(session, window))


def open_focus(session, window):
    """The Focus screen, through the running block's pill, as a user would."""
    def pill():
        return next((e["name"] for e in session.tree(window_title(session, window))
                     if e["role"] == "push button"
                     and (e.get("name") or "").startswith(PROJECT + ", ")), None)
    press_button(session, window, wait_for(pill, what="the running block's pill"))
    wait_for(lambda: session.find("Pause", "push button", window_title(session, window)),
             what="the Focus screen")

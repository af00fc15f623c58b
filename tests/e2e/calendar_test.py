"""The calendar, a day's wins and closing the day on five years of history, as a user meets
them: the calendar steps back a year month by month, a square opens that day's wins, and closing
the day with a project and a first step records it and greets the user on Today."""
import datetime
import os
import sqlite3
import subprocess
import sys
import time
import unittest

from accessible_session import ModuleTemplate, OnTodayTest
from desktop_session import wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"
SEEDER = os.path.join(os.path.dirname(os.path.abspath(BINARY)), "bench", "five_year_seed")
DAY_MS = 86_400_000

TEMPLATE = ModuleTemplate(BINARY)


def long_date(day):
    return f"{day:%A}, {day:%B} {day.day}"


def month_title(day):
    return f"{day:%B %Y}"


def shift_history(path, days):
    """Moves every dated row `days` later, so the history ends yesterday whatever today is."""
    with sqlite3.connect(path) as db:
        for table in ("day_plans", "blocks", "habit_logs", "tasks", "events", "parking_items"):
            columns = {row[1] for row in db.execute(f"PRAGMA table_info({table})")}
            for column in ("created_at", "updated_at", "planned_start", "actual_start",
                           "actual_end", "done_at", "timestamp"):
                if column in columns:
                    db.execute(f"UPDATE {table} SET {column} = {column} + ? "
                               f"WHERE {column} IS NOT NULL", (days * DAY_MS,))
            if "date" in columns:
                # Through a prefix, so that no moved date meets a not-yet-moved one.
                db.execute(f"UPDATE {table} SET date = '~' || date")
                db.execute(f"UPDATE {table} SET date = date(substr(date, 2), ?)",
                           (f"{days:+d} days",))
    db.close()


def setUpModule():
    TEMPLATE.make()
    onboarded = TEMPLATE.path
    folder = os.path.dirname(onboarded)
    seeded = os.path.join(folder, "five-years.db")
    started = time.monotonic()
    # The generator's history stops the day before its "today"; moved one day further, today
    # has a plan and finished work, as at the end of a working day.
    its_today = subprocess.run([SEEDER, seeded], check=True, capture_output=True,
                               text=True).stdout.strip()
    shift_history(seeded,
                  (datetime.date.today() - datetime.date.fromisoformat(its_today)).days + 1)
    with sqlite3.connect(seeded) as db:
        db.execute("ATTACH ? AS onboarded", (onboarded,))
        db.execute("INSERT OR REPLACE INTO settings SELECT * FROM onboarded.settings "
                   "WHERE key = 'onboardingDone'")
        # The working day is over whenever the test runs, so Today offers the close of the day.
        db.execute("INSERT OR REPLACE INTO settings (id, created_at, updated_at, key, value) "
                   "VALUES ('work-end', 0, 0, 'workEnd', '\"00:00\"')")
        # Hundreds of open thoughts would push tomorrow's projects far below the fold.
        db.execute("UPDATE parking_items SET status = 'dismissed'")
        db.commit()
        db.execute("DETACH onboarded")
    db.close()
    print(f"five-year database seeded in {time.monotonic() - started:.1f} s", file=sys.stderr)
    TEMPLATE.path = seeded


tearDownModule = TEMPLATE.remove


class CalendarTest(OnTodayTest):
    template = TEMPLATE

    def square(self, day):
        """The full name of a day's square, once its figures are in."""
        prefix = long_date(day) + ", "
        found = wait_for(lambda: [e["name"] for e in self.session.tree()
                                  if (e.get("name") or "").startswith(prefix)
                                  and e["name"].endswith(("focus", "kept", "done"))],
                         what=f"the square of {day}")
        return found[0]

    def test_step_back_a_year_then_open_a_day(self):
        self.session.press("Calendar")
        shown = datetime.date.today().replace(day=15)
        self.session.wait_for_name(month_title(shown), role="heading")
        for _ in range(12):
            shown = (shown.replace(day=1) - datetime.timedelta(days=1)).replace(day=15)
            started = time.monotonic()
            self.session.press("Previous month", role="push button")
            self.session.wait_for_name(month_title(shown), role="heading")
            name = self.square(shown)
            print(f"{month_title(shown)}: {time.monotonic() - started:.2f} s", file=sys.stderr)
        self.assertIn("focus", name)

        self.session.press(name)
        self.session.wait_for_name(f"Wins for {long_date(shown)}", role="heading")
        wait_for(lambda: [e for e in self.session.tree()
                          if (e.get("name") or "").startswith("You finished")],
                 what="the day's wins")
        self.assertIsNone(self.app.poll(), self.session.output(self.app))

    def test_close_the_day_with_a_project_and_a_first_step(self):
        self.session.press("Calendar")
        self.session.press(self.today_square())
        self.session.wait_for_name("Today's wins", role="heading")
        self.session.press("Close the day", role="push button")
        self.session.press("Project 3", role="radio button")
        (project,), = self.session.query("SELECT id FROM projects WHERE name = 'Project 3'")
        self.session.press("The first small step", role="text")
        self.session.keys("ctrl+a")
        self.session.type_text("Sketch the results table")
        # The seeded years hold days closed before: only a row written after this counts.
        (last,), = self.session.query("SELECT coalesce(max(rowid), 0) FROM events")
        self.session.keys("ctrl+Return")

        (payload,), = wait_for(lambda: self.session.query(
            "SELECT payload FROM events WHERE type = 'day_closed' AND rowid > ?", (last,)),
            what="the day_closed event")
        self.assertIn(project, payload)
        self.assertEqual(self.session.query("SELECT next_step FROM projects WHERE id = ?",
                                            (project,)), [("Sketch the results table",)])
        self.session.wait_for_name("Day closed. See you tomorrow.")

    def today_square(self):
        prefix = long_date(datetime.date.today())
        found = wait_for(lambda: [e["name"] for e in self.session.tree()
                                  if (e.get("name") or "").startswith(prefix)],
                         what="today's square")
        return found[0]


if __name__ == "__main__":
    unittest.main()

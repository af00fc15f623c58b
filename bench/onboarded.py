"""The welcome tour marked finished in a database file, so the app opens on Today."""
import sqlite3
import time
import uuid


def finish_tour(path):
    now = int(time.time() * 1000)
    with sqlite3.connect(path) as db:
        db.execute("INSERT INTO settings (id, created_at, updated_at, deleted_at, key, value) "
                   "VALUES (?, ?, ?, NULL, 'onboardingDone', 'true') "
                   "ON CONFLICT(key) DO UPDATE SET value = 'true', updated_at = excluded.updated_at",
                   (str(uuid.uuid4()), now, now))
    db.close()

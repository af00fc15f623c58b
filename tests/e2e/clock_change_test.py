"""The wall clock moved under a running block, on the real binary: its clock is faked (only the
wall clock; the clocks of real time are left alone) and moved while the app runs. Set back an
hour, the block keeps counting down from where it was and a pause stores the seconds it lasted;
set forward two hours, nobody is asked where they were."""
import json
import os
import shutil
import sys
import time
import unittest

from accessible_session import AccessibleSession, ModuleTemplate
from desktop_session import wait_for
from running_block import (MINUTE_MS, main_window, open_focus, press_button, seed_running_block,
                           window_title)

BINARY = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl")
# After our own argument is gone, so that its module reads no binary of ours.
from desktop_sync_test import PAUSED_TITLE, RUNNING_TITLE, wait_for_title  # noqa: E402

FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"
HOUR_MS = 60 * MINUTE_MS
START_TIMEOUT = 30

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


class FakedClock:
    """The app's wall clock, read from a file the test rewrites; its clocks of real time
    (monotonic, boot time) stay true."""

    def __init__(self, session):
        self.path = os.path.join(session.home, "faketime")
        self.set("+0")
        self.env = {"LD_PRELOAD": FAKETIME, "FAKETIME_TIMESTAMP_FILE": self.path,
                    "FAKETIME_NO_CACHE": "1", "FAKETIME_DONT_FAKE_MONOTONIC": "1"}

    def set(self, offset):
        with open(self.path + ".new", "w") as file:
            file.write(offset + "\n")
        os.replace(self.path + ".new", self.path)


def launch_faked(session, clock):
    own = session.env
    session.env = dict(own, **clock.env)
    try:
        return session.launch()
    finally:
        session.env = own


@unittest.skipUnless(os.path.exists(FAKETIME), "libfaketime is not installed")
class ClockChangeTest(unittest.TestCase):
    def test_a_moved_wall_clock_leaves_the_block_counting_real_time(self):
        with AccessibleSession(BINARY) as session:
            os.makedirs(os.path.dirname(session.database), exist_ok=True)
            shutil.copyfile(TEMPLATE.path, session.database)
            block = seed_running_block(session.database, 25, 20 * MINUTE_MS)
            clock = FakedClock(session)
            app = launch_faked(session, clock)
            window = main_window(session)
            wait_for_title(session, window, RUNNING_TITLE, START_TIMEOUT)

            def timer():
                (text,), = session.query("SELECT timer FROM blocks WHERE id = ?", (block,))
                return json.loads(text)

            def minutes_left():
                match = RUNNING_TITLE.match(window_title(session, window))
                return int(match.group(1)) if match else None

            seeded = timer()["startedAt"]

            clock.set("-1h")
            wait_for(lambda: timer()["startedAt"] <= seeded - HOUR_MS + MINUTE_MS,
                     what="the block's start moved back with the clock")
            # Still about 20 minutes to go, counting down, not an hour more.
            wait_for(lambda: minutes_left() in (19, 20), what="the title still counting down")
            self.assertEqual(timer()["status"], "running")

            open_focus(session, window)
            press_button(session, window, "Pause")
            wait_for_title(session, window, PAUSED_TITLE)
            paused_at = time.monotonic()
            wait_for(lambda: time.monotonic() - paused_at > 2, what="two seconds of pause")
            press_button(session, window, "Resume")
            wait_for(lambda: timer()["status"] == "running", what="the block running again")
            paused = timer()["pausedTotalMs"]
            self.assertGreaterEqual(paused, 1000)
            self.assertLess(paused, MINUTE_MS)

            before = timer()["startedAt"]
            clock.set("+1h")
            wait_for(lambda: timer()["startedAt"] >= before + 2 * HOUR_MS - MINUTE_MS,
                     what="the block's start moved forward with the clock")
            wait_for(lambda: minutes_left() in (19, 20), what="the title still counting down")
            self.assertIsNone(
                session.find("Welcome back!", "dialog", window_title(session, window)))
            self.assertEqual(timer()["pausedTotalMs"], paused)
            self.assertIsNone(app.poll(), session.output(app))


if __name__ == "__main__":
    unittest.main()

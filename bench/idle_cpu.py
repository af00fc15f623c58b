#!/usr/bin/env python3
"""CPU use of Gladwhirl while a block runs and every window is closed: the state the app spends
most of a working day in; or with the main window open on Today, Focus or the calendar.

A private desktop (Xvfb, window manager, tray host, session bus) runs the app on a database with
the welcome tour finished and a long block running; the main window is closed to the tray or
shows the chosen screen. After a settling pause the script reads utime + stime of the process and
of each thread from /proc over the measuring window, and prints the total as percent of one core,
with each thread's share and its wake-ups per second (voluntary context switches), and the frames
the scene graph rendered per second (from Qt's render-loop timing log).

usage: idle_cpu.py <gladwhirl> [--seconds N] [--settle N] [--state hidden|today|focus|calendar]
                   [--renderer software|opengl]
"""
import argparse
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from desktop_session import DesktopSession, finish_tour, wait_for  # noqa: E402
from running_block import MINUTE_MS, main_window, migrate_once, seed_running_block  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
# Each frame the scene graph renders, from the software, basic and threaded render loops alike.
FRAME = re.compile(r"[Ff]rame rendered (with '\w+' renderloop )?in \d+ ?ms")
# The screens reached by Ctrl+digit from the navigation; Focus through the running block's pill.
NAV_KEYS = {"today": "ctrl+1", "calendar": "ctrl+6"}
# The pill's centre in the main window (1100 × 760): the foot of the sidebar.
PILL_OFFSET = (120, 653)


def cpu_ticks(stat_path):
    """utime + stime from a /proc stat file (fields 14 and 15; the name may hold blanks)."""
    with open(stat_path) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def wakeups(status_path):
    with open(status_path) as f:
        for line in f:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    return 0


def sample(pid):
    """(process ticks, {tid: (name, ticks, voluntary switches)})."""
    threads = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        base = f"/proc/{pid}/task/{tid}"
        try:
            with open(f"{base}/comm") as f:
                name = f.read().strip()
            threads[tid] = (name, cpu_ticks(f"{base}/stat"), wakeups(f"{base}/status"))
        except FileNotFoundError:
            continue  # ended while we looked
    return cpu_ticks(f"/proc/{pid}/stat"), threads


def frames(app):
    app.log.flush()
    with open(app.log.name, errors="replace") as log:
        return len(FRAME.findall(log.read()))


def measure(pid, seconds, app):
    wall0, (total0, threads0), frames0 = time.monotonic(), sample(pid), frames(app)
    time.sleep(seconds)
    wall1, (total1, threads1), frames1 = time.monotonic(), sample(pid), frames(app)
    elapsed = wall1 - wall0
    rows = []
    for tid, (name, ticks, switches) in threads1.items():
        _, ticks0, switches0 = threads0.get(tid, (name, 0, 0))
        rows.append((name, tid, (ticks - ticks0) / TICKS / elapsed * 100,
                     (switches - switches0) / elapsed))
    rows.sort(key=lambda row: (-row[2], -row[3]))
    return (total1 - total0) / TICKS / elapsed * 100, elapsed, rows, \
        (frames1 - frames0) / elapsed


def show_state(session, window, state):
    """Puts the main window in `state`; returns what the report calls it."""
    if state == "hidden":
        session.run(["xdotool", "windowactivate", "--sync", window, "key", "alt+F4"])
        wait_for(lambda: "IsViewable" not in session.run(["xwininfo", "-id", window]).stdout,
                 what="main window closed")
        return "windows closed"
    session.run(["xdotool", "windowactivate", "--sync", window])
    if state == "focus":
        geometry = session.geometry(window)
        session.run(["xdotool", "mousemove", "--window", window, str(PILL_OFFSET[0]),
                     str(PILL_OFFSET[1]), "click", "1", "mousemove", str(geometry["X"] + 5),
                     str(geometry["Y"] + geometry["HEIGHT"] - 5)])
    else:
        session.run(["xdotool", "key", "--clearmodifiers", NAV_KEYS[state]])
    return f"main window on {state}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--settle", type=float, default=5.0)
    parser.add_argument("--state", choices=["hidden", "today", "focus", "calendar"],
                        default="hidden")
    parser.add_argument("--renderer", choices=["software", "opengl"], default="opengl")
    parser.add_argument("--screenshot", help="a picture of the desktop before measuring")
    args = parser.parse_args()

    with DesktopSession(os.path.abspath(args.binary), tray=True) as session:
        session.env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop.debug=true"
        if args.renderer == "software":
            session.env["QT_QUICK_BACKEND"] = "software"
        migrate_once(session)
        finish_tour(session.database)
        # Long enough that no phase changes while measuring.
        seed_running_block(session.database, minutes=90, left_ms=60 * MINUTE_MS)
        app = session.launch()
        window = main_window(session)
        wait_for(lambda: "·" in session.run(["xdotool", "getwindowname", window]).stdout,
                 timeout=30, what="running block in the title")
        shown = show_state(session, window, args.state)
        time.sleep(args.settle)
        if args.screenshot:
            session.screenshot(args.screenshot)

        percent, elapsed, rows, fps = measure(app.pid, args.seconds, app)
        if app.poll() is not None:
            raise SystemExit("the app ended while measuring:\n" + session.output(app))

    print(f"Gladwhirl, block running, {shown} ({args.renderer}): {percent:.2f} % of one core, "
          f"{fps:.2f} frames/s over {elapsed:.1f} s")
    print(f"{'thread':<18}{'tid':>8}{'cpu %':>9}{'wake-ups/s':>12}")
    for name, tid, share, rate in rows:
        print(f"{name:<18}{tid:>8}{share:>9.2f}{rate:>12.1f}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Start-up time and memory of Gladwhirl against an empty Qt Quick window with the same renderer.

Each program is launched N times under a private Xvfb. First frame: milliseconds from launch to
the program's "first frame at <N> ms" line (CLOCK_MONOTONIC). Memory: resident set summed over
the process tree, read a few seconds after launch. Medians are printed with the ratios.

Gladwhirl starts on a database whose welcome tour is finished, so its ready frame is Today: a
fresh migrated one, or a copy of `--database` (e.g. the five-year file of five_year_seed).
`--floor` adds floor_window to the same runs: the parts Gladwhirl is built from (Widgets for the
tray, Controls, SQLite, its fonts) without any of its own code, so the ratios can be read against
what those parts alone cost.

usage: startup.py <gladwhirl> <minimal_window> [--runs N] [--renderer software|opengl|both]
                  [--database FILE] [--floor FLOOR_WINDOW]
"""
import argparse
import os
import re
import select
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from desktop_session import finish_tour, start_xvfb, stop_process, wait_for  # noqa: E402
from running_block import MIGRATION_COUNT  # noqa: E402

FIRST_FRAME = re.compile(rb"first frame at (\d+) ms")
# Gladwhirl only: its first frame once start-up has finished and the application shows.
READY_FRAME = re.compile(rb"ready frame at (\d+) ms")
SETTLE_SECONDS = 3.0
TIMEOUT_SECONDS = 30.0
RENDERERS = {"software": {"QT_QUICK_BACKEND": "software"}, "opengl": {}}


def now_ms():
    return time.clock_gettime(time.CLOCK_MONOTONIC) * 1000


def tree_rss_kib(pid):
    """Resident memory of a process and all its descendants, in KiB."""
    total, pending = 0, [pid]
    while pending:
        current = pending.pop()
        try:
            with open(f"/proc/{current}/status") as status:
                total += next((int(line.split()[1]) for line in status
                               if line.startswith("VmRSS:")), 0)
            for task in os.listdir(f"/proc/{current}/task"):
                with open(f"/proc/{current}/task/{task}/children") as children:
                    pending.extend(int(child) for child in children.read().split())
        except (FileNotFoundError, ProcessLookupError):
            continue  # exited while we looked
    return total


def read_stderr(proc, deadline, stop=None):
    """Reads the program's stderr until `stop` matches, the deadline passes or it closes."""
    buffered = b""
    while True:
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            return buffered
        ready, _, _ = select.select([proc.stderr], [], [], remaining)
        if not ready:
            continue
        chunk = os.read(proc.stderr.fileno(), 65536)
        if not chunk:
            return buffered
        buffered += chunk
        if stop and stop.search(buffered):
            return buffered


def fresh_home():
    home = tempfile.mkdtemp(prefix="gw-bench-")
    config, runtime = os.path.join(home, "config"), os.path.join(home, "runtime")
    os.makedirs(config)
    os.makedirs(runtime, mode=0o700)
    return home, config, runtime


def database_in(config):
    return os.path.join(config, "app.gladwhirl.desktop", "gladwhirl.db")


def migrated(path):
    try:
        with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
            return db.execute("SELECT count(*) FROM schema_migrations").fetchone()[0] \
                >= MIGRATION_COUNT
    except sqlite3.Error:
        return False


def onboarded_database(gladwhirl, env, source, folder):
    """A database for every run, its welcome tour finished: a copy of `source`, or the one the
    app creates on a first start."""
    path = os.path.join(folder, "gladwhirl.db")
    if source:
        shutil.copyfile(source, path)
    else:
        home, config, runtime = fresh_home()
        try:
            proc = subprocess.Popen([gladwhirl], env=dict(env, XDG_CONFIG_HOME=config,
                                                          XDG_RUNTIME_DIR=runtime),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                wait_for(lambda: migrated(database_in(config)), timeout=TIMEOUT_SECONDS,
                         what="migrated database")
            finally:
                stop_process(proc, grace=5)
            with sqlite3.connect(database_in(config)) as db, sqlite3.connect(path) as copy:
                db.backup(copy)
        finally:
            shutil.rmtree(home, ignore_errors=True)
    finish_tour(path)
    return path


def measure_once(binary, env, database=None):
    home, config, runtime = fresh_home()
    if database:
        os.makedirs(os.path.dirname(database_in(config)))
        shutil.copyfile(database, database_in(config))
    run_env = dict(env, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime)
    launched = now_ms()
    proc = subprocess.Popen([binary], env=run_env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    try:
        first = read_stderr(proc, time.monotonic() + TIMEOUT_SECONDS, FIRST_FRAME)
        match = FIRST_FRAME.search(first)
        if not match:
            raise RuntimeError(f"{binary} drew no frame (exit code {proc.poll()})")
        # Keep draining stderr so a chatty program never blocks on a full pipe.
        rest = read_stderr(proc, time.monotonic() + SETTLE_SECONDS - (now_ms() - launched) / 1000)
        if proc.poll() is not None:
            raise RuntimeError(f"{binary} ended early (exit code {proc.returncode})")
        ready = READY_FRAME.search(first + rest)
        ready_ms = int(ready.group(1)) - launched if ready else float("nan")
        return int(match.group(1)) - launched, ready_ms, tree_rss_kib(proc.pid) / 1024
    finally:
        stop_process(proc, grace=5)
        proc.stderr.close()
        shutil.rmtree(home, ignore_errors=True)


def measure(binaries, env, runs, databases):
    """Median (first frame ms, ready frame ms, resident MiB) per binary. Runs alternate between
    the binaries, so a change in machine load over the minutes of a run touches both alike."""
    samples = {binary: [] for binary in binaries}
    for _ in range(runs):
        for binary, database in zip(binaries, databases):
            samples[binary].append(measure_once(binary, env, database))
    return [tuple(statistics.median(column) for column in zip(*samples[binary]))
            for binary in binaries]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("gladwhirl")
    parser.add_argument("minimal_window")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--renderer", choices=["software", "opengl", "both"], default="both")
    parser.add_argument("--database", help="start Gladwhirl on a copy of this file")
    parser.add_argument("--floor", help="also measure this floor_window")
    args = parser.parse_args()
    if args.runs < 1:
        parser.error("--runs must be at least 1")

    xvfb, display = start_xvfb()
    seeds = tempfile.mkdtemp(prefix="gw-bench-seed-")
    try:
        base = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                    DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent",
                    QT_LOGGING_RULES="gladwhirl.startup.frame.debug=true")
        base.pop("WAYLAND_DISPLAY", None)
        base.pop("QT_QUICK_BACKEND", None)
        renderers = ["software", "opengl"] if args.renderer == "both" else [args.renderer]
        database = onboarded_database(args.gladwhirl, base, args.database, seeds)
        print(f"median of {args.runs} runs, Xvfb {display}")
        print(f"{'renderer':<10}{'program':<16}{'first frame':>14}{'ready':>10}{'resident':>12}"
              "  ratios to the empty window")
        for renderer in renderers:
            env = dict(base, **RENDERERS[renderer])
            programs = [("gladwhirl", args.gladwhirl, database)]
            if args.floor:
                programs.append(("floor", args.floor, None))
            programs.append(("minimal window", args.minimal_window, None))
            results = measure([binary for _, binary, _ in programs], env, args.runs,
                              [database for _, _, database in programs])
            min_ms, _, min_mib = results[-1]
            for index, ((name, _, _), (ms, ready_ms, mib)) in enumerate(zip(programs, results)):
                label = renderer if index == 0 else ""
                ready = f"{ready_ms:>7.0f} ms" if ready_ms == ready_ms else f"{'':>10}"
                last = index == len(programs) - 1
                ratios = "" if last else f"{ms / min_ms:>6.2f}x {mib / min_mib:>5.2f}x"
                row = f"{label:<10}{name:<16}{ms:>11.0f} ms{ready}{mib:>8.1f} MiB  {ratios}"
                print(row.rstrip())
    except RuntimeError as error:
        print(f"startup.py: {error}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(seeds, ignore_errors=True)
        xvfb.terminate()
        xvfb.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())

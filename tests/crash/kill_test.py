"""Kills the store's worker with SIGKILL at random moments and checks the file it leaves: SQLite
finds it sound, the rows keep their invariants, and it holds exactly what the acknowledged
actions wrote, plus the action in flight whole or not at all. The application's own start then
opens it. Usage: kill_test.py <kill_worker> [--kills N] [--seed S]"""
import argparse
import os
import random
import signal
import subprocess
import sys
import tempfile
import time


def start(worker, *args):
    return subprocess.Popen([worker, *args], stdout=subprocess.PIPE, text=True, bufsize=1)


def acknowledged(lines):
    """(number, digest or None) of every "ack" line."""
    acks = []
    for line in lines:
        parts = line.split()
        if len(parts) >= 2 and parts[0] == "ack":
            acks.append((int(parts[1]), parts[2] if len(parts) > 2 else None))
    return acks


def killed_run(worker, path, seed, rng):
    """Runs the mix until a random moment after it is ready; the last acknowledged action."""
    child = start(worker, "run", path, str(seed), "100000")
    first = child.stdout.readline()
    if not first.startswith("ack 0"):
        child.kill()
        raise AssertionError(f"worker did not start: {first!r}")
    time.sleep(rng.uniform(0, 0.25))
    child.send_signal(signal.SIGKILL)
    rest = child.stdout.read()
    child.wait()
    acks = acknowledged(rest.splitlines())
    return acks[-1][0] if acks else 0


def digests_of(worker, path, seed, last):
    """The digests after action `last` and the one after it, from a run without a kill."""
    done = subprocess.run([worker, "run", path, str(seed), str(last + 1), str(last)],
                          capture_output=True, text=True, check=True)
    return {n: digest for n, digest in acknowledged(done.stdout.splitlines()) if digest}


def check(worker, path):
    done = subprocess.run([worker, "check", path], capture_output=True, text=True)
    line = done.stdout.strip().splitlines()[-1] if done.stdout.strip() else done.stderr
    return done.returncode == 0 and line.startswith("digest "), line


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("worker")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=20261215)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    failures = []
    in_flight_committed = 0
    actions = 0
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="gw-kill-") as folder:
        for round_number in range(args.kills):
            seed = args.seed + round_number
            path = os.path.join(folder, f"killed-{round_number}.db")
            last = killed_run(args.worker, path, seed, rng)
            actions += last
            sound, line = check(args.worker, path)
            if not sound:
                failures.append(f"round {round_number} (seed {seed}): {line}")
                continue
            reference = os.path.join(folder, f"reference-{round_number}.db")
            expected = digests_of(args.worker, reference, seed, last)
            found = line.split()[1]
            if found == expected.get(last + 1):
                in_flight_committed += 1
            elif found != expected.get(last):
                failures.append(f"round {round_number} (seed {seed}): after {last} acknowledged "
                                "actions the file matches neither them nor the next one")
            for name in os.listdir(folder):
                os.remove(os.path.join(folder, name))

    print(f"kills survived: {args.kills - len(failures)} of {args.kills}; "
          f"acknowledged actions: {actions}; in-flight actions found committed: "
          f"{in_flight_committed}; files failing: {len(failures)}; "
          f"{time.monotonic() - started:.0f} s")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

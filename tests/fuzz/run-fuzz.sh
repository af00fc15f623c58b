#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time, starting from its seeds.
# Usage: run-fuzz.sh TARGET SECONDS SEED_FOLDER WORK_FOLDER
# Exits non-zero when the fuzzer finds a crash, a leak or a broken promise; the input that did
# it lands in WORK_FOLDER as crash-*, and `TARGET WORK_FOLDER/crash-…` replays it.
set -euo pipefail

target="$1"
seconds="$2"
seeds="$3"
work="$4"
# The corpus grows in the build folder across runs, so each run starts where the last one ended.
mkdir -p "$work/corpus"

ASAN_OPTIONS=detect_leaks=1 "$target" -max_total_time="$seconds" -max_len=4096 \
    -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$work/" \
    "$work/corpus" "$seeds"

#!/usr/bin/env bash
# Builds the rules fuzz target with libFuzzer and runs it for a bounded time.
# Usage: run-fuzz.sh [seconds=20] [work folder=a fresh temporary one]
# Exits non-zero when the build fails or the fuzzer finds a crash (inputs land in the folder).
set -euo pipefail

seconds="${1:-20}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
work="${2:-$(mktemp -d)}"
mkdir -p "$work/corpus"

# Only the rules the target exercises, so it builds whatever state the rest of the core is in.
sources=(dates settings feature_flags timer timer_json session_length)
files=("$here/rules_fuzz.cpp")
for name in "${sources[@]}"; do
    files+=("$root/src/core/$name.cpp")
done

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root/src" "${files[@]}" -o "$work/rules_fuzz"

# Seeds: the first byte picks the rule (see RULES in rules_fuzz.cpp).
seed() { printf "$1%s" "$2" > "$work/corpus/$3"; }
seed '\x00' '2024-03-31' date-key
seed '\x00' '2024-02-30' date-key-rollover
seed '\x01' '7:05' clock-time
seed '\x01' '02:30' clock-time-gap
seed '\x02' '{"blockId":"b1","kind":"work","status":"paused","startedAt":1700000000000,"plannedMs":2400000,"extendedMs":0,"extensions":0,"pausedAt":1700000600000,"pausedTotalMs":0,"endedAt":null,"endReason":null,"short":true}' timer
seed '\x04' '1h 30 min' session-length
seed '\x03' '{"blockMinutesLow":30,"soundVolume":0.25,"workEnd":"18:00","featureFlags":{"awayDetection":false,"x":[1]}}' settings

ASAN_OPTIONS=detect_leaks=1 "$work/rules_fuzz" -max_total_time="$seconds" -max_len=4096 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus"

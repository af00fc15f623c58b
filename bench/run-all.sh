#!/bin/sh
# Every benchmark of a build: the Google Benchmark programs, then start-up time and memory.
# usage: bench/run-all.sh <build dir>
set -eu
build=${1:?usage: $0 <build dir>}
found=0
for program in "$build"/bench/*_bench; do
    [ -x "$program" ] || continue
    found=1
    echo "== $(basename "$program")"
    "$program"
done
[ "$found" = 1 ] || echo "no Google Benchmark programs in $build/bench (libbenchmark-dev missing?)"
echo "== start-up"
python3 "$(dirname "$0")/startup.py" "$build/gladwhirl" "$build/bench/minimal_window" \
    --floor "$build/bench/floor_window"

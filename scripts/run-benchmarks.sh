#!/usr/bin/env bash
# Runs every benchmark executable built in BIN_DIR (named bench_*), among
# them bench_window, which drives the main window headless on long texts,
# then the rewrite-quality benchmark on the prepared data and whole
# quorvel-cli processes on big texts and bases (time and peak memory).
set -euo pipefail
bin="$1"
for b in "$bin"/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" --benchmark_min_time=0.2
done
echo "== rewrite quality"
python3 "$(dirname "$0")/../bench/rewrite_quality.py" "$bin"
echo "== whole processes"
python3 "$(dirname "$0")/../bench/process_bench.py" "$bin"

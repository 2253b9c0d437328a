#!/usr/bin/env bash
# Runs every benchmark executable built in BIN_DIR (named bench_*).
set -euo pipefail
bin="$1"
for b in "$bin"/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" --benchmark_min_time=0.2
done

#!/usr/bin/env bash
# Prepares the data folder beside the executables.
set -euo pipefail
bin="$1"
mkdir -p "$bin/data/baza" "$bin/data/ords"

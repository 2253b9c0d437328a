#!/usr/bin/env bash
# Starts the program; without a display (a server, CI) it runs under Xvfb.
set -euo pipefail
exe="$1"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$exe"
fi
echo "run: no display, starting under Xvfb"
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$exe"

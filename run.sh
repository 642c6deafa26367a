#!/usr/bin/env bash
# Installs what is missing, builds a Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DJILAN_BUILD_TESTS=OFF -DJILAN_BUILD_BENCH=OFF
cmake --build build/release
jilan=build/release/src/app/ui/jilan
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No screen to show it on: start it on a virtual one, where it reports that it came up.
  echo "No display (DISPLAY/WAYLAND_DISPLAY unset): starting the window on a virtual X server." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$jilan" --startup-probe "$@"
fi
exec "$jilan" "$@"

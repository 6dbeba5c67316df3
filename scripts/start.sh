#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZELVARINTA_BENCH=OFF -DZELVARINTA_TESTS=OFF
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting the window under a virtual X server (xvfb-run)." >&2
  echo "On a desktop, run this from a graphical session to see the window." >&2
  exec xvfb-run -a ./build/app/zelvarinta "$@"
fi
exec ./build/app/zelvarinta "$@"

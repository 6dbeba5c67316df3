#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZELVARINTA_BENCH=OFF -DZELVARINTA_TESTS=OFF
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'TEKST'
No display: the window needs a desktop session (X11 or Wayland).
Run this command again from a terminal of a graphical session, or try the window on a
virtual display with:  xvfb-run -a build/app/zelvarinta
Meanwhile, the headless command on the window's default input:
TEKST
  exec ./build/cli/zelvarinta-cli <<< '{}'
fi
exec ./build/app/zelvarinta "$@"

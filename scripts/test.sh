#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, runs every test;
# the benchmarks are compiled too (not run), so one that no longer builds fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZELVARINTA_SANITIZE=ON -DZELVARINTA_BENCH=ON
cmake --build build-test -j"$(nproc)"
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"

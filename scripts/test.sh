#!/usr/bin/env bash
# Set up what the build needs, then configure, build and run the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
hal_install_deps
build=${HAL_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300

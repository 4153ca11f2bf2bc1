#!/usr/bin/env bash
# Set up what the build needs, then configure, build and run the whole test
# suite; then build it again under AddressSanitizer and
# UndefinedBehaviorSanitizer and run it once more, so that a memory fault or
# undefined behaviour anywhere (a program's fatal end and its exit included)
# fails the run. HAL_SANITIZE=0 skips the second pass.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
hal_install_deps
jobs=$(nproc)
build=${HAL_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300

if [ "${HAL_SANITIZE:-1}" != 0 ]; then
  sanitized=${HAL_SANITIZED_BUILD_DIR:-build-sanitized}
  cmake -S . -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DHAL_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  cmake --build "$sanitized" -j "$jobs"
  ctest --test-dir "$sanitized" --output-on-failure -j "$jobs" --timeout 300
fi

#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything (benchmarks included) and runs every test,
# then builds the tests again under AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs them there too (SANITIZE=0 skips that second pass), then builds the
# browser version and plays it in headless Chromium (scripts/test-web.sh; WEB=0 skips that).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"

if [ "${SANITIZE:-1}" != 0 ]; then
  # Benchmarks and tools add nothing under the sanitizers but build time.
  cmake -S . -B build-asan -DOW_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOW_BUILD_BENCH=OFF -DOW_BUILD_TOOLS=OFF >/dev/null
  cmake --build build-asan -j "$(nproc)"
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
fi

if [ "${WEB:-1}" != 0 ]; then
  ./scripts/test-web.sh
fi

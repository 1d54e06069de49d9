#!/usr/bin/env bash
# Builds everything and runs every test: the terminal edition's, then the browser page's
# (built with emscripten into build-web, tested in headless Chromium and against the
# terminal edition's problems). With --sanitize, the terminal edition's tests again in a
# build under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=0
[ "${1:-}" = "--sanitize" ] && sanitize=1
if [ "$sanitize" = 1 ]; then
  scripts/install-deps.sh build test print
else
  scripts/install-deps.sh build test print web npm
fi
build=build
flags=(-DMERIDOX_TESTS=ON -DMERIDOX_WERROR=ON)
if [ "$sanitize" = 1 ]; then
  build=build-sanitize
  flags+=(-DMERIDOX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi
cmake -S . -B "$build" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure

if [ "$sanitize" = 0 ]; then
  MERIDOX_WEB_CMAKE_ARGS="-DMERIDOX_NATIVE_BUILD=$PWD/$build" scripts/web.sh --build-only
  ctest --test-dir build-web -j"$(nproc)" --output-on-failure
fi

#!/usr/bin/env bash
# A longer soak of the tutor under AddressSanitizer and UndefinedBehaviorSanitizer:
# scripts/soak.sh [keys] (default 200000).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test
cmake -S . -B build-sanitize -G Ninja -DMERIDOX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-sanitize -j"$(nproc)" --target soak_tests
MERIDOX_SOAK_KEYS=${1:-200000} build-sanitize/tests/soak_tests

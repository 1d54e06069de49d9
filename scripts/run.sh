#!/usr/bin/env bash
# Builds the programs and starts the launcher.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j"$(nproc)" --target OSPELT VENTRIK
exec build/tutor/OSPELT

#!/usr/bin/env bash
# Builds the Debian package build-release/meridox_<version>_amd64.deb.
# Install it with: sudo apt install ./build-release/meridox_*_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build package
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMERIDOX_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
(cd build-release && cpack -G DEB)
ls build-release/*.deb

#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds
# (default 60). Crash inputs land in fuzz/crashes/; add each as a regression test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/install-deps.sh build fuzz
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMERIDOX_FUZZ=ON -DMERIDOX_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
mkdir -p fuzz/crashes
status=0
for target in build-fuzz/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=fuzz/seeds/$name
  [ -d "$seeds" ] || seeds=
  echo "== $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
       -artifact_prefix=fuzz/crashes/"$name"- "$corpus" $seeds >build-fuzz/"$name".log 2>&1; then
    echo "$name FAILED; see build-fuzz/$name.log"
    tail -40 build-fuzz/"$name".log
    status=1
  else
    grep -E '^#[0-9]+.*(DONE|pulse)' build-fuzz/"$name".log | tail -1 || true
  fi
done
exit $status

#!/usr/bin/env bash
# Builds the browser page (both programs in WebAssembly, with Debian's emscripten) into
# build-web/web/site/ and serves that folder on http://localhost:8080 (another port with
# --port N). With --build-only it only builds. With --scorm it builds, then packs the page
# for a learning management system into build-web/meridox-scorm.zip (another file with
# --scorm FILE.zip) and serves nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
port=8080
package=
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --port) port=$2; shift ;;
    --scorm)
      serve=0
      package=build-web/meridox-scorm.zip
      case "${2:-}" in *.zip) package=$2; shift ;; esac ;;
    *) echo "usage: $0 [--build-only] [--port N] [--scorm [FILE.zip]]" >&2; exit 2 ;;
  esac
  shift
done
scripts/install-deps.sh web
# Debian's emscripten finds its JavaScript optimizer's modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
# shellcheck disable=SC2086  # the extra arguments are words
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release ${MERIDOX_WEB_CMAKE_ARGS:-} >/dev/null
cmake --build build-web -j"$(nproc)"
site=build-web/web/site
if [ -n "$package" ]; then
  python3 web/scorm_package.py "$site" "$package"
fi
if [ "$serve" = 1 ]; then
  echo "MERIDOX: open http://localhost:$port/ (Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi

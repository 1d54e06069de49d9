#!/usr/bin/env bash
# Installs the Debian packages that the named groups need, when any is missing:
#   scripts/install-deps.sh GROUP...
# The group npm is the browser tests' npm packages (tests/web/package-lock.json), put in
# tests/web/node_modules by `npm ci` when they are missing or differ from the lock file.
# Each script names the groups of what it does (scripts/run.sh: build; scripts/test.sh:
# build test; ...), so building and running never pull in the test, fuzz or benchmark
# tools. With everything present it installs nothing and needs neither root nor sudo.
set -euo pipefail

usage() {
  echo "usage: $0 GROUP... (groups: build test fuzz bench package print web terminal npm)" >&2
  exit 2
}

packages_of() {
  case "$1" in
    # Compiling and linking both programs.
    build) echo g++ cmake ninja-build pkg-config libncurses-dev ncurses-term ;;
    # The test suites: GoogleTest, tmux for the real-terminal tests, localedef for their
    # 8-bit locale, what the package test needs to build and check the Debian package, and
    # python3, whose csv module reads the class report's CSV export as a spreadsheet would,
    # poppler's tools, which count and read the pages of the PDF that print tests make, and
    # GMP, whose exact fractions the problem audit judges the problems in.
    test) echo libgtest-dev tmux locales dpkg-dev lintian python3 poppler-utils libgmp-dev ;;
    # The libFuzzer targets: clang and its runtime libraries (the unversioned name follows
    # Debian's default clang).
    fuzz) echo clang libclang-rt-dev ;;
    # The benchmarks; bench/terminal-bench.sh is a python3 script that measures dialog
    # beside the programs; the problem audit's long runs need GMP.
    bench) echo libbenchmark-dev python3 dialog libgmp-dev ;;
    # The Debian package: dpkg-shlibdeps works out its Depends.
    package) echo dpkg-dev ;;
    # Printing through a real spooler.
    print) echo cups cups-client printer-driver-cups-pdf ;;
    # The browser build (emscripten, node for its tools, the font and fonttools to cut it)
    # and its tests in headless Chromium, and in Firefox ESR as a second engine (Pillow
    # reads its screenshots).
    web) echo emscripten nodejs fonts-dejavu-core python3 python3-fonttools python3-brotli \
              chromium chromium-driver python3-selenium firefox-esr python3-pil ;;
    # The web tests' npm packages need npm itself (Debian's, unless the node installed
    # brings its own).
    npm) command -v npm >/dev/null || echo npm ;;
    # Other terminals and locales the programs are tried in.
    terminal) echo locales dialog screen xterm ;;
    *) echo "$0: unknown group: $1" >&2; return 1 ;;
  esac
}

[ $# -gt 0 ] || usage
wanted=()
for group in "$@"; do
  names=$(packages_of "$group") || usage
  read -r -a list <<<"$names"
  wanted+=("${list[@]}")
done

# The npm packages, once npm is there: only when those installed did not come from this
# lock file (a copy of it is kept beside them), so a machine that has them needs no network.
npm_packages() {
  local folder
  folder="$(dirname "$0")/../tests/web"
  if ! cmp -s "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json" 2>/dev/null; then
    echo "installing the npm packages of tests/web"
    (cd "$folder" && npm ci --prefer-offline --no-audit --no-fund && cp package-lock.json node_modules/.installed-lock.json)
  fi
}

missing=()
for p in "${wanted[@]}"; do
  case " ${missing[*]} " in *" $p "*) continue ;; esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
want_npm=0
for group in "$@"; do [ "$group" = npm ] && want_npm=1; done
if [ ${#missing[@]} -eq 0 ]; then
  [ "$want_npm" = 1 ] && npm_packages
  exit 0
fi

echo "installing: ${missing[*]}"
run=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "$0: not root and no sudo; install as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  run=(sudo)
fi
apt=(apt-get -o DPkg::Lock::Timeout=600)
# DPkg::Lock::Timeout covers the package database only: while another apt holds the lists'
# lock, 'apt-get update' fails at once. Wait for that lock too, as long as for the other.
retry=${MERIDOX_APT_RETRY_SECONDS:-5}
waited=0
while ! out=$("${run[@]}" "${apt[@]}" update -qq 2>&1); do
  case "$out" in
    *"Could not get lock"*|*"Unable to lock"*) ;;
    *) printf '%s\n' "$out" >&2; exit 1 ;;
  esac
  if [ "$waited" -ge 600 ]; then
    printf '%s\n' "$out" >&2
    echo "$0: the package lists stayed locked for $waited seconds" >&2
    exit 1
  fi
  [ "$waited" -eq 0 ] && echo "waiting for another package manager to finish..."
  sleep "$retry"
  waited=$((waited + retry))
done
[ -n "$out" ] && printf '%s\n' "$out"
"${run[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq "${missing[@]}"
[ "$want_npm" = 1 ] && npm_packages
exit 0

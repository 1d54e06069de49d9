#!/bin/bash
# The project's scripts where they meet a busy machine or a mistyped command line:
# install-deps.sh waits for another apt's lock on the package lists instead of failing,
# and fails at once on any other error of 'apt-get update'; web-bench.py answers --help
# and refuses a folder without a page. apt-get, dpkg-query and sudo are stand-ins on PATH
# that log their calls, so nothing is installed.
#   scripts_test.sh SOURCE_DIR
set -u
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
# apt-get: 'update' fails with the lock message while $work/locked exists, or with
# another error while $work/broken exists; every call is logged.
cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
echo "\$*" >>"$work/calls"
case "\$*" in
  *update*)
    if [ -e "$work/broken" ]; then echo "E: The repository is not signed." >&2; exit 100; fi
    if [ -e "$work/locked" ]; then
      echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
      exit 100
    fi ;;
esac
exit 0
STUB
chmod +x "$work/bin/"*
run_deps() { PATH="$work/bin:$PATH" MERIDOX_APT_RETRY_SECONDS=1 "$source/scripts/install-deps.sh" build >"$work/out" 2>&1; }

# Locked for about three seconds, then free: it waits, then installs.
: >"$work/calls"
touch "$work/locked"
(sleep 3; rm -f "$work/locked") &
if run_deps; then
  grep -q "install" "$work/calls" || fail "install-deps did not install after the lock was freed: $(cat "$work/calls")"
  [ "$(grep -c update "$work/calls")" -ge 2 ] || fail "install-deps did not try the update again"
  grep -q "waiting for another package manager" "$work/out" || fail "no word of the wait: $(cat "$work/out")"
else
  fail "install-deps failed while another apt held the lists' lock: $(cat "$work/out")"
fi
wait

# Another error of the update: at once, shown, and nothing installed.
: >"$work/calls"
touch "$work/broken"
start=$(date +%s)
if run_deps; then
  fail "install-deps succeeded although 'apt-get update' failed"
else
  [ $(( $(date +%s) - start )) -lt 3 ] || fail "install-deps waited on an error that is not a lock"
  grep -q "not signed" "$work/out" || fail "the update's error was not shown: $(cat "$work/out")"
  grep -q install "$work/calls" && fail "install-deps installed after a failed update"
fi
rm -f "$work/broken"

# web-bench.py: --help is help, and a folder without a page is refused at once.
if out=$("$source/bench/web-bench.py" --help 2>&1); then
  case "$out" in *usage:*web_build*) ;; *) fail "web-bench.py --help printed no usage: $out" ;; esac
else
  fail "web-bench.py --help failed: $out"
fi
out=$("$source/bench/web-bench.py" "$work/no-such-build" 2>&1)
rc=$?
[ "$rc" = 2 ] || fail "web-bench.py with a folder without a page exited $rc: $out"
case "$out" in *"no page in"*) ;; *) fail "web-bench.py did not say why: $out" ;; esac

[ "$status" = 0 ] && echo "scripts: all checks passed"
exit "$status"

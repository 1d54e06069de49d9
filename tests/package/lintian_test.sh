#!/bin/sh
# The Debian package made from a build directory's programs, checked as Debian would:
# lintian finds no error and no warning, dpkg-shlibdeps filled in the dependencies, the
# manual pages carry the project version and the changelog's latest entry is that version.
#   lintian_test.sh BUILD_DIR SOURCE_DIR VERSION
set -eu
build=$1 source=$2 version=$3

for tool in lintian dpkg-deb dpkg-parsechangelog cpack; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh build test)"; exit 1; }
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
deb=$out/meridox_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no package $deb"; cat "$out/cpack.log"; exit 1; }

status=0
fail() { echo "FAIL: $*"; status=1; }

latest=$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Version)
[ "$latest" = "$version" ] ||
  fail "the changelog's latest entry is $latest, the project version $version: add an entry"

depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
  *libncursesw*) ;;
  *) fail "Depends does not name ncursesw (is dpkg-dev installed?): '$depends'" ;;
esac

dpkg-deb -x "$deb" "$out/root"
for page in VENTRIK OSPELT; do
  head=$(gzip -dc "$out/root/usr/share/man/man1/$page.1.gz" | head -1)
  case "$head" in
    *"\"MERIDOX $version\""*) ;;
    *) fail "the manual page $page.1 does not name version $version: $head" ;;
  esac
done
[ -s "$out/root/usr/share/doc/meridox/README" ] || fail "no README in /usr/share/doc/meridox"

# Every tag at error or warning level fails; lintian says which.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>"$out/lintian.err"; then
  grep -v "running with root privileges" "$out/lintian.err" || true
  fail "lintian reports errors or warnings"
fi
exit $status

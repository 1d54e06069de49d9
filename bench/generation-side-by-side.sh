#!/bin/sh
# Problem generation of two builds measured side by side in one run, each program pinned
# to the same core and the two run by turns, so that both meet the same load of a shared
# host: problem sets per second of bench/problem_bench ("all ten in a row" under `start`
# and `signed_tenths`, by the benchmark's processor time), and, with --audit, generations
# per second of the problem audit (its own processor time for generating and judging) and
# of the generation alone (generation_hash, its processor time) at the given audit settings.
#
# Usage: bench/generation-side-by-side.sh BEFORE AFTER [--rounds N] [--core C]
#                                         [--audit SETTING,...] [--count N]
#   BEFORE, AFTER  build directories (Release) holding bench/problem_bench and
#                  bench/problem_audit/{problem_audit,generation_hash}
#   --rounds  turns of each program (default 5); the medians are printed
#   --core    the core both are pinned to (default 3)
#   --audit   audit settings to measure (names as problem_audit --list gives them)
#   --count   generations per area for --audit (default 2000)
# Needs python3 (standard library only) and taskset.
set -eu

exec python3 - "$@" <<'PY'
import argparse, csv, io, re, resource, statistics, subprocess, sys

ap = argparse.ArgumentParser(prog="generation-side-by-side.sh")
ap.add_argument("before")
ap.add_argument("after")
ap.add_argument("--rounds", type=int, default=5)
ap.add_argument("--core", default="3")
ap.add_argument("--audit", default="")
ap.add_argument("--count", type=int, default=2000)
a = ap.parse_args()
builds = {"before": a.before, "after": a.after}
pin = ["taskset", "-c", a.core]

def bench(build):
    out = subprocess.run(pin + [build + "/bench/problem_bench", "--benchmark_filter=all_ten",
                                "--benchmark_min_time=1", "--benchmark_format=csv"],
                         check=True, capture_output=True, text=True).stdout
    rates = {}
    for row in csv.DictReader(io.StringIO(out[out.index("name,"):])):
        rates[row["name"].split("/")[1]] = float(row["items_per_second"])
    return rates

def children_seconds():
    u = resource.getrusage(resource.RUSAGE_CHILDREN)
    return u.ru_utime + u.ru_stime

def audit(build, setting):
    out = subprocess.run(pin + [build + "/bench/problem_audit/problem_audit", "--setting", setting,
                                "--count", str(a.count), "--no-versions", "--threads", "1"],
                         capture_output=True, text=True).stdout
    seconds = float(re.search(r"generating and judging ([0-9.]+) s", out).group(1))
    return 10 * a.count / seconds

def generation(build, setting):
    start = children_seconds()
    subprocess.run(pin + [build + "/bench/problem_audit/generation_hash", "--setting", setting,
                          "--count", str(a.count)], check=True, capture_output=True)
    return 10 * a.count / (children_seconds() - start)

sets = {b: {} for b in builds}
for r in range(a.rounds):
    for b, build in builds.items():
        for name, rate in bench(build).items():
            sets[b].setdefault(name, []).append(rate)
print("problem sets per second, all ten in a row (median of %d turns, core %s):" % (a.rounds, a.core))
for name in sets["before"]:
    m = {b: statistics.median(sets[b][name]) for b in builds}
    print("  %-14s before %9.0f  after %9.0f  x%.2f   (before %s; after %s)" % (
        name, m["before"], m["after"], m["after"] / m["before"],
        " ".join("%.0f" % v for v in sets["before"][name]), " ".join("%.0f" % v for v in sets["after"][name])))

for setting in [s for s in a.audit.split(",") if s]:
    for label, measure in (("audit", audit), ("generation alone", generation)):
        got = {b: [] for b in builds}
        for r in range(a.rounds):
            for b, build in builds.items():
                got[b].append(measure(build, setting))
        m = {b: statistics.median(got[b]) for b in builds}
        print("  %-22s %-16s generations/s before %8.0f  after %8.0f  x%.2f" % (
            setting, label, m["before"], m["after"], m["after"] / m["before"]))
    sys.stdout.flush()
PY

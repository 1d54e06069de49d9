#!/bin/sh
# Terminal figures of programs run in a pseudo-terminal of 80x25: start to first full
# frame, CPU used while waiting for a key, bytes sent for one arrow-key move, time from
# ESC to the first byte of the reaction, and peak memory; with --dialog the same figures
# of `dialog --menu` (a five-item menu) are measured in the same run, for comparison.
#
# Usage: bench/terminal-bench.sh [--build DIR] [--program PATH] [--term TERM]
#                                [--idle SECONDS] [--repeat N] [--ready TEXT] [--dialog]
#   --build    build directory (default: $MERIDOX_BIN_DIR, else ./build); the program
#              is then DIR/tests/key_echo
#   --program  another program to measure, such as a menu of the real programs
#   --term     TERM inside the pseudo-terminal (default xterm-256color)
#   --idle     seconds of waiting measured (default 10)
#   --repeat   arrow moves and ESC presses measured (default 5; 1 for a menu where ESC
#              leaves the menu)
#   --ready    text whose appearance marks the first full frame (default: the end of the
#              first burst of output)
#   --dialog   also measure dialog --menu (ESC ends dialog, so it is pressed once there)
# Needs python3 (standard library only) and Linux /proc; dialog for --dialog.
set -eu

exec python3 - "$@" <<'PY'
import argparse, fcntl, os, pty, select, signal, statistics, struct, subprocess, sys, termios, time

ap = argparse.ArgumentParser(prog="terminal-bench.sh")
ap.add_argument("--build", default=os.environ.get("MERIDOX_BIN_DIR", "build"))
ap.add_argument("--program")
ap.add_argument("--term", default="xterm-256color")
ap.add_argument("--idle", type=float, default=10.0)
ap.add_argument("--repeat", type=int, default=5)
ap.add_argument("--ready")
ap.add_argument("--dialog", action="store_true")
args = ap.parse_args()
program = args.program or os.path.join(args.build, "tests", "key_echo")
if not os.access(program, os.X_OK):
    sys.exit(f"no program at {program}: build the key_echo target or give --program")

QUIET = 0.3  # seconds without output that end a burst


def terminfo(cap):
    return subprocess.run(["tput", "-T", args.term, cap], capture_output=True, check=True).stdout


env = dict(os.environ, TERM=args.term, LANG="C.UTF-8")
env.pop("LC_ALL", None)


def measure(argv, ready, repeat):
    start = time.monotonic()
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.execvpe(argv[0], argv, env)

    def read_burst(first_timeout):
        """Output until QUIET seconds pass without any; (bytes, time of first, time of last)."""
        data, first, last = b"", None, None
        timeout = first_timeout
        while True:
            r, _, _ = select.select([fd], [], [], timeout)
            if not r:
                return data, first, last
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                return data, first, last
            now = time.monotonic()
            if first is None:
                first = now
            last = now
            data += chunk
            timeout = QUIET

    def cpu_seconds():
        try:  # nanoseconds on the CPU, exact
            with open(f"/proc/{pid}/schedstat") as f:
                return int(f.read().split()[0]) / 1e9
        except OSError:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def status(field):
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith(field + ":"):
                    return line.split()[1] + " " + line.split()[2]
        return "?"

    # First frame.
    frame, _, last = read_burst(5.0)
    if ready:
        marker = ready.encode()
        while marker not in frame:
            more, _, last = read_burst(5.0)
            if not more:
                sys.exit(f"'{ready}' never appeared")
            frame += more
    # The end of the first burst, less the quiet time that showed it was over.
    ready_ms = (last - start) * 1000

    # Idle: nothing typed.
    cpu0 = cpu_seconds()
    time.sleep(args.idle)
    idle_cpu = cpu_seconds() - cpu0

    # One arrow-key move at a time.
    down = terminfo("kcud1")
    moves = []
    for _ in range(repeat):
        os.write(fd, down)
        out, _, _ = read_burst(2.0)
        moves.append(len(out))

    peak = status("VmHWM")

    # ESC, to the first byte of the reaction.
    reactions = []
    for _ in range(repeat):
        sent = time.monotonic()
        os.write(fd, b"\x1b")
        out, first, _ = read_burst(2.0)
        reactions.append((first - sent) * 1000 if first else float("inf"))

    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    os.waitpid(pid, 0)
    os.close(fd)
    return {
        "name": " ".join(argv[:2]) if argv[0] == "dialog" else argv[0],
        "frame_ms": ready_ms, "frame_bytes": len(frame), "idle": idle_cpu, "moves": moves,
        "esc_max": max(reactions), "esc_median": statistics.median(reactions), "peak": peak,
    }


def report(m):
    print(f"program:                   {m['name']} (TERM={args.term})")
    print(f"start to first full frame: {m['frame_ms']:.1f} ms ({m['frame_bytes']} bytes)")
    print(f"CPU while idle {args.idle:g} s:       {m['idle']:.4f} s")
    print(f"bytes for one arrow move:  {max(m['moves'])} (each of {len(m['moves'])}: {m['moves']})")
    print(f"ESC to reaction:           {m['esc_max']:.1f} ms at most, {m['esc_median']:.1f} ms median")
    print(f"peak memory (VmHWM):       {m['peak']}")


report(measure([program], args.ready, args.repeat))
if args.dialog:
    items = ["1", "FILE SECTION", "2", "PARAMETERS SECTION", "3", "KEY CONCEPTS",
             "4", "STUDY EXAMPLES", "5", "WORK EXAMPLES"]
    print()
    report(measure(["dialog", "--menu", "MAIN MENU", "12", "45", "5"] + items, None, 1))
PY

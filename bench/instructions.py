#!/usr/bin/env python3
"""Instruction counts of the frame and start-up workloads under callgrind.

usage: instructions.py BUILD_DIR OUT_DIR [BASELINE_JSON]

Load on the machine cannot move these figures. A frame figure is the difference of two runs of the
same benchmark at two frame counts (BD_BENCH_FRAMES), divided by the frames between, so the set-up
of the run cancels. The start-up figures are whole runs of `beadline --headless --level 1
--frames N`, N the frames up to level 1's first one (found by running the game natively: the frame
whose step logs "Level blob 1 applied", plus that first level frame): with a warm cache (a data
folder a run used before) and a cold one (a fresh folder).
Prints one line per figure, "NAME: VALUE instructions (baseline B)", and writes OUT_DIR/NAME.json.
"""
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# name: (program, benchmark, frame counts of the two runs, count only inside the toggles)
FRAMES = {
    "level_frame_ir": ("bench_chain", "BM_ChainLevelFrame", (300, 1300), False),
    "chain_frame_ir": ("bench_chain", "BM_ChainFrame", (300, 1300), True),
    "render_frame_ir": ("bench_render", "BM_RenderFrame", (5, 25), False),
}
ORDER = ["level_frame_ir", "chain_frame_ir", "render_frame_ir", "startup_ir", "startup_cold_ir"]


def callgrind(out_file, command, env=None, collect_at_start=True, log=None):
    """Runs `command` under callgrind; answers the instructions it counted. Its stderr goes to `log`."""
    args = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out_file]
    if not collect_at_start:
        args.append("--collect-atstart=no")
    full_env = dict(os.environ)
    # SDL presents through the software surface, not Mesa's threads.
    full_env["SDL_FRAMEBUFFER_ACCELERATION"] = "0"
    full_env.update(env or {})
    proc = subprocess.run(args + command, env=full_env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if log:
        with open(log, "w") as f:
            f.write(proc.stderr)
    if proc.returncode != 0:
        raise RuntimeError("%s failed (%d): %s" % (" ".join(command), proc.returncode,
                                                   proc.stderr[-2000:]))
    if "ERROR OCCURRED" in proc.stdout:
        raise RuntimeError("%s reported an error: %s" % (" ".join(command), proc.stdout[-2000:]))
    total = 0
    with open(out_file) as f:
        for line in f:
            m = re.match(r"(summary|totals):\s+(\d+)", line)
            if m:
                total = max(total, int(m.group(2)))
    if total <= 0:
        raise RuntimeError("no instruction count in " + out_file)
    return total


def program_path(build, name):
    """The benchmark program `name` under BUILD_DIR/bench (its area folder or bench/ itself)."""
    for folder, _, files in os.walk(os.path.join(build, "bench")):
        if name in files:
            return os.path.join(folder, name)
    raise RuntimeError("no %s under %s/bench" % (name, build))


def frame_figure(build, out, name):
    program, bench, (low, high), toggled = FRAMES[name]
    program = program_path(build, program)
    counts = []
    for frames in (low, high):
        counts.append(callgrind(
            os.path.join(out, "%s-%d.callgrind" % (name, frames)),
            [program, "--benchmark_filter=^%s(/|$)" % bench],
            env={"BD_BENCH_FRAMES": str(frames)}, collect_at_start=not toggled))
    return (counts[1] - counts[0]) / float(high - low)


MARKER = "Level blob 1 applied"


def game_command(game, frames, folder):
    return [game, "--headless", "--level", "1", "--frames", str(frames), "--data-dir", folder]


def shows_level(game, frames):
    """Whether a run of `frames` frames (a fresh data folder) reaches level 1's first frame."""
    folder = tempfile.mkdtemp(prefix="bd_startup_")
    try:
        proc = subprocess.run(game_command(game, frames, folder), stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        return MARKER in proc.stderr
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def first_level_frame(game):
    """The frame whose step builds level 1's scene (it logs MARKER), found by halving."""
    low, high = 0, 512
    if not shows_level(game, high):
        raise RuntimeError("level 1 does not start within %d frames" % high)
    while high - low > 1:
        middle = (low + high) // 2
        if shows_level(game, middle):
            high = middle
        else:
            low = middle
    return high


def startup_figure(build, out, name):
    """Start-up to level 1's first frame: the frames up to the one building its scene, and one more."""
    game = os.path.join(build, "beadline")
    frames = first_level_frame(game) + 1
    folder = tempfile.mkdtemp(prefix="bd_startup_")
    try:
        command = game_command(game, frames, folder)
        if name == "startup_ir":
            # Warm: a run before fills the data folder (and its cache).
            subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
        log = os.path.join(out, name + ".log")
        count = float(callgrind(os.path.join(out, name + ".callgrind"), command, log=log))
        with open(log) as f:
            if MARKER not in f.read():
                raise RuntimeError("the counted run did not reach level 1 in %d frames" % frames)
        return count
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def measure(build, out, name):
    if name in FRAMES:
        return frame_figure(build, out, name)
    return startup_figure(build, out, name)


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    build, out = sys.argv[1], sys.argv[2]
    baseline_file = sys.argv[3] if len(sys.argv) == 4 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "baseline-instructions.json")
    baseline = {}
    if os.path.exists(baseline_file):
        with open(baseline_file) as f:
            baseline = json.load(f).get("figures", {})
    if not shutil.which("valgrind"):
        print("valgrind is not installed (scripts/setup.sh installs it)", file=sys.stderr)
        return 1
    os.makedirs(out, exist_ok=True)
    # The runs are independent: callgrind runs each on one core.
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(ORDER)) as pool:
        futures = {name: pool.submit(measure, build, out, name) for name in ORDER}
    failed = False
    print()
    for name in ORDER:
        base = baseline.get(name)
        base_text = "baseline %.0f" % base if base else "no baseline"
        try:
            value = futures[name].result()
        except (RuntimeError, subprocess.CalledProcessError) as e:
            print("%s failed: %s" % (name, e), file=sys.stderr)
            print("%s: missing (%s)" % (name, base_text))
            failed = True
            continue
        with open(os.path.join(out, name + ".json"), "w") as f:
            json.dump({"name": name, "instructions": value, "baseline": base}, f)
        print("%s: %.0f instructions (%s)" % (name, value, base_text))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Start-up of the headless game: from process start to the first frame of level 1.

usage: startup.py GAME OUT_DIR RUNS FRAMES [DATA_DIR]

Starts `GAME --headless --level 1 --frames FRAMES` RUNS times. With DATA_DIR the game keeps its data
(and its cache of made art and sounds) there, and one run before the timed ones warms that cache. Level 1's scene logs
"Level blob 1 applied" while it is built, right before the level's first frame; the time from
starting the process to that line on its stderr is the run's figure. The level then plays on to its
end, and a run counts only when the game printed the level's result and exited with 0. Each run
writes OUT_DIR/startup-N.json with "first_frame_ms", "total_ms" and "ok".
"""
import json
import os
import subprocess
import sys
import time

MARKER = "Level blob 1 applied"


def one_run(game, frames, data):
    start = time.monotonic()
    extra = ["--data-dir", data] if data else []
    proc = subprocess.Popen([game, "--headless", "--level", "1", "--frames", str(frames)] + extra,
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True, bufsize=1)
    first = None
    for line in proc.stderr:
        if first is None and MARKER in line:
            first = (time.monotonic() - start) * 1000
    stdout = proc.stdout.read()
    code = proc.wait()
    total = (time.monotonic() - start) * 1000
    ok = code == 0 and first is not None and stdout.startswith("level 1: ")
    return {"first_frame_ms": first, "total_ms": total, "ok": ok, "exit": code, "result": stdout.strip()}


def main():
    if len(sys.argv) not in (5, 6):
        print(__doc__, file=sys.stderr)
        return 2
    game, out, runs, frames = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    data = sys.argv[5] if len(sys.argv) == 6 else None
    if data:
        os.makedirs(data, exist_ok=True)
        one_run(game, frames, data)
    for i in range(1, runs + 1):
        run = one_run(game, frames, data)
        with open(os.path.join(out, "startup-%d.json" % i), "w") as f:
            json.dump(run, f)
        if not run["ok"]:
            print("start-up run %d failed: %s" % (i, run), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())

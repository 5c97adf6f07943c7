"""A teacher's set as a whole process: `--generate 30` with both PDFs, every picture laid
out by Graphviz's programs, at each difficulty, against the goal of 5 s. Sets of 1,000
without their pages are generate_bench's.

    python3 bench/generate.py build/default/deyroute [RUNS]

Each run writes into a fresh temporary folder with a fixed seed, so every run does the
same work.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

GOAL_SECONDS = 5
DIFFICULTIES = ("лёгкий", "средний", "трудный")


def seconds(command, env):
    start = time.perf_counter()
    done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          text=True)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed ({done.returncode}): {done.stderr[:500]}")
    return elapsed


def median_seconds(program, count, difficulty, env, runs):
    times = []
    for _ in range(runs):
        with tempfile.TemporaryDirectory(prefix="deyroute-generate-bench-") as folder:
            out = os.path.join(folder, "set")
            times.append(seconds([program, "--generate", str(count), "--out", out, "--seed",
                                  "1", "--difficulty", difficulty], env))
    return statistics.median(times)


def main(program, runs):
    # No display at all, as on a server; the program must not need one.
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LANG"] = "C.UTF-8"
    print(f"deyroute --generate 30 with both PDFs, median of {runs} runs "
          f"(load average {os.getloadavg()[0]:.1f})")
    for difficulty in DIFFICULTIES:
        thirty = median_seconds(program, 30, difficulty, env, runs)
        verdict = "within" if thirty < GOAL_SECONDS else "OVER"
        print(f"  {difficulty:8} {thirty:6.2f} s  ({thirty * 1000 / 30:.0f} ms a variant, "
              f"{verdict} the {GOAL_SECONDS} s goal)")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 3)

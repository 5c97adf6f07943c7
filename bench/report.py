"""The report over 1,000 edge list files as a whole process, against `cat` reading the same
files: what a teacher's batch costs beyond reading the files at all. Both run alternately
on a warm page cache; medians and their ratio are reported. Then the time a file costs
with `--pictures` and with `--pdf` over the first 100 of them: each picture is laid out by
Graphviz's programs, so these are figures per file, not against `cat`.

    python3 bench/report.py build/default/deyroute [RUNS]

The files are random edge lists of 1 to 30 lines (seeded, so every run sees the same):
half of them begin with a chain of edges from node 1 to node 12, which the walk follows;
the other lines are edges between random nodes, some with a field that is no number, some
blank; in UTF-8 with CR LF, as the window saves them.
"""

import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

FILES = 1000
PICTURE_FILES = 100


def edge_line(rng):
    if rng.random() < 0.05:
        return ""
    if rng.random() < 0.03:
        return f"{rng.randint(10, 12)},{rng.randint(1, 9)}=1;"  # no number: ",n"
    source, target = rng.randint(1, 12), rng.randint(1, 12)
    if source >= 10 and target < 10:  # such a line cannot be written (see the man page)
        target = rng.randint(10, 12)
    return f"{source},{target}={rng.randint(-9, 30)};"


def write_files(folder):
    rng = random.Random(16)
    names = []
    for i in range(FILES):
        name = os.path.join(folder, f"graph-{i:04}.dey")
        lines = []
        if rng.random() < 0.5:
            stops = [1, *rng.sample(range(2, 12), rng.randint(0, 4)), 12]
            lines = [f"{a},{b}={rng.randint(1, 20)};" for a, b in zip(stops, stops[1:])
                     if a < 10 or b >= 10]
        lines += [edge_line(rng) for _ in range(rng.randint(1, 30 - len(lines)))]
        with open(name, "wb") as file:
            file.write("\r\n".join(lines).encode())
        names.append(name)
    return names


def seconds(command, env):
    start = time.perf_counter()
    subprocess.run(command, env=env, check=False, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main(program, runs):
    # No display at all, as on a server; the program must not need one.
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LANG"] = "C.UTF-8"
    with tempfile.TemporaryDirectory(prefix="deyroute-report-bench-") as folder:
        files = write_files(folder)
        report = [program, "--report", *files]
        check = subprocess.run(report, env=env, capture_output=True, text=True)
        if check.returncode != 0 or check.stdout.count("\n") != FILES + 1:
            raise RuntimeError(f"report failed ({check.returncode}): {check.stderr[:500]}")
        arrived = sum(1 for line in check.stdout.splitlines()[1:]
                      if line.split("\t")[3] == "дошёл")
        cat = ["cat", *files]
        seconds(cat, env)  # the page cache warm for both
        times = {"report": [], "cat": []}
        for _ in range(runs):
            times["report"].append(seconds(report, env))
            times["cat"].append(seconds(cat, env))
        drawn = drawing_times(program, files[:PICTURE_FILES], env, folder, max(3, runs // 3))
    report_ms = statistics.median(times["report"]) * 1000
    cat_ms = statistics.median(times["cat"]) * 1000
    print(f"{FILES} files, {arrived} walks arriving, median of {runs} runs each")
    print(f"  deyroute --report  {report_ms:8.1f} ms  ({report_ms * 1000 / FILES:.0f} us a file)")
    print(f"  cat                {cat_ms:8.1f} ms")
    print(f"  ratio              {report_ms / cat_ms:8.1f} x")
    for option, ms in drawn.items():
        print(f"  {option + ' over ' + str(PICTURE_FILES):<18} {ms:8.1f} ms  "
              f"({ms * 1000 / PICTURE_FILES:.0f} us a file)")


def drawing_times(program, files, env, folder, runs):
    """Median milliseconds of the report with each file's picture, and with its PDF."""
    out = os.path.join(folder, "drawn")
    os.mkdir(out)
    medians = {}
    for option in ("--pictures", "--pdf"):
        command = [program, "--report", option, out, *files]
        check = subprocess.run(command, env=env, capture_output=True, text=True)
        written = [name for name in os.listdir(out) if name.endswith((".svg", ".pdf"))]
        if check.returncode != 0 or len(written) != len(files):
            raise RuntimeError(f"{option} failed ({check.returncode}): {check.stderr[:500]}")
        medians[option] = statistics.median(seconds(command, env) for _ in range(runs)) * 1000
        for name in written:
            os.remove(os.path.join(out, name))
    return medians


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 11)

"""Start-up time and resident memory of the program against the toolkit's floor (a plain
Qt program showing the same window), started the same way side by side on one virtual
display, alternating, and reported as medians and ratios.

    python3 bench/startup.py build/default/deyroute build/default/bench/window_floor [RUNS]

Start-up: from starting the process to its window being mapped (polled with xdotool every
millisecond or so). Memory: VmRSS half a second after the window shows.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))

from xsession import Display  # noqa: E402

CAPTION = "Алгоритм Дейкстры"


def window_shown(env):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{CAPTION}$"],
                            env=env, capture_output=True, text=True)
    return bool(result.stdout.strip())


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def measure(executable, env):
    start = time.perf_counter()
    process = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    try:
        while not window_shown(env):
            if time.perf_counter() - start > 20 or process.poll() is not None:
                process.kill()
                raise RuntimeError(f"{executable} showed no window: {process.communicate()[1]}")
        shown = time.perf_counter() - start
        time.sleep(0.5)
        return shown * 1000, resident_kib(process.pid)
    finally:
        process.terminate()
        process.wait()


def main(program, floor, runs):
    with Display() as display, tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, DISPLAY=display.name, QT_QPA_PLATFORM="xcb", HOME=home,
                   XDG_RUNTIME_DIR=home, LANG="C.UTF-8")
        results = {program: [], floor: []}
        measure(program, env)  # warm the file cache for both
        measure(floor, env)
        for _ in range(runs):
            for executable in (program, floor):
                results[executable].append(measure(executable, env))

    def medians(executable):
        times, memory = zip(*results[executable])
        return statistics.median(times), statistics.median(memory)

    program_time, program_memory = medians(program)
    floor_time, floor_memory = medians(floor)
    print(f"{'':24} {'start-up':>10} {'resident':>12}")
    print(f"{'program':24} {program_time:8.1f} ms {program_memory / 1024:9.1f} MiB")
    print(f"{'toolkit floor':24} {floor_time:8.1f} ms {floor_memory / 1024:9.1f} MiB")
    print(f"{'program / floor':24} {program_time / floor_time:9.2f} x "
          f"{program_memory / floor_memory:10.2f} x")
    print(f"(medians of {runs} runs each, alternating)")


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
         int(sys.argv[3]) if len(sys.argv) > 3 else 15)

"""Takes the README's screenshots on a virtual display: the program after Execute on the
ten-edge example, on a chain through all twelve nodes, on a bouncing walk and on a dense
list of 25 lines, the step window beside the main window, two walks that never reach node
12, «Проверь себя» with a row mended, a row given and a wrong cell's reason in its tool tip, the edge list and the
picture linked (an edge pointed at with its line tinted, the caret's line with its edge),
the large picture window and the buttons in the picture's corner.

    dbus-run-session -- /usr/bin/python3 scripts/screenshot.py build/default/deyroute docs
"""

import contextlib
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))

from window_shots import geometry, save_windows  # noqa: E402
from xsession import Display, Program, wait_for  # noqa: E402

TEN_EDGES = ["1,2=7;", "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;",
             "3,4=11;", "3,6=2;", "4,5=6;", "5,12=9;", "6,5=9;"]
CHAIN = [f"{n},{n + 1}=1;" for n in range(1, 12)]
BOUNCE = ["2,1=10;", "1,2=5;", "2,12=1;"]
# Node 12 can be reached, but the walk goes round 1 2 1 for ever, or stops in node 1
# once its self-loop has raised it to 10000.
ZERO_CYCLE = ["1,2=0;", "2,1=0;", "2,12=5;"]
LOOP_STOP = ["1,1=1;", "1,12=99"]
DENSE = [
    "1,8=19;", "8,7=8;", "5,11=6;", "4,2=20;", "6,9=11;", "11,12=21;", "9,7=21;",
    "1,11=11;", "2,11=6;", "1,9=4;", "9,5=15;", "1,8=15;", "9,9=29;", "2,2=13;",
    "4,4=7;", "8,9=4;", "5,8=11;", "4,6=8;", "7,3=23;", "6,4=3;", "9,1=28;", "5,2=11;",
    "3,5=14;", "7,8=0;", "10,12=7;"]


@contextlib.contextmanager
def opened(executable, lines, folder, size="1024x768"):
    """The program started on a file holding `lines`, its picture drawn: (program,
    picture). What it remembers (the large picture's size) it keeps in `folder`."""
    path = os.path.join(folder, "list.dey")
    with open(path, "w", encoding="utf-8", newline="") as file:
        file.write("\r\n".join(lines))
    settings = {"XDG_CONFIG_HOME": os.path.join(folder, "config")}
    with Display(size) as display, Program(display, executable, [path],
                                           extra_env=settings) as program:
        picture = program.control(None, "Граф")
        wait_for("the picture of the list",
                 lambda: f"ветвей: {len(lines)}" in picture.description)
        yield program, picture


def executed(executable, lines, output, folder):
    """The program opened on `lines`, Execute pressed, its window saved to `output`."""
    with opened(executable, lines, folder) as (program, picture):
        program.click(program.control("push button", "Выполнить"))
        wait_for("the walk on the picture", lambda: "Пройденный путь" in picture.description)
        subprocess.run(["import", "-window", program.window, output], env=program.env, check=True)


def failed(executable, lines, output, folder):
    """A walk that never reaches node 12, after Execute and its error box: the picture
    drawn as far as it goes, the window saved."""
    with opened(executable, lines, folder, "800x600") as (program, picture):
        program.click(program.control("push button", "Выполнить"))
        wait_for("the walk on the picture", lambda: "Обход:" in picture.description)
        wait_for("the error box", lambda: program.find_window("deyroute"))
        program.key("Return")
        wait_for("the error box closed", lambda: not program.find_window("deyroute"))
        subprocess.run(["import", "-window", program.window, output], env=program.env, check=True)


def steps(executable, output, folder):
    """The step window beside the main window, three steps into the ten-edge example."""
    with opened(executable, TEN_EDGES, folder, "1920x1080") as (program, picture):
        program.click(picture)
        program.key("F7")
        table = wait_for("the step window",
                         lambda: program.control("table", "Метки узлов по шагам"))
        program.click(table.queryTable().getAccessibleAt(0, 0))
        program.key("Right", "Right", "Right")
        wait_for("step 3 on the picture", lambda: "Шаг 3:" in picture.description)
        step_window = wait_for("the step window's X window",
                               lambda: program.find_window("Кратчайший путь по шагам"))
        save_windows(program, [program.window, step_window], output, folder)


def practice(executable, output, folder):
    """«Проверь себя» on the ten-edge example: step 0 right, step 1 wrong at node 4 and
    mended, step 2 given by «Показать верный шаг», then 19 / 6 for node 5 at step 3,
    checked, and the mouse over that cell to show why it is wrong."""
    with opened(executable, TEN_EDGES, folder, "1920x1080") as (program, picture):
        program.click(picture)
        program.key("F8")
        table = wait_for("the practice window",
                         lambda: program.control("table", "Ваша таблица по шагам"))

        def row(cells, check):
            for index, cell in enumerate(cells):
                if cell:
                    program.type_text(cell)
                if index + 1 < len(cells):
                    program.key("Tab")
            program.key(check)

        def verdict(start):
            return wait_for(start, lambda: next(
                (label for label in program.controls("label") if label.name.startswith(start)),
                None))

        row(["1", "", "7/1", "9 / 1", "", "", "14 / 1", ""], "Return")
        verdict("Шаг 0: верно")
        row(["2", "", "", "21 / 2"], "ctrl+Return")
        verdict("Шаг 1: одна ошибка")
        row(["22 / 2"], "ctrl+Return")
        verdict("Шаг 1: верно")
        program.click(program.control("push button", "Показать верный шаг"))
        verdict("Шаг 2: показан верный шаг")
        row(["6", "", "19 / 6"], "ctrl+Return")
        cell = wait_for("the wrong cell", lambda: next(
            (c for c in [table.queryTable().getAccessibleAt(3, 5)] if c.name.endswith("ошибка")),
            None))
        x, y, width, height = program.extents(cell)
        program.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2))
        tip = wait_for("the reason's tool tip", lambda: next(
            (t for t in program.controls("tool tip") if t.name.startswith("Стр. 10")), None))
        window = wait_for("the practice's X window", lambda: program.find_window("Проверь себя"))
        geometry = program.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=") for line in geometry.split())
        boxes = [[int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")], program.extents(tip)]
        left = min(x for x, _, _, _ in boxes)
        top = min(y for _, y, _, _ in boxes)
        right = max(x + w for x, _, w, _ in boxes)
        bottom = max(y + h for _, y, _, h in boxes)
        # The tool tip is a window of its own: the part of the screen where the two stand.
        shot = os.path.join(folder, "screen.png")
        subprocess.run(["import", "-window", "root", shot], env=program.env, check=True)
        subprocess.run(["convert", shot, "-crop", f"{right - left}x{bottom - top}+{left}+{top}",
                        "+repage", output], check=True)


def pointed(executable, output, folder):
    """The ten-edge example with the pointer on the edge of line 7 (3 → 6), its line
    tinted in the edge list."""
    with opened(executable, TEN_EDGES, folder) as (program, picture):
        edge = program.control(None, "Ветвь 3 → 6, вес 2, строка 7", root=picture)
        x, y, width, height = program.extents(edge)
        program.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2))
        subprocess.run(["sleep", "0.5"], check=True)
        subprocess.run(["import", "-window", program.window, output], env=program.env, check=True)


def caret(executable, output, folder):
    """The ten-edge example with the caret on line 5 (2 → 4): its edge emphasised."""
    with opened(executable, TEN_EDGES, folder) as (program, picture):
        edges = sorted(program.controls("text"), key=lambda t: program.extents(t)[0])[0]
        program.click(edges)
        program.key("ctrl+Home", "Down", "Down", "Down", "Down", "End")
        program.xdotool("mousemove", "--sync", "0", "0")
        subprocess.run(["sleep", "0.5"], check=True)
        subprocess.run(["import", "-window", program.window, output], env=program.env, check=True)


def picture_window(executable, output, folder):
    """The large picture of the ten-edge example after Execute, at 1200 by 900."""
    with opened(executable, TEN_EDGES, folder, "1600x1000") as (program, picture):
        program.click(program.control("push button", "Выполнить"))
        wait_for("the walk on the picture", lambda: "Пройденный путь" in picture.description)
        program.key("F9")
        window = wait_for("the large picture",
                          lambda: program.find_window("Алгоритм Дейкстры — рисунок"))
        program.xdotool("windowsize", "--sync", window, "1200", "900")
        wait_for("the large picture drawn", lambda: all(
            "Пройденный путь" in view.description for view in program.controls(None, "Граф")))
        time.sleep(1)
        subprocess.run(["import", "-window", window, output], env=program.env, check=True)


def picture_tools(executable, output, folder):
    """The main window at 1024 by 768 with the mouse over the picture's buttons, one's tool
    tip shown."""
    with opened(executable, TEN_EDGES, folder) as (program, picture):
        program.click(program.control("push button", "Выполнить"))
        wait_for("the walk on the picture", lambda: "Пройденный путь" in picture.description)
        button = wait_for("the steps' button", lambda: next(
            (b for b in program.controls("push button") if b.name.startswith("Кратчайший")),
            None))
        x, y, width, height = program.extents(button)
        program.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2))
        tip = wait_for("the tool tip", lambda: next(iter(program.controls("tool tip")), None))
        boxes = [geometry(program, program.window), list(program.extents(tip))]
        left = min(x for x, _, _, _ in boxes)
        top = min(y for _, y, _, _ in boxes)
        right = max(x + w for x, _, w, _ in boxes)
        bottom = max(y + h for _, y, _, h in boxes)
        shot = os.path.join(folder, "screen.png")
        subprocess.run(["import", "-window", "root", shot], env=program.env, check=True)
        subprocess.run(["convert", shot, "-crop", f"{right - left}x{bottom - top}+{left}+{top}",
                        "+repage", output], check=True)


def main(executable, folder):
    with tempfile.TemporaryDirectory() as scratch:
        executed(executable, TEN_EDGES, os.path.join(folder, "screenshot.png"), scratch)
        executed(executable, CHAIN, os.path.join(folder, "chain.png"), scratch)
        executed(executable, BOUNCE, os.path.join(folder, "bounce.png"), scratch)
        executed(executable, DENSE, os.path.join(folder, "dense.png"), scratch)
        steps(executable, os.path.join(folder, "steps.png"), scratch)
        failed(executable, ZERO_CYCLE, os.path.join(folder, "failed-cycle.png"), scratch)
        failed(executable, LOOP_STOP, os.path.join(folder, "failed-stop.png"), scratch)
        practice(executable, os.path.join(folder, "practice.png"), scratch)
        pointed(executable, os.path.join(folder, "linked-pointed.png"), scratch)
        caret(executable, os.path.join(folder, "linked-caret.png"), scratch)
        picture_window(executable, os.path.join(folder, "picture-window.png"), scratch)
        picture_tools(executable, os.path.join(folder, "picture-tools.png"), scratch)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

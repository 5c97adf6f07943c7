"""Takes the README's screenshots of the pseudocode beside the steps: the step window on
the ten-edge example taken by lines, at the relaxation of line 5 in step 1, and the pass
window at its first pass.

    dbus-run-session -- /usr/bin/python3 scripts/pseudocode_screenshot.py build/default/deyroute docs [SIZE]
"""

import os
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))

from window_shots import save_windows  # noqa: E402
from xsession import Display, Program, wait_for  # noqa: E402

TEN_EDGES = ["1,2=7;", "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;",
             "3,4=11;", "3,6=2;", "4,5=6;", "5,12=9;", "6,5=9;"]


def selected_line(program, name):
    """The pseudocode's selected line, as a screen reader finds it."""
    listing = program.control("list", name)
    if listing is None:
        return None
    for index in range(listing.childCount):
        line = listing.getChildAtIndex(index)
        if line is not None and line.getState().contains(pyatspi.STATE_SELECTED):
            return line.name
    return None


def main(executable, folder, size="1600x1000"):
    suffix = "" if size == "1600x1000" else f"-{size}"
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "list.dey")
        with open(path, "w", encoding="utf-8", newline="") as file:
            file.write("\r\n".join(TEN_EDGES))
        with Display(size) as display, Program(display, executable, [path]) as program:
            picture = program.control(None, "Граф")
            wait_for("the picture of the list", lambda: "ветвей: 10" in picture.description)
            program.click(picture)
            program.key("F7")
            window = wait_for("the step window",
                              lambda: program.find_window("Кратчайший путь по шагам"))
            table = wait_for("the step table",
                             lambda: program.control("table", "Метки узлов по шагам"))
            program.click(table.queryTable().getAccessibleAt(0, 0))
            if size == "1024x768":  # folded there
                program.click(program.control("check box", "Псевдокод"))
            program.key("ctrl+l")
            for _ in range(5):  # step 0's four parts, then step 1's first
                program.key("Right")
            program.key("Right", "Right")
            wait_for("line 5 relaxed", lambda: "стр. 5" in (
                selected_line(program, "Псевдокод: Алгоритм Дейкстры") or ""))
            wait_for("the part on the picture", lambda: "строка 3 из 3" in picture.description)
            save_windows(program, [program.window, window],
                         os.path.join(folder, f"pseudocode-steps{suffix}.png"), scratch)
            x, y, width, height = program.extents(picture)
            program.xdotool("mousemove", "--sync", str(x + width // 2), str(y + 10), "click", "3")
            time.sleep(0.5)
            program.key("Down", "Return")  # «Ход обхода…»
            passes = wait_for("the pass window", lambda: program.find_window("Ход обхода"))
            wait_for("the first pass", lambda: selected_line(
                program, "Псевдокод: Жадный обход («Выполнить»)"))
            save_windows(program, [passes], os.path.join(folder, f"pseudocode-passes{suffix}.png"),
                         scratch)


if __name__ == "__main__":
    main(*sys.argv[1:])

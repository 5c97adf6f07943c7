"""Takes the README's screenshots of the pass table, the step table and the practice opened
together beside the main window, on a small screen and a large one, after Execute on a
graph of all 12 nodes: each window where it stands on a screen drawn in grey.

    dbus-run-session -- /usr/bin/python3 scripts/windows_screenshot.py build/default/deyroute docs [SIZE]
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))

from window_shots import save_windows  # noqa: E402
from xsession import Display, Program, wait_for  # noqa: E402

# Every node of the graph: the widest tables the windows have to show.
TWELVE_NODES = ["1,2=7;", "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;", "3,4=11;", "3,6=2;",
                "4,5=6;", "5,12=19;", "6,5=9;", "6,7=3;", "7,8=4;", "8,9=2;", "9,10=5;",
                "10,11=1;", "11,12=6;"]
SCREENS = ["1024x768", "1600x1000"]


def all_windows(executable, size, output, folder):
    """Execute pressed, then the step table (F7), the pass table (a double click on the
    picture) and the practice (F8) opened; the screen saved as it stands."""
    path = os.path.join(folder, "list.dey")
    with open(path, "w", encoding="utf-8", newline="") as file:
        file.write("\r\n".join(TWELVE_NODES))
    with Display(size) as display, Program(display, executable, [path]) as program:
        picture = program.control(None, "Граф")
        wait_for("the picture of the list", lambda: f"ветвей: {len(TWELVE_NODES)}" in picture.description)
        program.click(program.control("push button", "Выполнить"))
        wait_for("the walk on the picture", lambda: "Пройденный путь" in picture.description)
        program.click(picture)
        program.key("F7")
        wait_for("the step window", lambda: program.find_window("Кратчайший путь по шагам"))
        x, y, width, height = program.extents(picture)
        program.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                        "click", "--repeat", "2", "1")
        wait_for("the pass window", lambda: program.find_window("Ход обхода"))
        wait_for("the pass table", lambda: program.control("table", "Ход обхода"))
        program.click(picture)
        program.key("F8")
        wait_for("the practice", lambda: program.find_window("Проверь себя"))
        windows = [program.window, program.find_window("Кратчайший путь по шагам"),
                   program.find_window("Ход обхода"), program.find_window("Проверь себя")]
        width, height = (int(n) for n in size.split("x"))
        save_windows(program, windows, output, folder, (0, 0, width, height))

def main(executable, folder, sizes=SCREENS):
    with tempfile.TemporaryDirectory() as scratch:
        for size in sizes:
            all_windows(executable, size, os.path.join(folder, f"windows-{size}.png"), scratch)


if __name__ == "__main__":
    # A size named after the folder takes that screen alone.
    main(sys.argv[1], sys.argv[2], sys.argv[3:] or SCREENS)

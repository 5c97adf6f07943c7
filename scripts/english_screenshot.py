"""Takes the README's screenshots of the English interface: the main window after Execute
on a graph of all 12 nodes, with the step table, the pass table and the practice (a wrong
cell and its reason) open beside it, on a small screen and a large one.

    dbus-run-session -- /usr/bin/python3 scripts/english_screenshot.py build/default/deyroute docs [SIZE]
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))

from test_languages import WORDS, ProgramIn  # noqa: E402
from window_shots import save_windows  # noqa: E402
from xsession import Display, wait_for  # noqa: E402

TWELVE_NODES = ["1,2=7;", "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;", "3,4=11;", "3,6=2;",
                "4,5=6;", "5,12=19;", "6,5=9;", "6,7=3;", "7,8=4;", "8,9=2;", "9,10=5;",
                "10,11=1;", "11,12=6;"]
SCREENS = ["1024x768", "1600x1000"]


def english_windows(executable, size, output, folder):
    words = WORDS["en"]
    path = os.path.join(folder, "list.dey")
    with open(path, "w", encoding="utf-8", newline="") as file:
        file.write("\r\n".join(TWELVE_NODES))
    with Display(size) as display, \
            ProgramIn(display, executable, words, {"LANG": "en_US.UTF-8"}, [path]) as program:
        picture = wait_for("the picture", lambda: program.control(None, words["picture"]))
        program.click(program.control("push button", words["execute"]))
        texts = sorted(program.controls("text"), key=lambda t: program.extents(t)[0])
        wait_for("the path", lambda: program.text_of(texts[1]))
        program.click(picture)
        program.key("F7")
        wait_for("the step window", lambda: len(program.app_windows()) >= 2)
        x, y, width, height = program.extents(picture)
        program.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                        "click", "--repeat", "2", "1")
        wait_for("the pass window", lambda: len(program.app_windows()) >= 3)
        program.click(picture)
        program.key("F8")
        wait_for("the practice table", lambda: program.control("table", words["practice table"]))
        # Step 0 with node 2's label written 8 / 1: a cell per node after the permanent one.
        row = ["1", "", "8/1", "9 / 1", "", "", "14 / 1"] + [""] * 6
        for i, cell in enumerate(row):
            if cell:
                program.type_text(cell)
            if i + 1 < len(row):
                program.key("Tab")
        program.key("Return")
        wait_for("the reason", lambda: any(label.name.startswith(words["step 0"])
                                           for label in program.controls("label")))
        width, height = (int(n) for n in size.split("x"))
        save_windows(program, sorted(program.windows()), output, folder, (0, 0, width, height))


def main(executable, folder, sizes=SCREENS):
    with tempfile.TemporaryDirectory() as scratch:
        for size in sizes:
            english_windows(executable, size, os.path.join(folder, f"english-{size}.png"), scratch)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3:] or SCREENS)

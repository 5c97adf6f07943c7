"""Takes the README's screenshot: the program on a virtual display after Execute on the
ten-edge example, the walked route and the shortest path both on the picture.

    dbus-run-session -- /usr/bin/python3 scripts/screenshot.py build/default/deyroute docs/screenshot.png
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))

from xsession import Display, Program, wait_for  # noqa: E402


EXAMPLE = "\n".join(["1,2=7;", "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;",
                     "3,4=11;", "3,6=2;", "4,5=6;", "5,12=9;", "6,5=9;"])


def main(executable, output):
    with Display() as display, Program(display, executable) as program:
        edges, result = sorted(program.controls("text"), key=lambda t: program.extents(t)[0])
        program.click(edges)
        program.type_text(EXAMPLE)
        program.click(program.control("push button", "Выполнить"))
        wait_for("the path", lambda: program.text_of(result))
        program.click(edges)  # leave the focus where the user typed
        subprocess.run(["import", "-window", program.window, output], env=program.env, check=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

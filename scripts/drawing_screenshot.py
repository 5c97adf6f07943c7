"""Takes the README's screenshots of drawing on the picture: a Shift-drag from node 3 to
node 12 in progress, and an edge refused for a weight of 150.

    dbus-run-session -- /usr/bin/python3 scripts/drawing_screenshot.py build/default/deyroute docs
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))

from screenshot import opened  # noqa: E402
from window_shots import save_windows  # noqa: E402
from xsession import wait_for  # noqa: E402

LIST = ["1,2=7;", "1,3=9;", "2,12=5;"]


def centre(program, picture, name):
    node = wait_for(name, lambda: program.control(None, name, root=picture))
    x, y, width, height = program.extents(node)
    return x + width // 2, y + height // 2


def screen_of_window(program, output, folder):
    """The window with the tool tips over it, which are windows of their own."""
    others = sorted(program.windows() - {program.window})
    save_windows(program, [program.window, *others], output, folder)


def drag_in_progress(executable, output, folder):
    with opened(executable, LIST, folder, "1024x768") as (program, picture):
        (x1, y1), (x2, y2) = centre(program, picture, "Узел 3"), centre(program, picture, "Узел 12")
        program.xdotool("mousemove", "--sync", str(x1), str(y1), "keydown", "shift",
                        "mousedown", "1", "mousemove", "--sync", str((x1 + x2) // 2),
                        str((y1 + y2) // 2), "mousemove", "--sync", str(x2), str(y2))
        time.sleep(0.5)  # the rubber band painted
        screen_of_window(program, output, folder)
        program.xdotool("mouseup", "1", "keyup", "shift")
        program.key("Escape")


def refused(executable, output, folder):
    with opened(executable, LIST, folder, "1024x768") as (program, picture):
        (x1, y1), (x2, y2) = centre(program, picture, "Узел 3"), centre(program, picture, "Узел 12")
        program.xdotool("mousemove", "--sync", str(x1), str(y1), "keydown", "shift",
                        "mousedown", "1", "mousemove", "--sync", str((x1 + x2) // 2),
                        str((y1 + y2) // 2), "mousemove", "--sync", str(x2), str(y2),
                        "mouseup", "1", "keyup", "shift")
        program.type_text("150")
        program.key("Return")
        wait_for("the reason at the pointer", lambda: next(
            (t for t in program.controls("tool tip") if t.name.startswith("Вес 150")), None))
        screen_of_window(program, output, folder)


def main():
    executable, docs = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        drag_in_progress(executable, os.path.join(docs, "drawing-drag.png"), folder)
        refused(executable, os.path.join(docs, "drawing-refused.png"), folder)


if __name__ == "__main__":
    main()

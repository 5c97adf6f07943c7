"""The ten-edge example typed into the program a line at a time, the picture saved after
each line once its layout has come, the ten pictures put together in one strip (two rows
of five): the nodes already drawn should hold still from one to the next.

    dbus-run-session -- /usr/bin/python3 scripts/typing_strip.py build/default/deyroute docs/typing-strip.png
"""

import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))

from xsession import Display, Program, wait_for  # noqa: E402

TEN_EDGES = ["1,2=7;", "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;",
             "3,4=11;", "3,6=2;", "4,5=6;", "5,12=9;", "6,5=9;"]

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def edges_drawn(picture):
    found = re.search(r"ветвей: (\d+)", picture.description)
    return int(found.group(1)) if found else None


def main(executable, output):
    with tempfile.TemporaryDirectory() as folder, Display("1024x768") as display, \
            Program(display, executable) as program:
        picture = wait_for("the picture", lambda: program.control(None, "Граф"))
        texts = sorted(program.controls("text"), key=lambda t: program.extents(t)[0])
        edges = texts[0]
        program.click(edges)
        shots = []
        for count, line in enumerate(TEN_EDGES, start=1):
            if count > 1:
                program.key("Return")
            program.type_text(line)
            wait_for(f"the picture of {count} lines", lambda: edges_drawn(picture) == count)
            x, y, width, height = program.extents(picture)
            screen = os.path.join(folder, "screen.png")
            subprocess.run(["import", "-window", "root", screen], env=program.env, check=True)
            shot = os.path.join(folder, f"step{count:02}.png")
            subprocess.run(["convert", screen, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                            shot], check=True)
            shots.append((shot, f"строк: {count}"))
        command = ["montage"]
        for shot, label in shots:
            command += ["-label", label, shot]
        # Two rows of five, so that each picture stays legible where the strip is shown.
        command += ["-tile", "5x2", "-geometry", "+4+4", "-font", FONT, "-pointsize", "14",
                    output]
        subprocess.run(command, check=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

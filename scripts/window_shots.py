"""Saves a program's windows as they stand on the screen, each on a plain background: the
windows alone, not the screen's empty root."""

import os
import subprocess


def geometry(program, window):
    values = dict(line.split("=") for line in
                  program.xdotool("getwindowgeometry", "--shell", window).split())
    return [int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")]


def save_windows(program, windows, output, folder, frame=None):
    """`frame` is the part of the screen to keep, (left, top, width, height); by default
    the smallest that holds every window."""
    boxes = [geometry(program, window) for window in windows]
    if frame is None:
        left = min(x for x, _, _, _ in boxes)
        top = min(y for _, y, _, _ in boxes)
        right = max(x + w for x, _, w, _ in boxes)
        bottom = max(y + h for _, y, _, h in boxes)
        frame = (left, top, right - left, bottom - top)
    left, top, width, height = frame
    command = ["convert", "-size", f"{width}x{height}", "xc:#d8d8d8"]
    for index, (window, (x, y, _, _)) in enumerate(zip(windows, boxes)):
        shot = os.path.join(folder, f"window{index}.png")
        subprocess.run(["import", "-window", window, shot], env=program.env, check=True)
        command += [shot, "-geometry", f"+{x - left}+{y - top}", "-composite"]
    subprocess.run(command + [output], check=True)

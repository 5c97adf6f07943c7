"""A virtual X display with the program on it, driven as a person would drive it:
xdotool for the keyboard and mouse, the clipboard (xclip) and the accessibility tree
(AT-SPI, the screen readers' view) for reading what the window shows.

Run inside `dbus-run-session` so that the accessibility bus is the test's own."""

import contextlib
import os
import shutil
import signal
import subprocess
import tempfile
import time

import pyatspi

TIMEOUT = 20.0


def wait_for(what, probe, timeout=TIMEOUT, interval=0.05):
    """Polls `probe` until it returns something truthy; fails with `what` after `timeout`."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)


def _stop(process):
    if process is None or process.poll() is not None:
        return
    with contextlib.suppress(ProcessLookupError):
        os.killpg(process.pid, signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)
        process.wait()


class Display:
    """An Xvfb server on a free display number, stopped on exit whatever happens."""

    def __init__(self, size="1024x768"):
        self.size = size

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.size}x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            _stop(self.process)
            raise RuntimeError("Xvfb did not start")
        self.name = f":{number}"
        return self

    def __exit__(self, *exc):
        _stop(self.process)


class Program:
    """The program on `display`, with helpers to drive it; ended on exit."""

    def __init__(self, display, executable, args=(), cwd=None, extra_env=None):
        self.display = display
        self.executable = executable
        self.args = list(args)
        self.cwd = cwd
        self.env = dict(os.environ, DISPLAY=display.name, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8",
                        XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="deyroute-e2e-"))
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.update(extra_env or {})

    def __enter__(self):
        self.process = subprocess.Popen([self.executable, *self.args], env=self.env, cwd=self.cwd,
                                        start_new_session=True)
        self.window = wait_for("the main window", lambda: self.find_window("Алгоритм Дейкстры"))
        self.app = wait_for("the program in the accessibility tree", self._accessible_app)
        wait_for("the window's controls", lambda: self.control("push button", "Выполнить"))
        return self

    def __exit__(self, *exc):
        _stop(self.process)
        shutil.rmtree(self.env["XDG_RUNTIME_DIR"], ignore_errors=True)

    # --- X side -----------------------------------------------------------------------

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True,
                              text=True, timeout=TIMEOUT).stdout

    def find_window(self, name):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                                env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        ids = result.stdout.split()
        return ids[0] if ids else None

    def windows(self):
        """The program's visible X windows, menus that pop up included."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        return set(result.stdout.split())

    def window_name(self, window):
        return self.xdotool("getwindowname", window).rstrip("\n")

    def click(self, accessible):
        x, y, width, height = self.extents(accessible)
        self.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1")

    def type_text(self, text, delay=15):
        # xdotool types a line feed as a key that Qt ignores: press Return between lines.
        for i, line in enumerate(text.split("\n")):
            if i:
                self.key("Return")
            if line:
                self.xdotool("type", "--delay", str(delay), line)

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def clipboard(self):
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env,
                              capture_output=True, text=True, timeout=TIMEOUT).stdout

    def copy_text_of(self, box):
        """Selects all of a text box and copies it, as a person would, then reads the clipboard."""
        self.click(box)
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], env=self.env,
                       check=True, timeout=TIMEOUT)
        self.key("ctrl+a", "ctrl+c")
        return wait_for("the clipboard", self.clipboard)

    # --- accessibility side -----------------------------------------------------------

    def _accessible_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def controls(self, role, name=None, root=None):
        found = []

        def visit(node):
            if node is None:
                return
            if role in (None, node.getRoleName()) and name in (None, node.name):
                found.append(node)
            for i in range(node.childCount):
                visit(node.getChildAtIndex(i))

        visit(root or self.app)
        return found

    def control(self, role, name=None, root=None):
        found = self.controls(role, name, root)
        return found[0] if found else None

    @staticmethod
    def extents(accessible):
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    @staticmethod
    def text_of(accessible):
        return accessible.queryText().getText(0, -1)

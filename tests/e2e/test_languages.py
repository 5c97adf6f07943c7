"""End to end: the program in each of its languages, read through the accessibility tree
as a screen reader reads it, with every window a student opens on the ten-edge example.

    dbus-run-session -- python3 test_languages.py PATH/TO/deyroute

English (LANG=en_US.UTF-8): not one Cyrillic letter in any name, description or text.
Russian (LANG=ru_RU.UTF-8) and the C locale: the same texts in the same places.
Switched from the menu while every window is open: each follows at once, and is kept.
"""

import contextlib
import os
import re
import subprocess
import sys
import tempfile
import unittest

import pyatspi

from xsession import Display, Program, wait_for

EXECUTABLE = None
TEN_EDGES = "\n".join(["1,2=7;", "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;",
                       "3,4=11;", "3,6=2;", "4,5=6;", "5,12=9;", "6,5=9;"])
CYRILLIC = re.compile("[\u0400-\u04ff]")
# The way back to Russian is written so that a reader of either language finds it.
BOTH_LANGUAGES = {"Язык / Language", "Русский"}

WORDS = {
    "ru": {"title": "Алгоритм Дейкстры", "execute": "Выполнить", "picture": "Граф",
           "help": "Помощь", "about": "О авторе", "practice": "Проверь себя",
           "step 0": "Шаг 0: одна ошибка", "practice table": "Ваша таблица по шагам"},
    "en": {"title": "Dijkstra's Algorithm", "execute": "Execute", "picture": "Graph",
           "help": "Help", "about": "About the author", "practice": "Test yourself",
           "step 0": "Step 0: one mistake", "practice table": "Your table, step by step"},
}


class ProgramIn(Program):
    """The program started in a language: its window and Execute button go by that name."""

    def __init__(self, display, executable, words, env, args=()):
        super().__init__(display, executable, args)
        self.words = words
        # xdotool, xclip and the rest keep the session's UTF-8 locale: only the program
        # gets the language under test.
        self.program_env = dict(self.env)
        for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
            self.program_env.pop(name, None)
        self.program_env.update(env)

    def __enter__(self):
        self.process = subprocess.Popen([self.executable, *self.args], env=self.program_env,
                                        start_new_session=True)
        # Windows go by their accessible names: where the locale asked for is not installed,
        # an X title search cannot read the program's titles.
        self.app = wait_for("the program in the accessibility tree", self._accessible_app)
        wait_for("the main window", lambda: self.control("frame", self.words["title"]))
        wait_for("the window's controls", lambda: self.control("push button", self.words["execute"]))
        return self

    def app_windows(self):
        """The program's windows as the accessibility tree has them: the main window and
        each window it opened."""
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]


def texts_of(root):
    """Every name, description and text under `root`, with its role and path of roles."""
    found = []

    def visit(node, path):
        if node is None:
            return
        role = node.getRoleName()
        here = f"{path}/{role}"
        found.append((here, "name", node.name or ""))
        found.append((here, "description", node.description or ""))
        try:
            text = node.queryText()
            found.append((here, "text", text.getText(0, -1)))
        except NotImplementedError:
            pass
        for i in range(node.childCount):
            visit(node.getChildAtIndex(i), here)

    visit(root, "")
    return found


def open_windows(program, words):
    """Types the ten edges (over whatever the box holds), runs them, opens the step, pass
    and practice windows (a wrong cell in the practice) and the large picture."""
    texts = sorted(program.controls("text"), key=lambda t: program.extents(t)[0])
    edges = texts[0]
    program.click(edges)
    program.key("ctrl+a", "Delete")
    program.type_text(TEN_EDGES)
    wait_for("the typed list", lambda: program.text_of(edges) == TEN_EDGES)
    program.click(program.control("push button", words["execute"]))
    wait_for("the path", lambda: program.text_of(texts[1]))
    picture = wait_for("the picture", lambda: program.control(None, words["picture"]))

    before = program.windows()
    program.click(picture)
    program.key("F7")
    wait_for("the step window", lambda: len(program.windows() - before) >= 1)
    # The pass window from the picture's menu, its first item.
    x, y, width, _ = program.extents(picture)
    shown = program.windows()
    program.xdotool("mousemove", "--sync", str(x + width // 2), str(y + 10), "click", "3")
    wait_for("the picture's menu", lambda: program.windows() - shown)
    program.key("Down", "Return")
    wait_for("the pass window", lambda: len(program.windows() - before) >= 2)

    program.click(edges)
    program.key("F8")
    wait_for("the practice", lambda: program.control("dialog", words["practice"]))
    wait_for("the practice table", lambda: program.control("table", words["practice table"]))
    # Step 0 with node 2's label written 8 / 1: a wrong cell and its reason.
    for i, cell in enumerate(["1", "", "8/1", "9 / 1", "", "", "14 / 1", ""]):
        if cell:
            program.type_text(cell)
        if i < 7:
            program.key("Tab")
    program.key("Return")
    wait_for("the reason", lambda: any(label.name.startswith(words["step 0"])
                                       for label in program.controls("label")))

    program.click(picture)
    before = program.windows()
    program.key("F9")
    wait_for("the large picture", lambda: len(program.controls(None, words["picture"])) >= 2)
    # Off the main window's menu, which it covers on an X server with no window manager.
    for window in program.windows() - before:
        program.xdotool("windowmove", "--sync", window, "900", "500")
    return edges


class EveryWindowInALanguage(unittest.TestCase):
    def open_everything(self, lang, env):
        """Starts the program, types the ten edges, runs them, opens the step, pass and
        practice windows (a wrong cell in the practice), the large picture and the About
        box; gives what the accessibility tree and the window titles then say."""
        with contextlib.ExitStack() as stack:
            display = stack.enter_context(Display("1600x1000"))
            program = stack.enter_context(ProgramIn(display, EXECUTABLE, WORDS[lang], env))
            return self.read_everything(program, WORDS[lang])

    def read_everything(self, program, words):
        open_windows(program, words)
        program.click(program.control("menu item", words["help"]))
        item = wait_for("About", lambda: program.control("menu item", words["about"]))
        wait_for("the menu to open", lambda: program.extents(item)[2] > 0)
        program.click(item)
        wait_for("the About box", lambda: program.control("alert") or program.control(
            "dialog", words["title"]))

        titles = sorted(program.app.getChildAtIndex(i).name for i in range(program.app.childCount))
        return titles, texts_of(program.app)

    def test_english_has_no_cyrillic(self):
        titles, texts = self.open_everything("en", {"LANG": "en_US.UTF-8"})
        russian = [t for t in titles if CYRILLIC.search(t)]
        russian += [f"{where} {kind}: {text}" for where, kind, text in texts
                    if CYRILLIC.search(text) and text not in BOTH_LANGUAGES]
        self.assertEqual(russian, [])
        # Every window was there to be read: the main one and its About box, the large
        # picture, the step, practice and pass windows.
        self.assertEqual(len(titles), 6, titles)
        self.assertIn("Dijkstra's Algorithm", titles)
        self.assertTrue(any("Talverov" in text for _, _, text in texts))
        self.assertTrue(any(text.startswith("Step 0: one mistake") for _, _, text in texts))

    def test_russian_and_the_c_locale_say_the_same(self):
        russian = self.open_everything("ru", {"LANG": "ru_RU.UTF-8"})
        plain = self.open_everything("ru", {"LANG": "C"})
        self.assertEqual(russian[0], plain[0])
        self.assertEqual(russian[1], plain[1])
        self.assertEqual(len(russian[0]), 6, russian[0])
        self.assertIn("Алгоритм Дейкстры", russian[0])


def geometry(program, window):
    values = dict(line.split("=") for line in
                  program.xdotool("getwindowgeometry", "--shell", window).split())
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


class SwitchedFromTheMenu(unittest.TestCase):
    """«Помощь → Язык / Language» with every window open, a graph file's bar under the main
    window: Russian, English, Russian again, each at once and whole, nothing typed lost,
    nothing moved; the choice kept over the system's language at the next start."""

    SHOWN = {"ru": "Русский", "en": "English"}

    def setUp(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        # The program's own settings, not the session's: the menu writes its choice there.
        self.settings = {"XDG_CONFIG_HOME": os.path.join(folder, "config")}

    def start(self, lang, system, args=()):
        display = self.enterContext(Display("1600x1000"))
        return self.enterContext(ProgramIn(display, EXECUTABLE, WORDS[lang],
                                           dict(self.settings, LANG=system), args))

    @staticmethod
    def open_menu_item(program, menu, item):
        program.click(program.control("menu item", menu))
        found = wait_for(item, lambda: next((c for c in program.controls("menu item", item)
                                             if program.extents(c)[2] > 0), None))
        program.click(found)

    def speak(self, program, lang, windows):
        help_ = WORDS["en" if lang == "ru" else "ru"]["help"]
        program.click(program.control("menu item", help_))
        languages = wait_for("the language menu", lambda: next(
            (c for c in program.controls("menu item", "Язык / Language")
             if program.extents(c)[2] > 0), None))
        program.click(languages)
        choice = wait_for(self.SHOWN[lang], lambda: next(
            (c for c in program.controls("menu item", self.SHOWN[lang])
             if program.extents(c)[2] > 0), None))
        program.click(choice)
        wait_for("the main window's new title",
                 lambda: program.control("frame", WORDS[lang]["title"]))
        wait_for("the menus closed", lambda: program.windows() == windows)
        # Over the screen's empty root, where no tool tip opens.
        program.xdotool("mousemove", "--sync", "1200", "300")

    @staticmethod
    def shown(program):
        """Every text of every window but a tool tip's, which comes and goes with the mouse."""
        return [(where, kind, text) for where, kind, text in texts_of(program.app)
                if "/tool tip" not in where]

    @staticmethod
    def places(program):
        """Where each node and edge of both pictures is in its picture."""
        found = []
        for picture in program.controls(None, "Граф") + program.controls(None, "Graph"):
            left, top, _, _ = program.extents(picture)
            for item in program.controls("image", root=picture):
                x, y, width, height = program.extents(item)
                found.append((x - left, y - top, width, height))
        return found

    def assert_in_place(self, program, main, frames):
        """The windows beside the main one where they were; the main one as wide as it was,
        no lower (its bar's note may take another line), and all of it on the screen."""
        now = {window: geometry(program, window) for window in frames}
        self.assertEqual({window: now[window] for window in frames if window != main},
                         {window: frames[window] for window in frames if window != main})
        x, y, width, height = now[main]
        self.assertEqual(width, frames[main][2])
        self.assertGreaterEqual(height, frames[main][3])
        self.assertTrue(x >= 0 and y >= 0 and x + width <= 1600 and y + height <= 1000, now[main])

    @staticmethod
    def cells(program):
        """The practice's cells as written, without what the check said of them."""
        table = next(t for t in program.controls("table")
                     if t.name in (WORDS["ru"]["practice table"], WORDS["en"]["practice table"]))
        return [cell.name.rsplit(", ", 1)[0] for cell in program.controls("table cell", root=table)]

    def russian_left(self, program):
        return [f"{where} {kind}: {text}" for where, kind, text in self.shown(program)
                if CYRILLIC.search(text) and text not in BOTH_LANGUAGES]

    def test_every_window_follows_and_the_choice_is_kept(self):
        graph = os.path.join(os.path.dirname(__file__), "..", "data", "import", "corner-named.csv")
        program = self.start("ru", "C", [os.path.abspath(graph)])
        wait_for("the graph file's bar", lambda: any(
            label.name.startswith("«corner-named.csv»") for label in program.controls("label")))
        (main,) = program.windows()
        edges = open_windows(program, WORDS["ru"])
        windows = program.windows()
        self.assertEqual(len(windows), 5)
        program.xdotool("mousemove", "--sync", "1200", "300")
        russian = self.shown(program)
        frames = {window: geometry(program, window) for window in windows}
        places = self.places(program)
        cells = self.cells(program)
        self.assertIn("8/1", cells)

        self.speak(program, "en", windows)
        with contextlib.suppress(AssertionError):
            wait_for("every text in English", lambda: not self.russian_left(program))
        self.assertEqual(self.russian_left(program), [])
        self.assertEqual(program.windows(), windows)
        self.assert_in_place(program, main, frames)
        self.assertEqual(self.places(program), places)
        self.assertEqual(program.text_of(edges), TEN_EDGES)
        self.assertEqual(self.cells(program), cells)
        labels = [label.name for label in program.controls("label")]
        self.assertTrue(any(name.startswith("Step 0: one mistake — ") for name in labels), labels)
        self.assertTrue(any(name.startswith("The list was changed after the file "
                                            "“corner-named.csv”") for name in labels), labels)

        self.speak(program, "ru", windows)
        with contextlib.suppress(AssertionError):
            wait_for("every text in Russian again", lambda: self.shown(program) == russian)
        self.assertEqual(self.shown(program), russian)
        self.assert_in_place(program, main, frames)
        self.assertEqual(geometry(program, main)[2:], frames[main][2:])

        # Qt's own box after a switch: English words on its buttons, none left Russian.
        self.speak(program, "en", windows)
        self.open_menu_item(program, "File", "Exit")
        question = wait_for("the question", lambda: program.control("alert", "Dijkstra's Algorithm"))
        self.assertIn("Save the changes to the list?",
                      [label.name for label in program.controls("label", root=question)])
        buttons = {b.name: b for b in program.controls("push button", root=question)}
        self.assertEqual(set(buttons), {"Save", "Don't Save", "Cancel"})
        program.click(buttons["Don't Save"])
        wait_for("the program to end", lambda: program.process.poll() is not None)

        # The menu's choice over the system's language, whichever it is.
        program = self.start("en", "ru_RU.UTF-8")
        self.speak(program, "ru", program.windows())
        self.open_menu_item(program, "Файл", "Выход")
        wait_for("the program to end", lambda: program.process.poll() is not None)
        program = self.start("ru", "en_US.UTF-8")
        self.assertIsNotNone(program.control("menu item", "Помощь"))


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)

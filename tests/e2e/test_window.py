"""End to end: the real program on a real X server, typed into and clicked like a person.

    dbus-run-session -- python3 test_window.py PATH/TO/deyroute
"""

import os
import stat
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import GLib

from xsession import Display, Program, wait_for

EXECUTABLE = None
EXAMPLE = "1,2=7;\n1,3=9;\n2,12=5;"
TEN_EDGES = "\n".join(["1,2=7;", "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;",
                       "3,4=11;", "3,6=2;", "4,5=6;", "5,12=9;", "6,5=9;"])


class WindowEndToEnd(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        self.display = self.enterContext(Display())
        self.program = self.enterContext(Program(self.display, EXECUTABLE, self.arguments()))

    def arguments(self):
        return ()

    def boxes(self):
        """The edge list box and the result box, left to right."""
        texts = sorted(self.program.controls("text"), key=lambda t: self.program.extents(t)[0])
        self.assertEqual(len(texts), 2)
        return texts

    def cost_label(self):
        labels = [l for l in self.program.controls("label") if l.name != "Минимальный путь"]
        self.assertEqual(len(labels), 1)
        return labels[0]

    def type_edge_list(self, text):
        edges, _ = self.boxes()
        self.program.click(edges)
        self.program.key("ctrl+a", "Delete")
        self.program.type_text(text)
        wait_for("the typed edge list", lambda: self.program.text_of(edges) == text)

    def execute(self):
        self.program.click(self.program.control("push button", "Выполнить"))

    def error_box(self):
        for role in ("alert", "dialog"):
            box = self.program.control(role, "deyroute")
            if box is not None:
                return box
        return None

    def test_execute_shows_path_and_cost(self):
        self.type_edge_list(EXAMPLE)
        self.execute()
        _, result = self.boxes()
        wait_for("the path", lambda: self.program.text_of(result))
        self.assertEqual(self.program.copy_text_of(result), "1 2 12")
        self.assertEqual(self.cost_label().name, "Минимальная стоимость: 12")

    def test_window_gets_its_icon(self):
        def icon():
            return subprocess.run(["xprop", "-id", self.program.window, "_NET_WM_ICON"],
                                  env=self.program.env, capture_output=True, text=True).stdout
        wait_for("the window's icon", lambda: "Icon (48 x 48)" in icon())

    def test_conversion_error_shows_error_box(self):
        self.type_edge_list(EXAMPLE)
        self.execute()
        _, result = self.boxes()
        wait_for("the first path", lambda: self.program.text_of(result))

        self.type_edge_list("10,2=3;")
        self.execute()
        box = wait_for("the error box", self.error_box)
        window = wait_for("the error box window", lambda: self.program.find_window("deyroute"))
        self.assertEqual(self.program.window_name(window), "deyroute")
        texts = [l.name for l in self.program.controls("label", root=box)]
        self.assertIn("',2' is not a valid integer value.", texts)

        self.program.key("Return")
        wait_for("the error box to close", lambda: self.error_box() is None)
        self.assertEqual(self.program.text_of(result), "")
        self.assertEqual(self.cost_label().name, "Минимальная стоимость: 12")

    def choose_in_file_dialog(self, menu_item, path):
        """Picks File > `menu_item` and types the full path into the dialog, then Enter."""
        self.program.click(self.program.control("menu item", "Файл"))
        item = wait_for(menu_item, lambda: self.program.control("menu item", menu_item))
        wait_for("the menu to open", lambda: self.program.extents(item)[2] > 0)
        self.program.click(item)
        dialog = wait_for("the file dialog", lambda: self.program.control("dialog"))
        wait_for("the dialog to take the keyboard", lambda: self.program.control("text", root=dialog))
        self.program.type_text(path)
        self.program.key("Return")
        wait_for("the file dialog to close", lambda: self.program.control("dialog") is None)

    def test_save_and_open_through_the_file_dialogs(self):
        path = os.path.join(self.folder, "graph.dey")
        self.type_edge_list(EXAMPLE)

        self.choose_in_file_dialog("Сохранить", path)
        wait_for("the saved file", lambda: os.path.exists(path))
        with open(path, "rb") as saved:
            self.assertEqual(saved.read(), b"1,2=7;\r\n1,3=9;\r\n2,12=5;")

        # Emptied since the save: Open asks before it replaces the list.
        self.type_edge_list("")
        self.choose_in_file_dialog("Открыть", path)
        self.answer_save_question("Не сохранять")
        edges, result = self.boxes()
        wait_for("the opened edge list", lambda: self.program.text_of(edges) == EXAMPLE)

        self.execute()
        wait_for("the path", lambda: self.program.text_of(result))
        self.assertEqual(self.program.copy_text_of(result), "1 2 12")

    def save_question(self):
        try:
            return next((box for role in ("alert", "dialog")
                         for box in self.program.controls(role, "Алгоритм Дейкстры")), None)
        except GLib.GError:  # the program has ended, its question with it
            return None

    def answer_save_question(self, button):
        box = wait_for("the question", self.save_question)
        texts = [l.name for l in self.program.controls("label", root=box)]
        self.assertIn("Сохранить изменения в списке?", texts)
        buttons = {b.name: b for b in self.program.controls("push button", root=box)}
        self.assertEqual(set(buttons), {"Сохранить", "Не сохранять", "Отмена"})
        self.program.click(buttons[button])
        wait_for("the question to close", lambda: self.save_question() is None)

    def choose_exit(self):
        self.program.click(self.program.control("menu item", "Файл"))
        item = wait_for("Выход", lambda: self.program.control("menu item", "Выход"))
        wait_for("the menu to open", lambda: self.program.extents(item)[2] > 0)
        self.program.click(item)

    def test_exit_asks_about_a_typed_list(self):
        self.type_edge_list(EXAMPLE)
        self.choose_exit()
        self.answer_save_question("Отмена")
        edges, _ = self.boxes()
        self.assertEqual(self.program.text_of(edges), EXAMPLE)
        self.assertIsNone(self.program.process.poll())
        self.choose_exit()
        self.answer_save_question("Не сохранять")
        wait_for("the program to end", lambda: self.program.process.poll() is not None)

    def error_texts(self):
        box = wait_for("the error box", self.error_box)
        texts = [l.name for l in self.program.controls("label", root=box)]
        self.program.key("Return")
        wait_for("the error box to close", lambda: self.error_box() is None)
        return texts

    def test_named_pipe_is_refused_at_once_through_the_dialogs(self):
        pipe = os.path.join(self.folder, "pipe.dey")
        os.mkfifo(pipe)
        self.type_edge_list(EXAMPLE)

        self.choose_in_file_dialog("Открыть", pipe)
        self.assertIn(f'Cannot open file "{pipe}". Is a named pipe.', self.error_texts())
        self.choose_in_file_dialog("Сохранить", pipe)
        self.assertIn(f'Cannot create file "{pipe}". Is a named pipe.', self.error_texts())

        self.assertTrue(stat.S_ISFIFO(os.lstat(pipe).st_mode))
        edges, result = self.boxes()
        self.assertEqual(self.program.text_of(edges), EXAMPLE)
        self.execute()
        wait_for("the window to go on working", lambda: self.program.text_of(result) == "1 2 12")

    def choose_in_picture_menu(self, position):
        """Opens the picture's context menu and picks its `position`-th item (from 1)."""
        picture = self.program.control(None, "Граф")
        x, y, width, height = self.program.extents(picture)
        before = self.program.windows()
        self.program.xdotool("mousemove", "--sync", str(x + width // 2), str(y + 10), "click", "3")
        # A popup menu is no child in the accessibility tree: its items by keyboard, once
        # its window is up.
        wait_for("the picture's menu", lambda: self.program.windows() - before)
        self.program.key(*["Down"] * position, "Return")

    def test_hovering_a_line_explains_it(self):
        self.type_edge_list("1,2=7;\n1.2=7;")
        edges, _ = self.boxes()
        x, y, width, height = self.program.extents(edges)
        for line, expected in ((0, "Ветвь 1 → 2, вес 7"), (1, "Неполная ветвь: конечный узел 2")):
            # Past the line numbers, on the line's text.
            self.program.xdotool("mousemove", "--sync", str(x + 45), str(y + 8 + 13 * line))
            tip = wait_for(f"the tool tip over line {line + 1}",
                           lambda: next((t for t in self.program.controls("tool tip")
                                         if t.name.startswith(expected)), None))
            self.assertTrue(tip.name.startswith(expected), tip.name)
            self.program.xdotool("mousemove", "--sync", str(x + width + 200), str(y))

    def test_pass_table_opens_from_the_picture(self):
        self.type_edge_list("2,1=10;\n1,2=5;\n2,12=1;")
        self.choose_in_picture_menu(1)  # «Ход обхода…»
        table = wait_for("the pass table", lambda: self.program.control("table", "Ход обхода"))
        cells = table.queryTable()
        self.assertEqual(cells.nRows, 1334)
        self.assertEqual(cells.getAccessibleAt(1333, 4).name, "12")
        self.assertEqual(cells.getAccessibleAt(1333, 5).name, "9996")

    def test_step_window_goes_through_the_search(self):
        self.type_edge_list(TEN_EDGES)
        picture = self.program.control(None, "Граф")
        self.choose_in_picture_menu(2)  # «Кратчайший путь по шагам…»
        table = wait_for("the step table",
                         lambda: self.program.control("table", "Метки узлов по шагам"))
        cells = table.queryTable()
        self.assertEqual(cells.nRows, 7)
        # It opens at step 0; the keys go to the table it holds.
        wait_for("step 0 on the picture", lambda: "Шаг 0:" in picture.description)
        self.program.click(cells.getAccessibleAt(0, 0))
        for key in ("Right", "Right", "Right", "Left"):
            self.program.key(key)
        sentence = wait_for("the sentence of step 2", lambda: next(
            (label for label in self.program.controls("label")
             if label.name.startswith("Шаг 2: узел 3 постоянный, d = 9.")), None))
        self.assertIn("Стр. 7: 3 → 6, 9 + 2 = 11 < 14", sentence.name)
        # The current row is step 2's: node 3 made permanent there.
        focused = wait_for("the current cell", lambda: next(
            (cells.getAccessibleAt(row, column) for row in range(cells.nRows)
             for column in range(cells.nColumns)
             if cells.getAccessibleAt(row, column).getState().contains(pyatspi.STATE_FOCUSED)),
            None))
        row = cells.getRowAtIndex(focused.getIndexInParent())
        self.assertEqual(row, 2)
        labels = [cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]
        self.assertIn("■ 9 / 1, постоянная метка", labels)
        wait_for("the step on the picture", lambda: "Шаг 2:" in picture.description)

    def selected_line(self, listing):
        """The pseudocode's line a screen reader hears as selected."""
        for index in range(listing.childCount):
            line = listing.getChildAtIndex(index)
            if line is not None and line.getState().contains(pyatspi.STATE_SELECTED):
                return line.name
        return None

    def test_step_window_pseudocode_and_play(self):
        self.type_edge_list(TEN_EDGES)
        self.choose_in_picture_menu(2)  # «Кратчайший путь по шагам…»
        table = wait_for("the step table",
                         lambda: self.program.control("table", "Метки узлов по шагам"))
        self.program.click(table.queryTable().getAccessibleAt(0, 0))
        # On a screen of 768 rows the pseudocode opens folded, one click away.
        self.program.click(self.program.control("check box", "Псевдокод"))
        listing = wait_for("the pseudocode", lambda: self.program.control(
            "list", "Псевдокод: Алгоритм Дейкстры"))
        self.program.click(table.queryTable().getAccessibleAt(0, 0))
        # What a screen reader hears: the line that becomes selected, with its numbers.
        heard = []

        def listen(event):
            if event.source is not None:
                heard.append(event.source.name)

        for kind in ("object:state-changed:selected", "object:property-change:accessible-name"):
            pyatspi.Registry.registerEventListener(listen, kind)
            self.addCleanup(pyatspi.Registry.deregisterEventListener, listen, kind)
        context = GLib.MainContext.default()

        def heard_line(numbers):
            while context.iteration(False):
                pass
            return any(numbers in name for name in heard)

        for keys, line, numbers in (
                ((), "Строка 6: d[v] ← min(d[v], d[u] + w)", "стр. 3: d[6] = min(∞, 0 + 14) = 14"),
                (("Right",), "Строка 6: d[v] ← min(d[v], d[u] + w)",
                 "стр. 5: d[4] = min(∞, 7 + 15) = 22"),
                (("End",), "Строка 8: путь", "Кратчайший путь: 1 3 6 5 12, стоимость 29")):
            if keys:
                self.program.key(*keys)

            def said():
                text = self.selected_line(listing)
                return text if text and text.startswith(line) and numbers in text else None
            wait_for(f"{line} … {numbers}", said)
            if keys:
                wait_for(f"{numbers} announced", lambda: heard_line(numbers))

        # Played from the last step, the steps begin again and go on by themselves.
        play = self.program.control("push button", "Воспроизвести")
        self.assertIsNotNone(play)
        self.program.key("space")
        self.label_starting("step 1 on its own", "Шаг 1:")
        self.label_starting("step 2 on its own", "Шаг 2:")
        self.assertIsNotNone(self.program.control("push button", "Пауза"))
        self.program.key("space")
        wait_for("play stopped", lambda: self.program.control("push button", "Воспроизвести"))
        shown = next(label.name for label in self.program.controls("label")
                     if label.name.startswith("Шаг "))
        time.sleep(2.5)  # more than two steps at one a second
        self.assertEqual(shown, next(label.name for label in self.program.controls("label")
                                     if label.name.startswith("Шаг ")))

    def type_practice_row(self, cells, check="Return"):
        """A row of «Проверь себя» from the keyboard: each cell that takes text, Tab between
        them, then `check`: Enter at the row's last cell, Ctrl+Enter anywhere."""
        for i, cell in enumerate(cells):
            if cell:
                self.program.type_text(cell)
            if i + 1 < len(cells):
                self.program.key("Tab")
        self.program.key(check)

    def showing(self, role, name):
        return next((control for control in self.program.controls(role, name)
                     if control.getState().contains(pyatspi.STATE_SHOWING)), None)

    def label_starting(self, what, start):
        return wait_for(what, lambda: next(
            (label for label in self.program.controls("label") if label.name.startswith(start)),
            None))

    def test_practice_from_the_keyboard_alone(self):
        self.type_edge_list(TEN_EDGES)
        # The step window open beside: its table is the answer, hidden while the student
        # writes it.
        self.choose_in_picture_menu(2)  # «Кратчайший путь по шагам…»
        wait_for("the step table", lambda: self.showing("table", "Метки узлов по шагам"))
        edges, _ = self.boxes()
        self.program.click(edges)
        self.program.key("F8")
        wait_for("the practice table",
                 lambda: self.program.control("table", "Ваша таблица по шагам"))
        wait_for("the step table hidden",
                 lambda: self.showing("table", "Метки узлов по шагам") is None)
        # The cells that take text, from «Постоянный»: permanent labels are locked.
        steps = [["1", "", "7/1", "9 / 1", "", "", "14 / 1", ""],
                 ["2", "", "", "22 / 2", "", "", ""],
                 ["3", "", "20 / 3", "", "11 / 3", ""],
                 ["6", "", "20 / 6", "", ""],
                 ["4", "", "", ""],
                 ["5", "", "29 / 5"],
                 ["12", ""]]
        for number, cells in enumerate(steps):
            self.type_practice_row(cells)
            self.label_starting(f"step {number} right", f"Шаг {number}: верно")
        self.label_starting("the score", "Верно с первой попытки: 7 из 7 шагов")

        # Closed and opened again, the attempt is still there; the step table is back.
        self.program.key("Escape")
        wait_for("the practice closed",
                 lambda: self.program.control("table", "Ваша таблица по шагам") is None)
        wait_for("the step table back", lambda: self.showing("table", "Метки узлов по шагам"))
        self.program.click(edges)
        self.program.key("F8")
        table = wait_for("the practice table again",
                         lambda: self.program.control("table", "Ваша таблица по шагам"))
        self.label_starting("the score kept", "Верно с первой попытки: 7 из 7 шагов")

        # A new attempt, once asked: node 4's cell at step 1 written 21 / 2.
        self.program.key("ctrl+n")
        self.program.click(wait_for("the question", lambda: self.showing("push button",
                                                                         "Начать заново")))
        self.label_starting("a fresh score", "Верно с первой попытки: 0 из 7 шагов")
        self.type_practice_row(steps[0])
        self.label_starting("step 0 right", "Шаг 0: верно")
        # Enter goes on along the row, past node 2's own cell (made permanent, its label
        # stays) to node 3's: no try is spent before its end...
        self.program.type_text("2")
        self.program.key("Return")
        cells = table.queryTable()
        wait_for("the next cell of the row", lambda: cells.getAccessibleAt(1, 3).getState()
                 .contains(pyatspi.STATE_FOCUSED))
        self.label_starting("nothing checked yet", "Верно с первой попытки: 1 из 7 шагов · "
                            "попыток: 1 ·")
        # ...and Ctrl+Enter checks at once.
        self.type_practice_row(["", "21 / 2"], check="ctrl+Return")
        reason = ("Стр. 5: 2 → 4, 7 + 15 = 22, не 21 — метка узла 4 должна стать "
                  "22\u00a0/\u00a02")
        self.label_starting("step 1 wrong", "Шаг 1: одна ошибка — " + reason)
        cell = wait_for("node 4's cell at step 1", lambda: next(
            (c for c in [table.queryTable().getAccessibleAt(1, 4)] if c.name.endswith("ошибка")),
            None))
        self.assertEqual(cell.name, "21 / 2, ошибка")
        self.assertEqual(cell.description, reason)

    def test_long_stretch_of_typing_keeps_the_program_up(self):
        """The 95 edits that crashed Graphviz when it ran inside the program, typed."""
        with open(os.path.join(os.path.dirname(__file__), "..", "data",
                               "layout-sequence-crash.txt"), encoding="utf-8") as file:
            lists = [text.strip() for text in file.read().split("====\n")]
        edges, _ = self.boxes()
        picture = self.program.control(None, "Граф")
        self.program.click(edges)
        for index, text in enumerate(lists):
            # Pasted over the whole list, as quick as a person edits a list they have.
            if text:
                subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text,
                               text=True, env=self.program.env, check=True, timeout=20)
                self.program.key("ctrl+a", "ctrl+v")
            else:
                self.program.key("ctrl+a", "Delete")
            wait_for(f"edit {index} in the box", lambda: self.program.text_of(edges) == text)
            count = len([line for line in text.split("\n")[:25] if line])
            wait_for(f"the picture of edit {index}",
                     lambda: f"ветвей: {count}." in picture.description)
            self.assertNotIn("Graphviz", picture.description)
            self.assertIsNone(self.program.process.poll(), f"the program ended at edit {index}")

    def test_picture_describes_both_routes_and_exports_an_svg(self):
        self.type_edge_list(TEN_EDGES)
        picture = self.program.control(None, "Граф")
        shortest = "Кратчайший путь: 1 3 6 5 12, стоимость 29"
        wait_for("the picture of the typed list",
                 lambda: picture.description == f"Узлов: 7, ветвей: 10. {shortest}")
        self.execute()
        wait_for("the walk on the picture", lambda: "Пройденный путь: 1 2 3 4 5 12, стоимость 43. "
                 f"{shortest}" in picture.description)

        path = os.path.join(self.folder, "graph.svg")
        self.choose_in_picture_menu(4)  # «Сохранить рисунок…»
        dialog = wait_for("the file dialog", lambda: self.program.control("dialog"))
        wait_for("the dialog to take the keyboard", lambda: self.program.control("text", root=dialog))
        self.program.type_text(path)
        self.program.key("Return")
        wait_for("the saved picture", lambda: os.path.exists(path) and os.path.getsize(path) > 0)
        with open(path, encoding="utf-8") as svg:
            content = svg.read()
        self.assertIn("<svg", content)
        self.assertIn(shortest, content)

    def test_nodes_and_edges_are_found_through_the_accessibility_tree(self):
        self.type_edge_list(TEN_EDGES)
        picture = self.program.control(None, "Граф")
        wait_for("the picture of the typed list", lambda: "ветвей: 10" in picture.description)
        self.execute()
        wait_for("the walk on the picture", lambda: "Пройденный путь" in picture.description)
        names = [picture.getChildAtIndex(i).name for i in range(picture.childCount)]
        self.assertEqual(names[:7], [f"Узел {n}" for n in (1, 2, 3, 4, 5, 6, 12)])
        self.assertIn("Ветвь 5 → 12, вес 9, строка 9", names)
        x, y, width, height = self.program.extents(picture)
        node = self.program.control(None, "Узел 3", root=picture)
        nx, ny, nw, nh = self.program.extents(node)
        self.assertTrue(x <= nx and nx + nw <= x + width and y <= ny and ny + nh <= y + height)
        self.assertEqual(self.program.control(None, "Узел 2", root=picture).description,
                         "закрашен")

    def test_arrow_keys_move_the_screen_readers_focus_through_the_picture(self):
        self.type_edge_list(EXAMPLE)
        picture = self.program.control(None, "Граф")
        wait_for("the picture of the typed list", lambda: "ветвей: 3" in picture.description)
        # Tab from the last control before it, as a keyboard user reaches it.
        self.program.click(self.program.control("push button", "Очистить"))
        self.program.key("Tab")
        wait_for("the picture's focus",
                 lambda: picture.getState().contains(pyatspi.STATE_FOCUSED))
        # Nodes 1, 2, 3, 12, then the edge on line 1; Down follows it to node 2.
        self.program.key(*["Right"] * 5)
        focused = wait_for("the edge focused", lambda: next(
            (picture.getChildAtIndex(i) for i in range(picture.childCount)
             if picture.getChildAtIndex(i).getState().contains(pyatspi.STATE_FOCUSED)), None))
        self.assertEqual(focused.name, "Ветвь 1 → 2, вес 7, строка 1")
        # What a screen reader hears: the focus event names the node itself.
        heard = []

        def listen(event):
            if event.detail1 and event.source is not None:
                heard.append(event.source.name)

        pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listen,
                        "object:state-changed:focused")
        self.program.key("Down")
        context = GLib.MainContext.default()

        def node_2_heard():
            while context.iteration(False):
                pass
            return "Узел 2" in heard

        wait_for("the focus event of node 2", node_2_heard)
        self.assertEqual(self.program.control(None, "Узел 2", root=picture).getState().contains(
            pyatspi.STATE_FOCUSED), True)
    # --- the graph drawn on the picture -------------------------------------------------

    def picture_items(self, picture):
        return [picture.getChildAtIndex(i) for i in range(picture.childCount)]

    def node_centre(self, picture, number):
        node = wait_for(f"node {number}",
                        lambda: self.program.control(None, f"Узел {number}", root=picture))
        x, y, width, height = self.program.extents(node)
        return x + width // 2, y + height // 2

    def empty_spot(self, picture):
        """A point of the picture off every node and edge, above the hint strip."""
        x, y, width, height = self.program.extents(picture)
        rects = []
        for item in self.picture_items(picture):
            ix, iy, iw, ih = self.program.extents(item)
            margin = 16 if item.name.startswith("Узел") else 10
            rects.append((ix - margin, iy - margin, ix + iw + margin, iy + ih + margin))
        for py in range(y + 15, y + height - 45, 5):
            for px in range(x + 15, x + width - 15, 5):
                if not any(l <= px <= r and t <= py <= b for l, t, r, b in rects):
                    return px, py
        self.fail("no empty place in the picture")

    def shift_drag(self, start, end):
        (x1, y1), (x2, y2) = start, end
        self.program.xdotool("mousemove", "--sync", str(x1), str(y1), "keydown", "shift",
                             "mousedown", "1", "mousemove", "--sync", str((x1 + x2) // 2),
                             str((y1 + y2) // 2), "mousemove", "--sync", str(x2), str(y2),
                             "mouseup", "1", "keyup", "shift")

    def edge_spot(self, picture):
        """An edge and a point on its line: the thinnest edge's middle, which is on its line
        however the line bends within its box."""
        edges = [e for e in self.picture_items(picture) if e.name.startswith("Ветвь")]
        edge = min(edges, key=lambda e: min(self.program.extents(e)[2:]))
        x, y, width, height = self.program.extents(edge)
        self.assertLess(min(width, height), 14, edge.name)
        return edge, (x + width // 2, y + height // 2)

    def test_ten_edge_example_drawn_with_the_mouse(self):
        edges_box, result = self.boxes()
        picture = self.program.control(None, "Граф")
        # Nodes 1 and 12 are drawn from the start; every other node is made by a drag into
        # empty space, so each edge out of a node keeps its place among that node's edges.
        steps = [(1, None, 7), (1, None, 9), (2, 3, 10), (2, None, 15), (3, 4, 11),
                 (4, None, 6), (5, 12, 9), (1, None, 14), (3, 6, 2), (6, 5, 9)]
        expected = ["1,2=7;", "1,3=9;", "2,3=10;", "2,4=15;", "3,4=11;", "4,5=6;", "5,12=9;",
                    "1,6=14;", "3,6=2;", "6,5=9;"]
        for count, (source, target, weight) in enumerate(steps, start=1):
            wait_for(f"the picture of {count - 1} edges",
                     lambda: f"ветвей: {count - 1}." in picture.description
                     or (count == 1 and "ветв" not in picture.description))
            start = self.node_centre(picture, source)
            end = self.node_centre(picture, target) if target else self.empty_spot(picture)
            self.shift_drag(start, end)
            self.program.type_text(str(weight))
            self.program.key("Return")
            wait_for(f"edge {count} written",
                     lambda: self.program.text_of(edges_box) == "\n".join(expected[:count]))
        built = "\n".join(expected)

        self.execute()
        wait_for("the path", lambda: self.program.text_of(result))
        self.assertEqual(self.program.copy_text_of(result), "1 2 3 4 5 12")
        self.assertEqual(self.cost_label().name, "Минимальная стоимость: 43")

        # A weight changed by a double click on its edge, in place.
        wait_for("the picture of ten edges", lambda: "ветвей: 10." in picture.description)
        edge, spot = self.edge_spot(picture)
        line = int(edge.name.rsplit(" ", 1)[1]) - 1
        self.program.xdotool("mousemove", "--sync", *map(str, spot), "click", "--repeat", "2",
                             "--delay", "80", "1")
        self.program.type_text("42")
        self.program.key("Return")
        changed = expected.copy()
        changed[line] = changed[line].split("=")[0] + "=42;"
        wait_for("the weight changed", lambda: self.program.text_of(edges_box) == "\n".join(changed))

        # An edge deleted: a click makes it current, Delete removes its line.
        wait_for("the new weight drawn", lambda: "вес 42" in " ".join(
            e.name for e in self.picture_items(picture)))
        edge, spot = self.edge_spot(picture)
        line = int(edge.name.rsplit(" ", 1)[1]) - 1
        self.program.xdotool("mousemove", "--sync", *map(str, spot), "click", "1")
        self.program.key("Delete")
        removed = changed[:line] + changed[line + 1:]
        wait_for("the edge deleted", lambda: self.program.text_of(edges_box) == "\n".join(removed))

        # Each was one step of the list's undo.
        self.program.key("ctrl+z")
        wait_for("the deletion undone", lambda: self.program.text_of(edges_box) == "\n".join(changed))
        self.program.key("ctrl+z")
        wait_for("the weight undone", lambda: self.program.text_of(edges_box) == built)

    def test_edge_added_from_the_keyboard(self):
        self.type_edge_list("1,2=7;")
        edges_box, _ = self.boxes()
        picture = self.program.control(None, "Граф")
        wait_for("the picture of the list", lambda: "ветвей: 1." in picture.description)
        self.choose_in_picture_menu(11)  # «Добавить ветвь…»
        dialog = wait_for("the edge dialog", lambda: self.program.control("dialog"))
        wait_for("the dialog to take the keyboard",
                 lambda: self.program.controls("spin button", root=dialog))
        self.program.type_text("2")
        self.program.key("Tab")
        self.program.type_text("12")
        self.program.key("Tab")
        self.program.type_text("5")
        self.program.key("Return")
        wait_for("the edge written",
                 lambda: self.program.text_of(edges_box) == "1,2=7;\n2,12=5;")


    def node_centre(self, picture, number):
        x, y, width, height = self.program.extents(
            self.program.control(None, f"Узел {number}", root=picture))
        return x + width // 2, y + height // 2

    def test_dragged_node_stays_where_dropped_after_an_edit(self):
        self.type_edge_list(TEN_EDGES)
        picture = self.program.control(None, "Граф")
        wait_for("the picture of the typed list", lambda: "ветвей: 10" in picture.description)
        # Dropped on the spot of the picture farthest from the other nodes.
        x, y, width, height = self.program.extents(picture)
        others = [self.node_centre(picture, n) for n in (1, 2, 4, 5, 6, 12)]
        spots = [(sx, sy) for sx in range(x + 40, x + width - 40, 8)
                 for sy in range(y + 40, y + height - 60, 8)]
        drop = max(spots, key=lambda s: min((s[0] - o[0]) ** 2 + (s[1] - o[1]) ** 2
                                            for o in others))
        start = self.node_centre(picture, 3)
        self.program.xdotool("mousemove", "--sync", str(start[0]), str(start[1]))
        self.program.xdotool("mousedown", "1")
        for step in range(1, 9):
            self.program.xdotool("mousemove", "--sync",
                                 str(start[0] + (drop[0] - start[0]) * step // 8),
                                 str(start[1] + (drop[1] - start[1]) * step // 8))
        self.program.xdotool("mouseup", "1")

        def near_drop():
            cx, cy = self.node_centre(picture, 3)
            return abs(cx - drop[0]) <= 2 and abs(cy - drop[1]) <= 2
        wait_for("node 3 where it was dropped", near_drop)

        edges, _ = self.boxes()
        self.program.click(edges)
        self.program.key("ctrl+End", "Return")
        self.program.type_text("3,12=5;")
        wait_for("the picture of the longer list", lambda: "ветвей: 11" in picture.description)
        self.assertTrue(near_drop(), (self.node_centre(picture, 3), drop))


    def test_corner_button_opens_the_large_picture_which_follows_execute(self):
        self.type_edge_list(TEN_EDGES)
        picture = self.program.control(None, "Граф")
        wait_for("the picture of the typed list", lambda: "ветвей: 10" in picture.description)
        self.program.click(self.program.control("push button", "Рисунок в отдельном окне"))
        window = wait_for("the large picture's window",
                          lambda: self.program.find_window("Алгоритм Дейкстры — рисунок"))
        # Out of the main window's way, which the clicks below are for.
        self.program.xdotool("windowsize", "--sync", window, "240", "200")
        self.program.xdotool("windowmove", "--sync", window, "0", "0")
        pictures = wait_for("both pictures", lambda: (lambda found: found if len(found) == 2
                                                      else None)(
            self.program.controls(None, "Граф")))
        self.execute()
        walk = "Пройденный путь: 1 2 3 4 5 12, стоимость 43"
        for index, shown in enumerate(pictures):
            wait_for(f"the walk on picture {index}", lambda: walk in shown.description)

TWELVE_NODES = "\n".join(["1,2=7;", "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;", "3,4=11;",
                          "3,6=2;", "4,5=6;", "5,12=19;", "6,5=9;", "6,7=3;", "7,8=4;",
                          "8,9=2;", "9,10=5;", "10,11=1;", "11,12=6;"])


class ThreeWindowsOnASmallScreen(WindowEndToEnd):
    """1024×768: the step table, the pass table and the practice open at once."""

    def geometry(self, window):
        values = dict(line.split("=") for line in
                      self.program.xdotool("getwindowgeometry", "--shell", window).split())
        x, y, width, height = (int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        return x, y, x + width, y + height

    def test_no_window_over_the_list_the_picture_or_another(self):
        self.type_edge_list(TWELVE_NODES)
        picture = self.program.control(None, "Граф")
        self.program.click(picture)
        self.program.key("F7")
        step = wait_for("the step window", lambda: self.program.find_window("Кратчайший путь по шагам"))
        self.program.click(picture)
        self.program.key("F8")
        practice = wait_for("the practice", lambda: self.program.find_window("Проверь себя"))
        self.choose_in_picture_menu(1)  # «Ход обхода…»
        passes = wait_for("the pass window", lambda: self.program.find_window("Ход обхода"))
        wait_for("the pass table", lambda: self.program.control("table", "Ход обхода"))

        edges, _ = self.boxes()
        kept = []
        for part in (edges, picture):
            x, y, width, height = self.program.extents(part)
            kept.append((x, y, x + width, y + height))
        windows = {name: self.geometry(window) for name, window in
                   (("step", step), ("practice", practice), ("pass", passes))}

        def overlap(a, b):
            return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]

        for name, box in windows.items():
            self.assertTrue(0 <= box[0] and 0 <= box[1] and box[2] <= 1024 and box[3] <= 768,
                            (name, box))
            for part in kept:
                self.assertFalse(overlap(box, part), (name, box, part))
            for other, other_box in windows.items():
                if other != name:
                    self.assertFalse(overlap(box, other_box), (name, box, other, other_box))
        # Every node column of the practice in sight, the last one whole.
        table = self.program.control("table", "Ваша таблица по шагам")
        header = next(h for h in self.program.controls(None, "Узел 12", root=table))
        x, _, width, _ = self.program.extents(header)
        self.assertLessEqual(x + width, windows["practice"][2])


class StartWithFile(WindowEndToEnd):
    """`deyroute FILE`, as a file manager starts it; Qt's own options still work."""

    def arguments(self):
        path = os.path.join(self.folder, "graph.dey")
        with open(path, "wb") as file:
            file.write(b"1,2=7;\r\n1,3=9;\r\n2,12=5;")
        return ("-platform", "xcb", path)

    def test_the_file_opens(self):
        edges, result = self.boxes()
        wait_for("the edge list from the file", lambda: self.program.text_of(edges) == EXAMPLE)
        self.execute()
        wait_for("the path", lambda: self.program.text_of(result) == "1 2 12")


class StartWithMissingFile(WindowEndToEnd):
    def arguments(self):
        return (os.path.join(self.folder, "missing.dey"),)

    def test_error_box_over_a_usable_window(self):
        box = wait_for("the error box", self.error_box)
        missing = os.path.join(self.folder, "missing.dey")
        texts = [l.name for l in self.program.controls("label", root=box)]
        self.assertTrue(any(t.startswith(f'Cannot open file "{missing}". ') for t in texts), texts)
        self.program.key("Return")
        wait_for("the error box to close", lambda: self.error_box() is None)

        self.type_edge_list(EXAMPLE)
        self.execute()
        _, result = self.boxes()
        wait_for("the path", lambda: self.program.text_of(result) == "1 2 12")


class SaveOnAFullDisk(WindowEndToEnd):
    """Save through the real dialog onto a file on a disk with no room left: a tiny tmpfs
    that run-on-small-disk.sh mounts for this test alone (DEYROUTE_SMALL_DISK)."""

    def setUp(self):
        self.disk = os.environ.get("DEYROUTE_SMALL_DISK")
        if not self.disk:
            self.skipTest("needs a small disk of its own (run-on-small-disk.sh)")
        super().setUp()

    def test_old_file_stays_and_the_error_box_says_why(self):
        path = os.path.join(self.disk, "graph.dey")
        with open(path, "wb") as old:
            old.write(b"1,12=5;")
        with open(os.path.join(self.disk, "filler"), "wb", buffering=0) as filler:
            try:
                while True:
                    filler.write(b"f" * 4096)
            except OSError:
                pass
            try:
                while True:
                    filler.write(b"f")
            except OSError:
                pass

        self.type_edge_list(EXAMPLE)
        self.choose_in_file_dialog("Сохранить", path)
        # The system's text, in Qt's Russian where it has one.
        self.assertTrue({f'Cannot create file "{path}". Нет свободного места на устройстве.',
                         f'Cannot create file "{path}". No space left on device.'}
                        & set(self.error_texts()))
        with open(path, "rb") as old:
            self.assertEqual(old.read(), b"1,12=5;")
        self.assertEqual(sorted(os.listdir(self.disk)), ["filler", "graph.dey"])

def load_tests(loader, tests, pattern):
    # The subclasses above run only their own cases, not those they inherit.
    suite = unittest.TestSuite()
    for case in (WindowEndToEnd, ThreeWindowsOnASmallScreen, StartWithFile, StartWithMissingFile,
                 SaveOnAFullDisk):
        names = [n for n in vars(case) if n.startswith("test_")]
        suite.addTests(case(name) for name in names)
    return suite


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)

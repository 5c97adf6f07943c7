<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>EdgeDrawing</name>
    <message>
        <source>Ветвь</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Перетаскивание от узла к узлу рисует ветвь</source>
        <translation>Dragging from node to node draws an edge</translation>
    </message>
    <message>
        <source>Добавить ветвь…</source>
        <translation>Add edge…</translation>
    </message>
    <message>
        <source>Строка %1 изменена после рисунка: дождитесь нового рисунка.</source>
        <translation>Line %1 has changed since the picture was drawn: wait for the new picture.</translation>
    </message>
    <message>
        <source>Перетаскивание от узла %1 — новая ветвь из него</source>
        <translation>Drag from node %1 — a new edge out of it</translation>
    </message>
    <message>
        <source>Shift + перетаскивание от узла %1 — новая ветвь из него</source>
        <translation>Shift + drag from node %1 — a new edge out of it</translation>
    </message>
    <message>
        <source>Двойной щелчок — изменить вес ветви %1; щелчок, Delete — удалить</source>
        <translation>Double-click — change the weight of edge %1; click, Delete — remove it</translation>
    </message>
    <message>
        <source>Перетаскивание от узла к узлу — новая ветвь</source>
        <translation>Drag from node to node — a new edge</translation>
    </message>
    <message>
        <source>Shift + перетаскивание от узла к узлу — новая ветвь</source>
        <translation>Shift + drag from node to node — a new edge</translation>
    </message>
    <message>
        <source>Enter — записать вес, Escape — отменить</source>
        <translation>Enter — write the weight, Escape — cancel</translation>
    </message>
    <message>
        <source>Ведите к другому узлу или в пустое место</source>
        <translation>Drag on to another node or into empty space</translation>
    </message>
    <message>
        <source>Отпустите — ветвь %1 → %2</source>
        <translation>Release — edge %1 → %2</translation>
    </message>
    <message>
        <source>Отпустите — ветвь %1 → %2 к новому узлу %2</source>
        <translation>Release — edge %1 → %2 to the new node %2</translation>
    </message>
</context>
<context>
    <name>GraphView</name>
    <message>
        <source>Ход обхода…</source>
        <translation>Walk pass by pass…</translation>
    </message>
    <message>
        <source>Кратчайший путь по шагам…</source>
        <translation>Shortest path step by step…</translation>
    </message>
    <message>
        <source>Проверь себя…</source>
        <translation>Test yourself…</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Рисунок в отдельном окне</source>
        <translation>Picture in a separate window</translation>
    </message>
    <message>
        <source>Расположить заново</source>
        <translation>Lay out again</translation>
    </message>
    <message>
        <source>Сохранить отчёт…</source>
        <translation>Save report…</translation>
    </message>
    <message>
        <source>Новый вариант</source>
        <translation>New variant</translation>
    </message>
    <message>
        <source>Граф</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Клавиши, когда рисунок в фокусе:
← → — узлы по номерам, затем ветви по номерам строк;
↓ — по стрелке: от узла к первой по списку ветви из него, от ветви к узлу, в который она ведёт;
↑ — против стрелки: от ветви к узлу, из которого она выходит, от узла к первой по списку ветви в него;
Home, End — первый и последний; F2 — изменить вес ветви, Delete — удалить её;
Shift+F10 — меню.</source>
        <translation>Keys while the picture has the focus:
← → — the nodes by number, then the edges by line number;
↓ — along the arrow: from a node to the first edge out of it in the list, from an edge to the node it leads to;
↑ — against the arrow: from an edge to the node it leaves, from a node to the first edge into it in the list;
Home, End — the first and the last; F2 — change the edge&apos;s weight, Delete — remove it;
Shift+F10 — the menu.</translation>
    </message>
    <message>
        <source>Рисунок SVG или PNG *.svg *.png</source>
        <translation>SVG or PNG picture *.svg *.png</translation>
    </message>
</context>
<context>
    <name>LayoutFailure</name>
    <message>
        <source>отменено</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>dot не ответил за %1 с</source>
        <translation>dot did not answer within %1 s</translation>
    </message>
    <message>
        <source>dot дал слишком длинный ответ</source>
        <translation>dot gave too long an answer</translation>
    </message>
    <message>
        <source>dot не запустился</source>
        <translation>dot did not start</translation>
    </message>
    <message>
        <source>dot завершился аварийно</source>
        <translation>dot crashed</translation>
    </message>
    <message>
        <source>dot завершился с кодом %1</source>
        <translation>dot exited with code %1</translation>
    </message>
    <message>
        <source>программа dot не найдена</source>
        <translation>the dot program was not found</translation>
    </message>
    <message>
        <source>dot дал непонятный ответ</source>
        <translation>dot gave an answer that cannot be read</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Graphviz не смог расположить граф (%1): узлы по кругу, ветви проведены без него</source>
        <translation>Graphviz could not lay the graph out (%1): the nodes are placed on a circle, the edges drawn without it</translation>
    </message>
    <message>
        <source>Узлов: %1, ветвей: %2</source>
        <translation>Nodes: %1, edges: %2</translation>
    </message>
    <message>
        <source>Узлов: %1, ветвей: %2, узлы вне графа: %3</source>
        <translation>Nodes: %1, edges: %2, nodes outside the graph: %3</translation>
    </message>
</context>
<context>
    <name>PictureItemAccessible</name>
    <message>
        <source>Узел %1</source>
        <translation>Node %1</translation>
    </message>
    <message>
        <source>вне графа</source>
        <translation>outside the graph</translation>
    </message>
    <message>
        <source>метка %1</source>
        <translation>label %1</translation>
    </message>
    <message>
        <source>закрашен</source>
        <translation>filled</translation>
    </message>
    <message>
        <source>обведён</source>
        <translation>ringed</translation>
    </message>
    <message>
        <source>на цикле отрицательной стоимости</source>
        <translation>on a negative cycle</translation>
    </message>
    <message>
        <source>Ветвь %1 → %2, вес %3, строка %4</source>
        <translation>Edge %1 → %2, weight %3, line %4</translation>
    </message>
    <message>
        <source>пройдена</source>
        <translation>taken</translation>
    </message>
    <message>
        <source>просмотрена</source>
        <translation>examined</translation>
    </message>
    <message>
        <source>понизила метку</source>
        <translation>lowered the label</translation>
    </message>
    <message>
        <source>не понизила метку</source>
        <translation>did not lower the label</translation>
    </message>
    <message>
        <source>на кратчайшем пути</source>
        <translation>on the shortest path</translation>
    </message>
</context>
<context>
    <name>PictureOverlay</name>
    <message>
        <source>Обход: %1, стоимость %2</source>
        <translation>The walk: %1, cost %2</translation>
    </message>
    <message>
        <source>Пройденный путь: %1, стоимость %2</source>
        <translation>Path walked: %1, cost %2</translation>
    </message>
    <message>
        <source>В поле результата — узел, где кончился каждый проход, первые 20 знаков: %1…</source>
        <translation>The result box shows the node where each pass ended, first 20 characters: %1…</translation>
    </message>
    <message>
        <source>В поле результата — узел, где кончился каждый проход: %1</source>
        <translation>The result box shows the node where each pass ended: %1</translation>
    </message>
    <message>
        <source>В поле результата — первые 20 знаков пути: %1…</source>
        <translation>The result box shows the first 20 characters of the path: %1…</translation>
    </message>
    <message>
        <source>стоп</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Обход останавливается в узле %1. %2</source>
        <translation>The walk stops at node %1. %2</translation>
    </message>
    <message>
        <source>Обход: %1</source>
        <translation>The walk: %1</translation>
    </message>
    <message>
        <source>Проход %1: из узла %2 в узел %3, Best %4</source>
        <translation>Pass %1: from node %2 to node %3, Best %4</translation>
    </message>
</context>
<context>
    <name>PictureSvg</name>
    <message>
        <source>Граф</source>
        <translation>Graph</translation>
    </message>
</context>
<context>
    <name>PictureTools</name>
    <message>
        <source>Команды рисунка</source>
        <translation>Picture commands</translation>
    </message>
</context>
<context>
    <name>RouteError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Узел 12 недостижим из узла 1</source>
        <translation>Node 12 cannot be reached from node 1</translation>
    </message>
    <message>
        <source>Строка %1: узел %2 вне диапазона от 1 до 12</source>
        <translation>Line %1: node %2 is outside the range 1 to 12</translation>
    </message>
</context>
<context>
    <name>WalkFailure</name>
    <message>
        <source>сумма весов %1</source>
        <translation>sum of weights %1</translation>
    </message>
    <message>
        <source>сумма весов %1, а с петлями, просмотренными по пути, расстояние за круг меняется на %2</source>
        <translation>sum of weights %1; with the self-loops examined on the way, the distance changes by %2 per round</translation>
    </message>
    <message>
        <source>Обход проходит через узел 12 посреди прохода, но не останавливается в нём: он ходит по кругу %1 (%2)</source>
        <translation>The walk passes through node 12 in the middle of a pass but does not stop there: it goes round the cycle %1 (%2)</translation>
    </message>
    <message>
        <source>Обход не доходит до узла 12: он ходит по кругу %1 (%2)</source>
        <translation>The walk never reaches node 12: it goes round the cycle %1 (%2)</translation>
    </message>
    <message>
        <source>Обход проходит через узел 12 посреди прохода, но останавливается в узле %1: ни одна ветвь из него не даёт суммы меньше 10000</source>
        <translation>The walk passes through node 12 in the middle of a pass but stops at node %1: no edge out of it gives a sum below 10000</translation>
    </message>
    <message>
        <source>Обход проходит через узел 12 посреди прохода, но останавливается в узле %1: из него не выходит ни одной ветви</source>
        <translation>The walk passes through node 12 in the middle of a pass but stops at node %1: no edge leaves it</translation>
    </message>
    <message>
        <source>Обход останавливается в узле %1: ни одна ветвь из него не даёт суммы меньше 10000</source>
        <translation>The walk stops at node %1: no edge out of it gives a sum below 10000</translation>
    </message>
    <message>
        <source>Обход останавливается в узле %1: из него не выходит ни одной ветви</source>
        <translation>The walk stops at node %1: no edge leaves it</translation>
    </message>
    <message>
        <source>Узел 12 недостижим из узла 1</source>
        <translation>Node 12 cannot be reached from node 1</translation>
    </message>
</context>
<context>
    <name>WeightEditor</name>
    <message>
        <source>Вес ветви</source>
        <translation>Edge weight</translation>
    </message>
</context>
</TS>

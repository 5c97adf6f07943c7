<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>DijkstraSentences</name>
    <message>
        <source>Стр. %1: %2 → %3, %4 + %5 = %6 &lt; %7 — метка узла %3 обновлена: %8.</source>
        <translation>Line %1: %2 → %3, %4 + %5 = %6 &lt; %7 — the label of node %3 is lowered to %8.</translation>
    </message>
    <message>
        <source>Стр. %1: %2 → %3, %4 + %5 = %6 ≥ %7 — узел %3 уже постоянный.</source>
        <translation>Line %1: %2 → %3, %4 + %5 = %6 ≥ %7 — node %3 is already permanent.</translation>
    </message>
    <message>
        <source>Стр. %1: %2 → %3, %4 + %5 = %6 ≥ %7 — метка узла %3 остаётся %8.</source>
        <translation>Line %1: %2 → %3, %4 + %5 = %6 ≥ %7 — the label of node %3 stays %8.</translation>
    </message>
    <message>
        <source>%1: d(1) = 0, остальные метки ∞; узел %2 постоянный, d = %3.</source>
        <translation>%1: d(1) = 0, all other labels ∞; node %2 becomes permanent, d = %3.</translation>
    </message>
    <message>
        <source>%1: узел %2 постоянный, d = %3.</source>
        <translation>%1: node %2 becomes permanent, d = %3.</translation>
    </message>
    <message>
        <source>Из узла %1 ветвей нет.</source>
        <translation>No edge leaves node %1.</translation>
    </message>
    <message>
        <source>Временных узлов с конечной меткой больше нет.</source>
        <translation>No tentative node with a finite label is left.</translation>
    </message>
    <message>
        <source>%1, проверочный: ни одна ветвь не уменьшает метку — отрицательного цикла нет.</source>
        <translation>%1 (check): no edge lowers a label — there is no negative cycle.</translation>
    </message>
    <message>
        <source>%1, проверочный: %2</source>
        <translation>%1 (check): %2</translation>
    </message>
    <message>
        <source>Цикл отрицательной стоимости %1 (сумма весов %2) в узел 12 не ведёт.</source>
        <translation>The negative cycle %1 (sum of weights %2) does not lead to node 12.</translation>
    </message>
    <message>
        <source>%1: d(1) = 0, остальные метки ∞.</source>
        <translation>%1: d(1) = 0, all other labels ∞.</translation>
    </message>
    <message>
        <source>%1: ни одна метка не изменилась — расчёт окончен.</source>
        <translation>%1: no label changed — the calculation is over.</translation>
    </message>
    <message>
        <source>Стр. %1: %2 → %3, %4 + %5 = %6 &lt; %7 — ветвь %2 → %3 всё ещё уменьшает метку — отрицательный цикл.</source>
        <translation>Line %1: %2 → %3, %4 + %5 = %6 &lt; %7 — edge %2 → %3 still lowers the label — a negative cycle.</translation>
    </message>
    <message>
        <source>Шаг %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>Раунд %1</source>
        <translation>Round %1</translation>
    </message>
    <message>
        <source>Веса ветвей, достижимых из узла 1, неотрицательны: алгоритм Дейкстры</source>
        <translation>The edges reachable from node 1 have no negative weights: Dijkstra&apos;s algorithm</translation>
    </message>
    <message>
        <source>Отрицательный вес в строке %1: алгоритм Дейкстры неприменим, расчёт по Беллману — Форду</source>
        <translation>Negative weight on line %1: Dijkstra&apos;s algorithm does not apply, so Bellman–Ford is used</translation>
    </message>
    <message>
        <source>%1: узел %2 постоянный, d = %3</source>
        <translation>%1: node %2 becomes permanent, d = %3</translation>
    </message>
    <message>
        <source>%1: d(1) = 0, остальные метки ∞</source>
        <translation>%1: d(1) = 0, all other labels ∞</translation>
    </message>
    <message>
        <source>%1, проверочный: ни одна ветвь не уменьшает метку</source>
        <translation>%1 (check): no edge lowers a label</translation>
    </message>
    <message>
        <source>%1, проверочный: ветвь %2 → %3 всё ещё уменьшает метку — отрицательный цикл</source>
        <translation>%1 (check): edge %2 → %3 still lowers the label — a negative cycle</translation>
    </message>
    <message>
        <source>%1: ни одна метка не изменилась</source>
        <translation>%1: no label changed</translation>
    </message>
    <message>
        <source>%1: понижена метка узла %2</source>
        <translation>%1: the label of node %2 is lowered</translation>
    </message>
    <message>
        <source>%1: понижены метки узлов %2</source>
        <translation>%1: the labels of nodes %2 are lowered</translation>
    </message>
    <message>
        <source>%1; путь на рисунке, %2, стоит столько же</source>
        <translation>%1; the path in the picture, %2, costs the same</translation>
    </message>
    <message>
        <source>%1; путь на рисунке идёт через те же узлы по строкам %2 и стоит столько же</source>
        <translation>%1; the path in the picture goes through the same nodes along lines %2 and costs the same</translation>
    </message>
</context>
<context>
    <name>EdgeListEdit</name>
    <message>
        <source>Вес %1 не поместится в строку: читаются веса от %2 до %3.</source>
        <translation>The weight %1 does not fit in the line: weights from %2 to %3 can be read.</translation>
    </message>
    <message>
        <source>Узел %1 не записать: номера узлов от 1 до %2.</source>
        <translation>Node %1 cannot be written: nodes are numbered from 1 to %2.</translation>
    </message>
    <message>
        <source>Вес пуст: читаются веса от %1 до %2.</source>
        <translation>The weight is empty: weights from %1 to %2 can be read.</translation>
    </message>
    <message>
        <source>Вес «%1» — не целое число: читаются веса от %2 до %3.</source>
        <translation>The weight “%1” is not a whole number: weights from %2 to %3 can be read.</translation>
    </message>
    <message>
        <source>Ветвь некуда записать: все %1 читаемых строк заняты, а строки после %1-й не читаются.</source>
        <translation>There is no line to write the edge on: all %1 lines that are read are taken, and lines after line %1 are not read.</translation>
    </message>
    <message>
        <source>Новый узел не добавить: в графе уже все %1 узлов, больше их не бывает.</source>
        <translation>No new node can be added: the graph already has all %1 nodes, and it never has more.</translation>
    </message>
    <message>
        <source>Строки %1 среди читаемых нет.</source>
        <translation>Line %1 is not among the lines that are read.</translation>
    </message>
    <message>
        <source>Строка %1 не задаёт ветви между узлами от 1 до %2: вес не изменить.</source>
        <translation>Line %1 gives no edge between nodes from 1 to %2: its weight cannot be changed.</translation>
    </message>
    <message>
        <source>Строки %1 нет.</source>
        <translation>There is no line %1.</translation>
    </message>
</context>
<context>
    <name>LineAccount</name>
    <message>
        <source>запятой нет среди первых 8 знаков</source>
        <translation>there is no comma among the first 8 characters</translation>
    </message>
    <message>
        <source>запятая стоит %1-м знаком, а должна стоять 2-м или 3-м</source>
        <translation>the comma is character %1, but it must be character 2 or 3</translation>
    </message>
    <message>
        <source>знака равенства нет среди первых 8 знаков</source>
        <translation>there is no equals sign among the first 8 characters</translation>
    </message>
    <message>
        <source>знак равенства стоит %1-м знаком, а должен стоять 4-м, 5-м или 6-м</source>
        <translation>the equals sign is character %1, but it must be character 4, 5 or 6</translation>
    </message>
    <message>
        <source>начальный узел</source>
        <translation>source node</translation>
    </message>
    <message>
        <source>конечный узел</source>
        <translation>target node</translation>
    </message>
    <message>
        <source>вес</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>ветвь из узла %1 в строке %2 выше по списку может увести его раньше</source>
        <translation>the edge out of node %1 on line %2, higher up the list, may take it elsewhere first</translation>
    </message>
    <message>
        <source>ветви из узла %1 в строках %2 выше по списку могут увести его раньше</source>
        <translation>the edges out of node %1 on lines %2, higher up the list, may take it elsewhere first</translation>
    </message>
    <message>
        <source>расчёт остановится на этой строке: первый же проход дойдёт до неё, когда обход стоит в узле 1</source>
        <translation>the calculation will stop at this line: the very first pass reaches it while the walk stands at node 1</translation>
    </message>
    <message>
        <source>расчёт остановится на этой строке, если проход дойдёт до неё, когда обход стоит в узле %1</source>
        <translation>the calculation will stop at this line if a pass reaches it while the walk stands at node %1</translation>
    </message>
    <message>
        <source>расчёт остановится на этой строке, если проход дойдёт до неё, когда обход стоит в узле %1 (%2)</source>
        <translation>the calculation will stop at this line if a pass reaches it while the walk stands at node %1 (%2)</translation>
    </message>
    <message>
        <source>«Выполнить» остановится с этой ошибкой</source>
        <translation>“Execute” will stop with this error</translation>
    </message>
    <message>
        <source>«Выполнить» остановится раньше, на ошибке поле «%1» строки %2 (%3): сначала читаются начальные узлы всех строк, затем конечные узлы, затем веса</source>
        <translation>“Execute” will stop earlier, at the error in the “%1” field of line %2 (%3): the source nodes of all lines are read first, then the target nodes, then the weights</translation>
    </message>
    <message>
        <source>Ветвь из двузначного узла в однозначный пишется с пробелом перед конечным: «%1»</source>
        <translation>An edge from a two-digit node to a one-digit node is written with a space before the target: “%1”</translation>
    </message>
    <message>
        <source>Ветвь %1 → %2, вес %3; узел %1 вне графа (узлы 1–12): обход эту ветвь не рассматривает</source>
        <translation>Edge %1 → %2, weight %3; node %1 is outside the graph (nodes 1–12): the walk does not consider this edge</translation>
    </message>
    <message>
        <source>Ветвь %1 → %2, вес %3; узел %2 вне графа (узлы 1–12): %4</source>
        <translation>Edge %1 → %2, weight %3; node %2 is outside the graph (nodes 1–12): %4</translation>
    </message>
    <message>
        <source>Ветвь %1 → %2, вес %3</source>
        <translation>Edge %1 → %2, weight %3</translation>
    </message>
    <message>
        <source>Поле «%1» не читается как число: %2</source>
        <translation>The “%1” field does not read as a number: %2</translation>
    </message>
    <message>
        <source>Неполная ветвь: начальный узел %1, конечный узел не прочитан (%2)</source>
        <translation>Incomplete edge: source node %1, the target node is not read (%2)</translation>
    </message>
    <message>
        <source>Неполная ветвь: начальный узел %1, конечный узел не прочитан (%2). Узел 0 вне диапазона от 1 до 12: %3</source>
        <translation>Incomplete edge: source node %1, the target node is not read (%2). Node 0 is outside the range 1 to 12: %3</translation>
    </message>
    <message>
        <source>Неполная ветвь: конечный узел %1, вес %2, начальный узел не прочитан (%3). Обход эту строку не рассматривает</source>
        <translation>Incomplete edge: target node %1, weight %2, the source node is not read (%3). The walk does not consider this line</translation>
    </message>
    <message>
        <source>Ветви нет: %1; %2. Вес %3 прочитан, но без узлов не используется</source>
        <translation>No edge: %1; %2. The weight %3 is read, but without nodes it is not used</translation>
    </message>
    <message>
        <source>Ветви нет: %1; %2</source>
        <translation>No edge: %1; %2</translation>
    </message>
    <message>
        <source>Строки после 25-й не участвуют в расчёте</source>
        <translation>Lines after the 25th take no part in the calculation</translation>
    </message>
    <message>
        <source>Пустая строка: ветви нет</source>
        <translation>Empty line: no edge</translation>
    </message>
    <message>
        <source>Знаки после 8-го не читаются</source>
        <translation>Characters after the 8th are not read</translation>
    </message>
</context>
<context>
    <name>Pseudocode</name>
    <message>
        <source>d[1] ← 0; d[v] ← ∞ для остальных узлов</source>
        <translation>d[1] ← 0; d[v] ← ∞ for every other node</translation>
    </message>
    <message>
        <source>пока есть временный узел с конечной меткой:</source>
        <translation>while a tentative node has a finite label:</translation>
    </message>
    <message>
        <source>    u ← временный узел с наименьшей d; u — постоянный</source>
        <translation>    u ← the tentative node with the smallest d; make u permanent</translation>
    </message>
    <message>
        <source>    если u = 12: стоп</source>
        <translation>    if u = 12: stop</translation>
    </message>
    <message>
        <source>    для каждой строки u,v=w по порядку:</source>
        <translation>    for each line u,v=w in order:</translation>
    </message>
    <message>
        <source>        d[v] ← min(d[v], d[u] + w)</source>
        <translation>        d[v] ← min(d[v], d[u] + w)</translation>
    </message>
    <message>
        <source>        если d[v] уменьшилась: пред[v] ← u</source>
        <translation>        if d[v] decreased: pred[v] ← u</translation>
    </message>
    <message>
        <source>путь: от узла 12 по пред[v] назад к узлу 1</source>
        <translation>path: from node 12 back along pred[v] to node 1</translation>
    </message>
    <message>
        <source>повторить n − 1 раз (n — узлов, достижимых из 1):</source>
        <translation>repeat n − 1 times (n = number of nodes reachable from 1):</translation>
    </message>
    <message>
        <source>    для каждой строки u,v=w по порядку, где d[u] &lt; ∞:</source>
        <translation>    for each line u,v=w in order with d[u] &lt; ∞:</translation>
    </message>
    <message>
        <source>    если ни одна метка не изменилась: стоп</source>
        <translation>    if no label changed: stop</translation>
    </message>
    <message>
        <source>проверка: для каждой строки u,v=w, где d[u] &lt; ∞:</source>
        <translation>check: for each line u,v=w with d[u] &lt; ∞:</translation>
    </message>
    <message>
        <source>    если d[u] + w &lt; d[v]: отрицательный цикл, стоп</source>
        <translation>    if d[u] + w &lt; d[v]: negative cycle, stop</translation>
    </message>
    <message>
        <source>узел ← 1; d[1] ← 0; d[v] ← 10000 для остальных</source>
        <translation>node ← 1; d[1] ← 0; d[v] ← 10000 for the others</translation>
    </message>
    <message>
        <source>пока узел ≠ 12:</source>
        <translation>while node ≠ 12:</translation>
    </message>
    <message>
        <source>    Best ← 10000</source>
        <translation>    Best ← 10000</translation>
    </message>
    <message>
        <source>    для строк k = 1 … 25 по порядку:</source>
        <translation>    for lines k = 1 … 25 in order:</translation>
    </message>
    <message>
        <source>        если строка k выходит из текущего узла:</source>
        <translation>        if line k leaves the current node:</translation>
    </message>
    <message>
        <source>            d[цель] ← d[узел] + вес</source>
        <translation>            d[target] ← d[node] + weight</translation>
    </message>
    <message>
        <source>            если d[цель] &lt; Best: Best ← d[цель]; узел ← цель</source>
        <translation>            if d[target] &lt; Best: Best ← d[target]; node ← target</translation>
    </message>
    <message>
        <source>    дописать узел в поле результата</source>
        <translation>    append node to the result box</translation>
    </message>
    <message>
        <source>стоимость ← Best</source>
        <translation>cost ← Best</translation>
    </message>
    <message>
        <source>Алгоритм Дейкстры</source>
        <translation>Dijkstra&apos;s algorithm</translation>
    </message>
    <message>
        <source>Алгоритм Беллмана — Форда</source>
        <translation>Bellman–Ford algorithm</translation>
    </message>
    <message>
        <source>Жадный обход («Выполнить»)</source>
        <translation>Greedy walk (“Execute”)</translation>
    </message>
    <message>
        <source>стр. %1: d[%2] = min(%3, %4 + %5) = %6</source>
        <translation>line %1: d[%2] = min(%3, %4 + %5) = %6</translation>
    </message>
    <message>
        <source>стр. %1: %2 + %3 = %4 &lt; %5 — цикл</source>
        <translation>line %1: %2 + %3 = %4 &lt; %5 — cycle</translation>
    </message>
    <message>
        <source>стр. %1: %2 + %3 = %4 ≥ %5</source>
        <translation>line %1: %2 + %3 = %4 ≥ %5</translation>
    </message>
    <message>
        <source>u = %1, d = %2</source>
        <translation>u = %1, d = %2</translation>
    </message>
    <message>
        <source>раунд %1 из %2</source>
        <translation>round %1 of %2</translation>
    </message>
    <message>
        <source>метки изменились</source>
        <translation>labels changed</translation>
    </message>
    <message>
        <source>ни одна не изменилась</source>
        <translation>none changed</translation>
    </message>
    <message>
        <source>стр. %1: d[%2] = %3</source>
        <translation>line %1: d[%2] = %3</translation>
    </message>
    <message>
        <source>стр. %1: %2 &lt; %3 → узел %4</source>
        <translation>line %1: %2 &lt; %3 → node %4</translation>
    </message>
    <message>
        <source>проход %1</source>
        <translation>pass %1</translation>
    </message>
    <message>
        <source>узел %1</source>
        <translation>node %1</translation>
    </message>
    <message>
        <source>стр. %1: узел %2 вне графа — стоп</source>
        <translation>line %1: node %2 outside the graph — stop</translation>
    </message>
    <message>
        <source>стоимость %1</source>
        <translation>cost %1</translation>
    </message>
    <message>
        <source>%1, строка %2 из %3. %4</source>
        <translation>%1, line %2 of %3. %4</translation>
    </message>
    <message>
        <source>d(1) = 0, остальные метки ∞.</source>
        <translation>d(1) = 0, all other labels ∞.</translation>
    </message>
    <message>
        <source>Узел 12 постоянный — поиск окончен.</source>
        <translation>Node 12 is permanent — the search is over.</translation>
    </message>
    <message>
        <source>Раунд %1 из %2: каждая строка по порядку.</source>
        <translation>Round %1 of %2: every line in order.</translation>
    </message>
    <message>
        <source>Метки в раунде изменились — следующий раунд.</source>
        <translation>Labels changed in this round — on to the next round.</translation>
    </message>
    <message>
        <source>Ни одна метка не изменилась — расчёт окончен.</source>
        <translation>No label changed — the calculation is over.</translation>
    </message>
    <message>
        <source>Проверочный раунд: ищем строку, которая ещё уменьшает метку; метки не меняются.</source>
        <translation>Checking round: looking for a line that still lowers a label; the labels do not change.</translation>
    </message>
    <message>
        <source>Стр. %1: %2 → %3, %4 = %5 ≥ %6 — метку не уменьшает.</source>
        <translation>Line %1: %2 → %3, %4 = %5 ≥ %6 — does not lower the label.</translation>
    </message>
    <message>
        <source>Узел %1 постоянный, d = %2.</source>
        <translation>Node %1 becomes permanent, d = %2.</translation>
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
    <name>ShortestPath</name>
    <message>
        <source>Из узла 1 в узел 12 пути нет</source>
        <translation>There is no path from node 1 to node 12</translation>
    </message>
    <message>
        <source>Кратчайший путь не определён: цикл отрицательной стоимости</source>
        <translation>The shortest path is not defined: there is a negative cycle</translation>
    </message>
    <message>
        <source>Кратчайший путь не определён: цикл отрицательной стоимости %1 (сумма весов %2)</source>
        <translation>The shortest path is not defined: there is a negative cycle %1 (sum of weights %2)</translation>
    </message>
    <message>
        <source>Кратчайший путь: %1, стоимость %2</source>
        <translation>Shortest path: %1, cost %2</translation>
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
    <name>WalkTrace</name>
    <message>
        <source>Расстояния за круг не растут, и обход никогда не закончится</source>
        <translation>Over a round the distances do not grow, so the walk never ends</translation>
    </message>
    <message>
        <source>Следующие проходы тоже не берут ни одной ветви: расстояние узла %1 от них не уменьшается</source>
        <translation>The following passes take no edge either: they do not lower the distance of node %1</translation>
    </message>
    <message>
        <source>После прохода %1 обход снова в том же состоянии, что после прохода %2 (узел %3, расстояние %4): дальше проходы повторяются без конца</source>
        <translation>After pass %1 the walk is in the same state as after pass %2 (node %3, distance %4): from there on the passes repeat without end</translation>
    </message>
    <message>
        <source>%1: ни один путь из узла 1 к нему не ведёт</source>
        <translation>%1: no path from node 1 leads to it</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>ExecuteTexts</name>
    <message>
        <source>Минимальная стоимость: %1</source>
        <translation>Minimum cost: %1</translation>
    </message>
</context>
<context>
    <name>GraphExportMenu</name>
    <message>
        <source>Матрица весов (CSV)…</source>
        <translation>Weight matrix (CSV)…</translation>
    </message>
    <message>
        <source>Список ветвей (CSV)…</source>
        <translation>Edge list (CSV)…</translation>
    </message>
    <message>
        <source>Граф Graphviz (DOT)…</source>
        <translation>Graphviz graph (DOT)…</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>ImportBar</name>
    <message numerus="yes">
        <source>%n ветвь|%n ветви|%n ветвей</source>
        <translation>
            <numerusform>%n edge</numerusform>
            <numerusform>%n edges</numerusform>
        </translation>
    </message>
    <message>
        <source>Цель (узел файла):</source>
        <translation>Goal (the file&apos;s node):</translation>
    </message>
    <message>
        <source>последний</source>
        <translation>last</translation>
    </message>
    <message>
        <source>0 в матрице:</source>
        <translation>0 in the matrix:</translation>
    </message>
    <message>
        <source>определить по файлу</source>
        <translation>as the file says</translation>
    </message>
    <message>
        <source>нет ветви</source>
        <translation>no edge</translation>
    </message>
    <message>
        <source>ветвь веса 0</source>
        <translation>edge of weight 0</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>«%1»: %2, %3.</source>
        <translation>“%1”: %2, %3.</translation>
    </message>
    <message>
        <source>«%1»: %2, %3; %4.</source>
        <translation>“%1”: %2, %3; %4.</translation>
    </message>
    <message>
        <source>Список изменён после открытия файла «%1»; Ctrl+Z в списке вернёт прочитанное из него.</source>
        <translation>The list was changed after the file “%1” was opened; Ctrl+Z in the list brings back what was read from it.</translation>
    </message>
</context>
<context>
    <name>PassTableModel</name>
    <message>
        <source>стр. %1: %2→%3 = %4 %5 %6</source>
        <translation>line %1: %2→%3 = %4 %5 %6</translation>
    </message>
    <message>
        <source>стр. %1 из узла %2: узел вне графа, обход остановился</source>
        <translation>line %1 from node %2: a node outside the graph, the walk stopped</translation>
    </message>
    <message>
        <source>ни одной ветви из узла %1</source>
        <translation>no edge out of node %1</translation>
    </message>
    <message>
        <source>стр. %1 (%2→%3)</source>
        <translation>line %1 (%2→%3)</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Проход</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Начало: узел (расстояние)</source>
        <translation>Start: node (distance)</translation>
    </message>
    <message>
        <source>Просмотренные ветви: сумма против лучшей</source>
        <translation>Edges examined: sum against Best</translation>
    </message>
    <message>
        <source>Взяты</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Лучшая сумма</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Узел 12 достигнут: путь %1, стоимость %2</source>
        <translation>Node 12 reached: path %1, cost %2</translation>
    </message>
</context>
<context>
    <name>PassWindow</name>
    <message>
        <source>Ход обхода</source>
        <translation>The walk pass by pass</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Алгоритм Дейкстры — рисунок</source>
        <translation>Dijkstra&apos;s Algorithm — picture</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Full screen</translation>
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
    <name>StepTableModel</name>
    <message>
        <source>, постоянная метка</source>
        <translation>, permanent label</translation>
    </message>
    <message>
        <source>, метка обновлена</source>
        <translation>, label lowered</translation>
    </message>
    <message>
        <source>Узел %1</source>
        <translation>Node %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Алгоритм Дейкстры — вариант %1</source>
        <translation>Dijkstra&apos;s Algorithm — variant %1</translation>
    </message>
    <message>
        <source>Алгоритм Дейкстры</source>
        <translation>Dijkstra&apos;s Algorithm</translation>
    </message>
    <message>
        <source>Выполнить</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Минимальный путь</source>
        <translation>Minimum path</translation>
    </message>
    <message>
        <source>Список ветвей</source>
        <translation>Edge list</translation>
    </message>
    <message>
        <source>Одна ветвь в строке, например 1,2=7;</source>
        <translation>One edge per line, for example 1,2=7;</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Сохранить изменения в списке?</source>
        <translation>Save the changes to the list?</translation>
    </message>
    <message>
        <source>Программу выполнил студент, Тальверов, группы ЛАс-000</source>
        <translation>Program written by the student Talverov, group LAs-000</translation>
    </message>
    <message>
        <source>Ветви и пути</source>
        <translation>Edges and paths</translation>
    </message>
    <message>
        <source>Отчёт PDF</source>
        <translation>PDF report</translation>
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>ExercisePdf</name>
    <message>
        <source>зерно %1</source>
        <translation>seed %1</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Фамилия, имя: ______________________________    Группа: __________</source>
        <translation>Name: ______________________________    Class: __________</translation>
    </message>
    <message>
        <source>Ученик: %1    Группа: __________</source>
        <translation>Student: %1    Class: __________</translation>
    </message>
    <message>
        <source>Кратчайший путь: ____________________________    стоимость: ________</source>
        <translation>Shortest path: ____________________________    cost: ________</translation>
    </message>
    <message>
        <source>Жадный обход («Выполнить»): ____________________________    стоимость: ________</source>
        <translation>Greedy walk (Execute): ____________________________    cost: ________</translation>
    </message>
    <message>
        <source>Строк таблицы: %1; меток поставлено или улучшено: %2, из них улучшено: %3; сравнений без улучшения: %4; ветвей в пути: %5.</source>
        <translation>Table rows: %1; labels set or lowered: %2, of them lowered: %3; comparisons without improvement: %4; edges in the path: %5.</translation>
    </message>
    <message>
        <source>Ключ: вариант %1</source>
        <translation>Answer key: variant %1</translation>
    </message>
    <message>
        <source>Ключ: вариант %1 — %2</source>
        <translation>Answer key: variant %1 — %2</translation>
    </message>
    <message>
        <source>Кратчайший путь по шагам</source>
        <translation>The shortest path step by step</translation>
    </message>
    <message>
        <source>Алгоритм Дейкстры — варианты</source>
        <translation>Dijkstra&apos;s Algorithm — variants</translation>
    </message>
    <message>
        <source>Алгоритм Дейкстры — ключ</source>
        <translation>Dijkstra&apos;s Algorithm — answer key</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Алгоритм Дейкстры</source>
        <translation>Dijkstra&apos;s Algorithm</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <extracomment>The date and time in the page&apos;s heading, as QDateTime::toString() writes them.</extracomment>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>Как прочитан файл: %1</source>
        <translation>How the file was read: %1</translation>
    </message>
    <message>
        <source>Ход обхода</source>
        <translation>The walk pass by pass</translation>
    </message>
    <message>
        <source>Проверь себя: таблица студента</source>
        <translation>Test yourself: the student&apos;s table</translation>
    </message>
    <message>
        <source>✓ — клетка верна, ✗ — ошибка; каждая строка проверена от предыдущей строки студента. Под строкой — сколько попыток она заняла и что было неверно в первой; курсив на сером — строку заполнила программа («подсказка» — «Показать верный шаг», «показано» — «Показать решение»)</source>
        <translation>✓ — the cell is right, ✗ — a mistake; each row is checked from the student&apos;s row before it. Under a row: how many tries it took and what was wrong at the first; italic on grey — the program filled the row in (“hint” — “Show the right step”, “shown” — “Show the solution”)</translation>
    </message>
    <message>
        <source>Кратчайший путь по шагам</source>
        <translation>The shortest path step by step</translation>
    </message>
    <message>
        <source>Алгоритм Дейкстры — %1</source>
        <translation>Dijkstra&apos;s Algorithm — %1</translation>
    </message>
    <message>
        <source>список изменён после сохранения в файл %1</source>
        <translation>the list was changed after it was saved to the file %1</translation>
    </message>
    <message>
        <source>список изменён после открытия файла %1</source>
        <translation>the list was changed after the file %1 was opened</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Файл: %1</source>
        <translation>File: %1</translation>
    </message>
    <message numerus="yes">
        <source>… ещё %n строка|… ещё %n строки|… ещё %n строк</source>
        <translation>
            <numerusform>… %n more line</numerusform>
            <numerusform>… %n more lines</numerusform>
        </translation>
    </message>
    <message>
        <source>Список ветвей</source>
        <translation>Edge list</translation>
    </message>
    <message>
        <source>Серый курсив — не читается; пунктир — часть ветви; жирный с чертой — поле не число.</source>
        <translation>Grey italic — never read; dotted — part of an edge; bold underlined — the field is no number.</translation>
    </message>
    <message>
        <source>Жадный обход («Выполнить»): %1, стоимость %2</source>
        <translation>Greedy walk (Execute): %1, cost %2</translation>
    </message>
    <message>
        <source>Жадный обход («Выполнить»): %1, стоимость %2 (в поле результата: %3%4)</source>
        <translation>Greedy walk (Execute): %1, cost %2 (in the result box: %3%4)</translation>
    </message>
    <message>
        <source>Жадный обход («Выполнить») сообщает: %1</source>
        <translation>Greedy walk (Execute) reports: %1</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Раунд</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Постоянный</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>Узел %1</source>
        <translation>Node %1</translation>
    </message>
    <message>
        <source>Псевдокод: %1</source>
        <translation>Pseudocode: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n проход|%n прохода|%n проходов</source>
        <translation>
            <numerusform>%n pass</numerusform>
            <numerusform>%n passes</numerusform>
        </translation>
    </message>
    <message>
        <source>Метка: расстояние / откуда пришли, ∞ — узел не достигнут</source>
        <translation>Label: distance / predecessor, ∞ — node not reached</translation>
    </message>
    <message>
        <source>■ жирным — метка стала постоянной</source>
        <translation>■ bold — the label made permanent</translation>
    </message>
    <message>
        <source>курсив в рамке — метка уменьшена на этом шаге</source>
        <translation>italic in a frame — the label lowered at this step</translation>
    </message>
    <message>
        <source>курсив в рамке — метка уменьшена в этом раунде</source>
        <translation>italic in a frame — the label lowered in this round</translation>
    </message>
    <message>
        <source>серый фон — узел уже постоянный</source>
        <translation>grey ground — the node already permanent</translation>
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
</TS>

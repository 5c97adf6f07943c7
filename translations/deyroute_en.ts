<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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

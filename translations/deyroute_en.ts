<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AttemptDesk</name>
    <message>
        <source>Попытка «Проверь себя» *.deyattempt</source>
        <translation>“Test yourself” try *.deyattempt</translation>
    </message>
</context>
<context>
    <name>PlayControls</name>
    <message>
        <source>Воспроизвести</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Воспроизвести шаги (пробел)</source>
        <translation>Play the steps (Space)</translation>
    </message>
    <message>
        <source>Остановить (пробел)</source>
        <translation>Stop (Space)</translation>
    </message>
    <message>
        <source>Воспроизвести проходы (пробел)</source>
        <translation>Play the passes (Space)</translation>
    </message>
    <message>
        <source>Скорость, шагов в секунду</source>
        <translation>Speed, steps per second</translation>
    </message>
    <message>
        <source>Шагов в секунду: %1 (− и +)</source>
        <translation>Steps per second: %1 (− and +)</translation>
    </message>
    <message>
        <source>%1/с</source>
        <translation>%1/s</translation>
    </message>
</context>
<context>
    <name>PracticeModel</name>
    <message>
        <source>Подсказка: строку заполнила программа («Показать верный шаг»)</source>
        <translation>Hint: the program filled in the row (“Show the right step”)</translation>
    </message>
    <message>
        <source>Показано: строку заполнила программа («Показать решение»)</source>
        <translation>Shown: the program filled in the row (“Show the solution”)</translation>
    </message>
    <message>
        <source>Верно</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>%1, подсказка</source>
        <translation>%1, hint</translation>
    </message>
    <message>
        <source>%1, показано</source>
        <translation>%1, shown</translation>
    </message>
    <message>
        <source>%1, верно</source>
        <translation>%1, right</translation>
    </message>
    <message>
        <source>%1, ошибка</source>
        <translation>%1, wrong</translation>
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
        <source>%1 · подсказка</source>
        <translation>%1 · hint</translation>
    </message>
    <message>
        <source>%1 · показано</source>
        <translation>%1 · shown</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Проверь себя</source>
        <translation>Test yourself</translation>
    </message>
    <message>
        <source>%1. Назовите постоянный узел, впишите метки, что меняются; Enter ведёт по строке и в её конце проверяет, Ctrl+Enter — сразу.</source>
        <translation>%1. Name the node made permanent and write in the labels that change; Enter moves along the row and checks it at its end, Ctrl+Enter at once.</translation>
    </message>
    <message>
        <source>%1. Строка — раунд: впишите метки после него; Enter ведёт по строке и в её конце проверяет, Ctrl+Enter — сразу.</source>
        <translation>%1. A row is a round: write in the labels after it; Enter moves along the row and checks it at its end, Ctrl+Enter at once.</translation>
    </message>
    <message>
        <source>Проверка после каждого шага</source>
        <translation>Check after every step</translation>
    </message>
    <message>
        <source>Проверка в конце</source>
        <translation>Check at the end</translation>
    </message>
    <message>
        <source>Когда проверять</source>
        <translation>When to check</translation>
    </message>
    <message>
        <source>строго: меньший номер</source>
        <translation>strict: smaller number</translation>
    </message>
    <message>
        <source>Из равных наименьших меток верен только меньший номер узла, как в окне «Кратчайший путь по шагам»</source>
        <translation>Of equal smallest labels only the smaller node number is right, as in the “Shortest path step by step” window</translation>
    </message>
    <message>
        <source>Ваша таблица по шагам</source>
        <translation>Your table, step by step</translation>
    </message>
    <message>
        <source>Показать верный шаг</source>
        <translation>Show the right step</translation>
    </message>
    <message>
        <source>Показать решение</source>
        <translation>Show the solution</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Новый вариант</source>
        <translation>New variant</translation>
    </message>
    <message>
        <source>Сохранить попытку…</source>
        <translation>Save try…</translation>
    </message>
    <message>
        <source>Сохранить попытку, чтобы сдать её или продолжить потом (%1)</source>
        <translation>Save the try to hand it in or to go on with it later (%1)</translation>
    </message>
    <message>
        <source>Начать заново (%1)</source>
        <translation>Start over (%1)</translation>
    </message>
    <message>
        <source>Проверить шаг (Ctrl+Enter; Enter — в конце строки)</source>
        <translation>Check step (Ctrl+Enter; Enter at the end of the row)</translation>
    </message>
    <message>
        <source>Новый граф с одним верным ответом в списке ветвей (Ctrl+Z в списке вернёт прежний)</source>
        <translation>A new graph with one right answer in the edge list (Ctrl+Z in the list brings the old one back)</translation>
    </message>
    <message>
        <source>Список изменён — начать заново?</source>
        <translation>The edge list has changed — start over?</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Начать заново?</source>
        <translation>Start over?</translation>
    </message>
    <message>
        <source>Начать заново? Вписанные строки будут удалены.</source>
        <translation>Start over? The rows you have written will be deleted.</translation>
    </message>
    <message>
        <source>Оставить строки</source>
        <translation>Keep the rows</translation>
    </message>
    <message>
        <source>Проверить шаг</source>
        <translation>Check step</translation>
    </message>
    <message>
        <source>Проверить таблицу</source>
        <translation>Check table</translation>
    </message>
</context>
<context>
    <name>PseudocodePanel</name>
    <message>
        <source>&amp;Псевдокод</source>
        <translation>&amp;Pseudocode</translation>
    </message>
    <message>
        <source>Показать или скрыть псевдокод (Alt+П)</source>
        <translation>Show or hide the pseudocode (Alt+P)</translation>
    </message>
    <message>
        <source>Псевдокод: %1</source>
        <translation>Pseudocode: %1</translation>
    </message>
    <message>
        <source>выполнена</source>
        <translation>run</translation>
    </message>
    <message>
        <source>текущая строка</source>
        <translation>current line</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Строка %1: %2. %3</source>
        <translation>Line %1: %2. %3</translation>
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
    <name>StepWindow</name>
    <message>
        <source>По &amp;строкам</source>
        <translation>By &amp;lines</translation>
    </message>
    <message>
        <source>Каждая строка псевдокода — свой шаг: каждая ветвь проверяется отдельно (Ctrl+L)</source>
        <translation>Every line of the pseudocode is a step of its own: each edge is examined separately (Ctrl+L)</translation>
    </message>
    <message>
        <source>Кратчайший путь по шагам</source>
        <translation>Shortest path step by step</translation>
    </message>
    <message>
        <source>В начало</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>В конец</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>В начало (Home)</source>
        <translation>First step (Home)</translation>
    </message>
    <message>
        <source>Назад (←)</source>
        <translation>Back (←)</translation>
    </message>
    <message>
        <source>Вперёд (→)</source>
        <translation>Forward (→)</translation>
    </message>
    <message>
        <source>В конец (End)</source>
        <translation>Last step (End)</translation>
    </message>
    <message>
        <source>Проверь себя</source>
        <translation>Test yourself</translation>
    </message>
    <message>
        <source>Заполнить эту таблицу самому (F8)</source>
        <translation>Fill in this table yourself (F8)</translation>
    </message>
    <message>
        <source>Таблица скрыта, пока открыто окно «Проверь себя»: её заполняете вы. Она вернётся, когда оно закроется.</source>
        <translation>The table is hidden while the “Test yourself” window is open: you are filling it in. It comes back when that window closes.</translation>
    </message>
    <message>
        <source>Метки узлов по шагам</source>
        <translation>Node labels step by step</translation>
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

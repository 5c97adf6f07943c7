<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AttemptFile</name>
    <message>
        <source>нет поля «%1»</source>
        <translation>no field “%1”</translation>
    </message>
    <message>
        <source>поле «%1» не текст</source>
        <translation>field “%1” is not text</translation>
    </message>
    <message>
        <source>поле «%1» не true или false</source>
        <translation>field “%1” is not true or false</translation>
    </message>
    <message>
        <source>поле «%1» не целое число</source>
        <translation>field “%1” is not a whole number</translation>
    </message>
    <message>
        <source>поле «%1» не список</source>
        <translation>field “%1” is not a list</translation>
    </message>
    <message>
        <source>поле «%1» не объект</source>
        <translation>field “%1” is not an object</translation>
    </message>
    <message>
        <source>в списке «%1» не текст</source>
        <translation>the list “%1” holds something that is not text</translation>
    </message>
    <message>
        <source>поле «%1» не число</source>
        <translation>field “%1” is not a number</translation>
    </message>
    <message>
        <source>неизвестный порядок проверки «%1»</source>
        <translation>unknown checking order “%1”</translation>
    </message>
    <message>
        <source>строка таблицы не объект</source>
        <translation>a row of the table is not an object</translation>
    </message>
    <message>
        <source>неизвестное значение «%1» поля «given»</source>
        <translation>unknown value “%1” of the field “given”</translation>
    </message>
    <message>
        <source>попытка не объект</source>
        <translation>a try is not an object</translation>
    </message>
    <message>
        <source>в списке «%1» не число</source>
        <translation>the list “%1” holds something that is not a number</translation>
    </message>
    <message>
        <source>не файл попытки: файл пуст</source>
        <translation>not a try file: the file is empty</translation>
    </message>
    <message>
        <source>файл попытки обрезан или испорчен (%1, байт %2)</source>
        <translation>the try file is cut short or damaged (%1, byte %2)</translation>
    </message>
    <message>
        <source>не файл попытки: не JSON (%1, байт %2)</source>
        <translation>not a try file: not JSON (%1, byte %2)</translation>
    </message>
    <message>
        <source>не файл попытки: в нём нет «&quot;format&quot;: &quot;deyroute-attempt&quot;»</source>
        <translation>not a try file: it has no “&quot;format&quot;: &quot;deyroute-attempt&quot;”</translation>
    </message>
    <message>
        <source>файл попытки версии %1: эта программа читает версию %2</source>
        <translation>a try file of version %1: this program reads version %2</translation>
    </message>
    <message>
        <source>файл попытки версии без номера: эта программа читает версию %1</source>
        <translation>a try file without a version number: this program reads version %1</translation>
    </message>
    <message>
        <source>файл попытки испорчен: %1</source>
        <translation>the try file is damaged: %1</translation>
    </message>
    <message>
        <source>нет такого файла</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>не файл попытки: не обычный файл или больше 16 МБ</source>
        <translation>not a try file: not a regular file, or larger than 16 MB</translation>
    </message>
    <message>
        <source>не удалось открыть: %1</source>
        <translation>could not be opened: %1</translation>
    </message>
</context>
<context>
    <name>DotReader</name>
    <message>
        <source>Ветвь %1 → %2</source>
        <translation>Edge %1 → %2</translation>
    </message>
    <message>
        <source>Graphviz дал непонятный ответ</source>
        <translation>Graphviz gave an answer that makes no sense</translation>
    </message>
    <message>
        <source>%1: вес %2 не целый, а в списке ветвей веса только целые</source>
        <translation>%1: weight %2 is not a whole number, and an edge list holds whole weights only</translation>
    </message>
    <message>
        <source>%1: %2=«%3» — не вес</source>
        <translation>%1: %2=“%3” is not a weight</translation>
    </message>
    <message>
        <source>%1: у ветви нет веса (нужен label=7 или weight=7)</source>
        <translation>%1: the edge has no weight (write label=7 or weight=7)</translation>
    </message>
    <message>
        <source>Граф в файле ненаправленный (graph): ветви списка идут в одну сторону, нужен digraph</source>
        <translation>The graph in the file is undirected (graph): the edges of the list go one way, a digraph is needed</translation>
    </message>
    <message>
        <source>Узел «%1»: узлы должны называться числами от 1 до 12</source>
        <translation>Node “%1”: nodes must be named by the numbers 1 to 12</translation>
    </message>
    <message>
        <source>%1: dir=none — ветвь без направления; для ветви в обе стороны напишите dir=both</source>
        <translation>%1: dir=none is an edge without a direction; for an edge both ways write dir=both</translation>
    </message>
    <message>
        <source>ветвь %1 с dir=back прочитана как %2</source>
        <translation>edge %1 with dir=back read as %2</translation>
    </message>
    <message>
        <source>ветвь %1 с dir=both прочитана как две: %1 и %2</source>
        <translation>edge %1 with dir=both read as two: %1 and %2</translation>
    </message>
    <message numerus="yes">
        <source>граф strict: ветвь %1 записана в файле %n раз, а strict оставляет одну — прочитана одна, вес %2|граф strict: ветвь %1 записана в файле %n раза, а strict оставляет одну — прочитана одна, вес %2|граф strict: ветвь %1 записана в файле %n раз, а strict оставляет одну — прочитана одна, вес %2</source>
        <translation>
            <numerusform>strict graph: edge %1 is written %n time in the file, and strict keeps one — one is read, weight %2</numerusform>
            <numerusform>strict graph: edge %1 is written %n times in the file, but strict keeps one — one is read, weight %2</numerusform>
        </translation>
    </message>
    <message>
        <source>ветви записаны в порядке Graphviz, не в порядке строк файла: по начальным узлам, из одного узла — по конечным, узлы в порядке их первого упоминания</source>
        <translation>edges written in Graphviz&apos;s order, not in the order of the file&apos;s lines: by source node, out of one node by target node, the nodes in the order they are first named</translation>
    </message>
    <message>
        <source>Файл DOT читает Graphviz, а программа dot не найдена</source>
        <translation>A DOT file is read by Graphviz, but the dot program was not found</translation>
    </message>
    <message>
        <source>Файл DOT читает Graphviz, а программа dot не запустилась</source>
        <translation>A DOT file is read by Graphviz, but the dot program did not start</translation>
    </message>
    <message>
        <source>Graphviz не прочитал файл за %1 с</source>
        <translation>Graphviz did not read the file within %1 s</translation>
    </message>
    <message>
        <source>Graphviz завершился аварийно, читая файл</source>
        <translation>Graphviz crashed while reading the file</translation>
    </message>
    <message>
        <source>Graphviz не принял файл: код %1</source>
        <translation>Graphviz did not accept the file: code %1</translation>
    </message>
    <message>
        <source>Graphviz не принял файл: %1</source>
        <translation>Graphviz did not accept the file: %1</translation>
    </message>
    <message numerus="yes">
        <source>В файле %n граф, а в список ветвей читается один: оставьте в файле один граф|В файле %n графа, а в список ветвей читается один: оставьте в файле один граф|В файле %n графов, а в список ветвей читается один: оставьте в файле один граф</source>
        <translation>
            <numerusform>The file holds %n graph, and the edge list reads one: leave one graph in the file</numerusform>
            <numerusform>The file holds %n graphs, but the edge list reads one: leave one graph in the file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EdgeDialog</name>
    <message>
        <source>Добавить ветвь</source>
        <translation>Add Edge</translation>
    </message>
    <message>
        <source>Из узла:</source>
        <translation>From node:</translation>
    </message>
    <message>
        <source>В узел:</source>
        <translation>To node:</translation>
    </message>
    <message>
        <source>Вес:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EdgeTable</name>
    <message>
        <source>%1: «%2» — не номер узла</source>
        <translation>%1: “%2” is not a node number</translation>
    </message>
    <message numerus="yes">
        <source>Строка %1: клеток %n, а у ветви их три: номер, откуда, куда, вес (последние %2 пусты — лишние разделители в конце строк?)</source>
        <translation>
            <numerusform>Row %1: %n cell, but a numbered edge has four: number, from, to, weight (%2 empty at the end — extra separators at the ends of the lines?)</numerusform>
            <numerusform>Row %1: %n cells, but a numbered edge has four: number, from, to, weight (%2 empty at the end — extra separators at the ends of the lines?)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Строка %1: клеток %n, а у ветви их три: откуда, куда, вес (последние %2 пусты — лишние разделители в конце строк?)</source>
        <translation>
            <numerusform>Row %1: %n cell, but an edge has three: from, to, weight (%2 empty at the end — extra separators at the ends of the lines?)</numerusform>
            <numerusform>Row %1: %n cells, but an edge has three: from, to, weight (%2 empty at the end — extra separators at the ends of the lines?)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Строка %1: клеток %n, а у ветви их три: номер, откуда, куда, вес</source>
        <translation>
            <numerusform>Row %1: %n cell, but a numbered edge has four: number, from, to, weight</numerusform>
            <numerusform>Row %1: %n cells, but a numbered edge has four: number, from, to, weight</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Строка %1: клеток %n, а у ветви их три: откуда, куда, вес</source>
        <translation>
            <numerusform>Row %1: %n cell, but an edge has three: from, to, weight</numerusform>
            <numerusform>Row %1: %n cells, but an edge has three: from, to, weight</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: вес %2 не целый, а в списке ветвей веса только целые</source>
        <translation>%1: weight %2 is not a whole number, and an edge list holds whole weights only</translation>
    </message>
    <message>
        <source>%1: у ветви нет веса</source>
        <translation>%1: the edge has no weight</translation>
    </message>
    <message>
        <source>%1: «%2» — не вес</source>
        <translation>%1: “%2” is not a weight</translation>
    </message>
    <message>
        <source>%1: узел %2 вне диапазона от 1 до 12</source>
        <translation>%1: node %2 is outside the range 1 to 12</translation>
    </message>
    <message>
        <source>ветви записаны в порядке строк файла</source>
        <translation>edges written in the order of the file&apos;s rows</translation>
    </message>
    <message>
        <source>первый столбец («%1») — номера строк, он не читается</source>
        <translation>the first column (“%1”) holds row numbers and is not read</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>Матрица весов CSV *.csv</source>
        <translation>CSV weight matrix *.csv</translation>
    </message>
    <message>
        <source>Список ветвей CSV *.csv</source>
        <translation>CSV edge list *.csv</translation>
    </message>
    <message>
        <source>Граф Graphviz *.dot</source>
        <translation>Graphviz graph *.dot</translation>
    </message>
    <message>
        <source>Матрица весов не хранит порядок строк: открытая снова, она даст ветви по строкам матрицы, и «Выполнить» может пойти иначе.</source>
        <translation>A weight matrix does not keep the order of the lines: opened again, it gives the edges row by row, and “Execute” may go another way.</translation>
    </message>
    <message>
        <source>Graphviz читает ветви по начальным и конечным узлам: открытый снова, файл DOT даст их в другом порядке, и «Выполнить» может пойти иначе.</source>
        <translation>Graphviz reads the edges by source and target node: opened again, the DOT file gives them in another order, and “Execute” may go another way.</translation>
    </message>
</context>
<context>
    <name>FileDetailsModel</name>
    <message numerus="yes">
        <source>%n байт</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphExport</name>
    <message>
        <source>Строка %1: «%2» — нет конечного узла (ветвь пишется так: 1,2=7;) — в файле графа такой ветви нет места</source>
        <translation>Line %1: “%2” has no target node (an edge is written so: 1,2=7;) — a graph file has no room for such an edge</translation>
    </message>
    <message>
        <source>Строка %1: «%2» — нет начального узла (ветвь пишется так: 1,2=7;) — в файле графа такой ветви нет места</source>
        <translation>Line %1: “%2” has no source node (an edge is written so: 1,2=7;) — a graph file has no room for such an edge</translation>
    </message>
    <message>
        <source>Строка %1: узел %2 вне диапазона от 1 до 12 — в файле графа такой ветви нет места</source>
        <translation>Line %1: node %2 is outside the range 1 to 12 — a graph file has no room for such an edge</translation>
    </message>
    <message>
        <source>Строки %1 и %2: две ветви %3 → %4, а в матрице весов для них одна клетка</source>
        <translation>Lines %1 and %2: two edges %3 → %4, but a weight matrix has one cell for them</translation>
    </message>
    <message>
        <source>Строка %1: петля %2 → %2 веса 0 — 0 на диагонали матрицы значит «нет ветви»</source>
        <translation>Line %1: self-loop %2 → %2 of weight 0 — a 0 on the matrix&apos;s diagonal means “no edge”</translation>
    </message>
    <message>
        <source>откуда;куда;вес</source>
        <translation>from;to;weight</translation>
    </message>
</context>
<context>
    <name>GraphFile</name>
    <message>
        <source>матрица весов</source>
        <translation>weight matrix</translation>
    </message>
    <message>
        <source>список ветвей CSV</source>
        <translation>CSV edge list</translation>
    </message>
    <message>
        <source>граф DOT</source>
        <translation>DOT graph</translation>
    </message>
    <message>
        <source>список ветвей</source>
        <translation>edge list</translation>
    </message>
    <message>
        <source>Ветви и пути *.dey</source>
        <translation>Edges and paths *.dey</translation>
    </message>
    <message>
        <source>Матрица весов или список ветвей CSV *.csv *.txt</source>
        <translation>Weight matrix or CSV edge list *.csv *.txt</translation>
    </message>
    <message>
        <source>Граф Graphviz *.dot *.gv</source>
        <translation>Graphviz graph *.dot *.gv</translation>
    </message>
    <message>
        <source>Попытка «Проверь себя» *.deyattempt</source>
        <translation>“Test yourself” try *.deyattempt</translation>
    </message>
    <message>
        <source>Все файлы *.*</source>
        <translation>All files *.*</translation>
    </message>
</context>
<context>
    <name>GraphTable</name>
    <message>
        <source>Файл читается двояко: как матрица весов %1×%1 (%2) и как список ветвей «откуда; куда; вес» (%3). Добавьте строку заголовка: «откуда;куда;вес» для списка или номера узлов над столбцами матрицы</source>
        <translation>The file reads two ways: as a %1×%1 weight matrix (%2) and as an edge list “from; to; weight” (%3). Add a header row: “from;to;weight” for the list, or node numbers above the matrix&apos;s columns</translation>
    </message>
    <message>
        <source>Файл не читается ни как матрица весов, ни как список ветвей — как матрица весов: %1; как список ветвей: %2</source>
        <translation>The file reads neither as a weight matrix nor as an edge list — as a weight matrix: %1; as an edge list: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n ветвь|%n ветви|%n ветвей</source>
        <translation>
            <numerusform>%n edge</numerusform>
            <numerusform>%n edges</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphText</name>
    <message>
        <source>Файл помечен как текст %1, но его байты в этой кодировке не читаются</source>
        <translation>The file is marked as %1 text, but its bytes do not read in that encoding</translation>
    </message>
    <message>
        <source>В файле нулевые байты: похоже на UTF-16 без метки порядка байтов. Сохраните его как CSV (UTF-8) или «Текст Юникод»</source>
        <translation>The file holds zero bytes: it looks like UTF-16 without a byte order mark. Save it as CSV UTF-8 or “Unicode Text”</translation>
    </message>
</context>
<context>
    <name>ImportedGraph</name>
    <message>
        <source>Узел %1 — начало пути: его нельзя сделать целью</source>
        <translation>Node %1 is the start of the path: it cannot be made the goal</translation>
    </message>
    <message>
        <source>Узла %1 в файле нет: его нельзя сделать целью</source>
        <translation>The file has no node %1: it cannot be made the goal</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>узел %1 записан как 12, узел 12 — как %1</source>
        <translation>node %1 written as 12, node 12 as %1</translation>
    </message>
    <message>
        <source>узел %1 записан как 12</source>
        <translation>node %1 written as 12</translation>
    </message>
    <message>
        <source>%1: ветвь %2 лишняя: в списке ветвей читаются только первые %3</source>
        <translation>%1: edge %2 is one too many: an edge list reads only the first %3</translation>
    </message>
    <message>
        <source>%1: узел %2 вне диапазона от 1 до 12</source>
        <translation>%1: node %2 is outside the range 1 to 12</translation>
    </message>
    <message>
        <source>%1: вес %2 не помещается в два знака (от −9 до 99)</source>
        <translation>%1: weight %2 does not fit in two characters (−9 to 99)</translation>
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
    <name>StudentDialog</name>
    <message>
        <source>Кто сдаёт попытку</source>
        <translation>Who Is Handing In the Try</translation>
    </message>
    <message>
        <source>Иванов Иван</source>
        <translation>Smith John</translation>
    </message>
    <message>
        <source>как в списке класса</source>
        <translation>as in the class list</translation>
    </message>
    <message>
        <source>Фамилия и имя, ID или e-mail — как у учителя в списке класса. Программа запомнит их.</source>
        <translation>Surname and first name, ID or e-mail — as the teacher&apos;s class list has them. The program will remember them.</translation>
    </message>
    <message>
        <source>Фамилия и имя:</source>
        <translation>Surname and first name:</translation>
    </message>
    <message>
        <source>ID или e-mail:</source>
        <translation>ID or e-mail:</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Is a named pipe</source>
        <translation>Is a named pipe</translation>
    </message>
    <message>
        <source>Is a socket</source>
        <translation>Is a socket</translation>
    </message>
    <message>
        <source>Is a block device</source>
        <translation>Is a block device</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>Is not a regular file</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Text exceeds memo capacity</translation>
    </message>
    <message>
        <source>Is not a text file</source>
        <translation>Is not a text file</translation>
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
    <name>WeightMatrix</name>
    <message>
        <source>%1: «%2» — не номер узла: узлы матрицы называются числами от 1 до 12</source>
        <translation>%1: “%2” is not a node number: the nodes of a matrix are named by the numbers 1 to 12</translation>
    </message>
    <message>
        <source>Матрица %1×%2 не квадратная: столбец %3 пуст во всех строках — лишние разделители в конце строк?</source>
        <translation>The %1×%2 matrix is not square: column %3 is empty in every row — extra separators at the ends of the lines?</translation>
    </message>
    <message>
        <source>Матрица %1×%2 не квадратная: столбцы %3–%4 пусты во всех строках — лишние разделители в конце строк?</source>
        <translation>The %1×%2 matrix is not square: columns %3–%4 are empty in every row — extra separators at the ends of the lines?</translation>
    </message>
    <message>
        <source>Матрица %1×%2 не квадратная: строка %3 из одних пустых клеток</source>
        <translation>The %1×%2 matrix is not square: row %3 holds only empty cells</translation>
    </message>
    <message>
        <source>Матрица %1×%2 не квадратная: строки %3–%4 из одних пустых клеток</source>
        <translation>The %1×%2 matrix is not square: rows %3–%4 hold only empty cells</translation>
    </message>
    <message>
        <source>Матрица %1×%2 не квадратная</source>
        <translation>The %1×%2 matrix is not square</translation>
    </message>
    <message>
        <source>В матрице нет ни одного узла</source>
        <translation>The matrix has no nodes</translation>
    </message>
    <message>
        <source>В матрице %1 узлов, а в графе их не больше 12</source>
        <translation>The matrix has %1 nodes, but a graph has at most 12</translation>
    </message>
    <message>
        <source>В файле нет ни одной строки матрицы</source>
        <translation>The file holds no row of a matrix</translation>
    </message>
    <message>
        <source>%1: «%2» — не номер узла</source>
        <translation>%1: “%2” is not a node number</translation>
    </message>
    <message>
        <source>%1: узел %2 вне диапазона от 1 до 12</source>
        <translation>%1: node %2 is outside the range 1 to 12</translation>
    </message>
    <message>
        <source>%1: строка названа узлом %2, а столбец %3 — узлом %4: строки и столбцы должны идти в одном порядке</source>
        <translation>%1: the row is named node %2, but column %3 node %4: rows and columns must come in the same order</translation>
    </message>
    <message>
        <source>Узел %1 назван в заголовке дважды</source>
        <translation>Node %1 is named twice in the header</translation>
    </message>
    <message>
        <source>%1: «%2» — не вес и не знак «нет ветви» (пусто, -, ∞, inf)</source>
        <translation>%1: “%2” is neither a weight nor a “no edge” mark (empty, -, ∞, inf)</translation>
    </message>
    <message>
        <source>%1: вес %2 не целый, а в списке ветвей веса только целые</source>
        <translation>%1: weight %2 is not a whole number, and an edge list holds whole weights only</translation>
    </message>
    <message>
        <source>ветви записаны по строкам матрицы сверху вниз, каждая строка слева направо</source>
        <translation>edges written row by row from the top of the matrix, each row from left to right</translation>
    </message>
    <message>
        <source>0 вне диагонали прочитан как ветвь веса 0</source>
        <translation>0 off the diagonal read as an edge of weight 0</translation>
    </message>
    <message>
        <source>0 вне диагонали прочитан как «нет ветви», как в учебниках</source>
        <translation>0 off the diagonal read as “no edge”, as in textbooks</translation>
    </message>
    <message>
        <source>Матрица читается двояко: с номерами узлов в первой строке и первом столбце (%1, %2) и без номеров, одними весами (%3, %4). Впишите в левую верхнюю клетку «№», если это номера узлов, или «-», если это веса</source>
        <translation>The matrix reads two ways: with node numbers in the first row and the first column (%1, %2) and without numbers, as weights only (%3, %4). Write “#” in the top left cell if these are node numbers, or “-” if they are weights</translation>
    </message>
    <message>
        <source>первая строка и первый столбец прочитаны как номера узлов: как веса они не читаются (%1)</source>
        <translation>the first row and the first column read as node numbers: as weights they do not read (%1)</translation>
    </message>
    <message>
        <source>первая строка и первый столбец прочитаны как веса: как номера узлов они не читаются (%1)</source>
        <translation>the first row and the first column read as weights: as node numbers they do not read (%1)</translation>
    </message>
    <message>
        <source>Матрица не читается ни с номерами узлов в первой строке и первом столбце: %1, ни одними весами: %2</source>
        <translation>The matrix reads neither with node numbers in the first row and the first column: %1, nor as weights only: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n ветвь|%n ветви|%n ветвей</source>
        <translation>
            <numerusform>%n edge</numerusform>
            <numerusform>%n edges</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n узел|%n узла|%n узлов</source>
        <translation>
            <numerusform>%n node</numerusform>
            <numerusform>%n nodes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Строка %1: %n клетка, а в строке %2 — %3: матрица весов должна быть квадратной|Строка %1: %n клетки, а в строке %2 — %3: матрица весов должна быть квадратной|Строка %1: %n клеток, а в строке %2 — %3: матрица весов должна быть квадратной</source>
        <translation>
            <numerusform>Row %1: %n cell, but row %2 has %3: a weight matrix must be square</numerusform>
            <numerusform>Row %1: %n cells, but row %2 has %3: a weight matrix must be square</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Строка %1: строк с весами %2, а узлов в заголовке (строка %3) %n: матрица весов должна быть квадратной</source>
        <translation>
            <numerusform>Row %1: %2 rows of weights, but the header (row %3) names %n node: a weight matrix must be square</numerusform>
            <numerusform>Row %1: %2 rows of weights, but the header (row %3) names %n nodes: a weight matrix must be square</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Строк с весами %n, а узлов в заголовке (строка %1) %2: матрица весов должна быть квадратной</source>
        <translation>
            <numerusform>%n row of weights, but the header (row %1) names %2 nodes: a weight matrix must be square</numerusform>
            <numerusform>%n rows of weights, but the header (row %1) names %2 nodes: a weight matrix must be square</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetPrompter</name>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>

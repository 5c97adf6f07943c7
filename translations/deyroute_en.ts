<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Дейкстра</source>
        <translation>Dijkstra</translation>
    </message>
    <message>
        <source>Беллман — Форд</source>
        <translation>Bellman–Ford</translation>
    </message>
    <message>
        <source>вариант</source>
        <translation>variant</translation>
    </message>
    <message>
        <source>ученик</source>
        <translation>student</translation>
    </message>
    <message>
        <source>зерно</source>
        <translation>seed</translation>
    </message>
    <message>
        <source>метод</source>
        <translation>method</translation>
    </message>
    <message>
        <source>кратчайший путь</source>
        <translation>shortest path</translation>
    </message>
    <message>
        <source>стоимость кратчайшего</source>
        <translation>shortest-path cost</translation>
    </message>
    <message>
        <source>метка %1</source>
        <translation>label %1</translation>
    </message>
    <message>
        <source>путь обхода</source>
        <translation>walk path</translation>
    </message>
    <message>
        <source>стоимость обхода</source>
        <translation>walk cost</translation>
    </message>
    <message>
        <source>обход</source>
        <translation>walk</translation>
    </message>
    <message>
        <source>строк таблицы</source>
        <translation>table rows</translation>
    </message>
    <message>
        <source>улучшений</source>
        <translation>improvements</translation>
    </message>
    <message>
        <source>сравнений без улучшения</source>
        <translation>comparisons without improvement</translation>
    </message>
    <message>
        <source>ветвей в пути</source>
        <translation>edges in the path</translation>
    </message>
</context>
<context>
    <name>AttemptDesk</name>
    <message>
        <source>Попытка «Проверь себя» *.deyattempt</source>
        <translation>“Test yourself” attempt *.deyattempt</translation>
    </message>
</context>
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
        <translation>not an attempt file: the file is empty</translation>
    </message>
    <message>
        <source>файл попытки обрезан или испорчен (%1, байт %2)</source>
        <translation>the attempt file is cut short or damaged (%1, byte %2)</translation>
    </message>
    <message>
        <source>не файл попытки: не JSON (%1, байт %2)</source>
        <translation>not an attempt file: not JSON (%1, byte %2)</translation>
    </message>
    <message>
        <source>не файл попытки: в нём нет «&quot;format&quot;: &quot;deyroute-attempt&quot;»</source>
        <translation>not an attempt file: it has no “&quot;format&quot;: &quot;deyroute-attempt&quot;”</translation>
    </message>
    <message>
        <source>файл попытки версии %1: эта программа читает версию %2</source>
        <translation>an attempt file of version %1: this program reads version %2</translation>
    </message>
    <message>
        <source>файл попытки версии без номера: эта программа читает версию %1</source>
        <translation>an attempt file without a version number: this program reads version %1</translation>
    </message>
    <message>
        <source>файл попытки испорчен: %1</source>
        <translation>the attempt file is damaged: %1</translation>
    </message>
    <message>
        <source>нет такого файла</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>не файл попытки: не обычный файл или больше 16 МБ</source>
        <translation>not an attempt file: not a regular file, or larger than 16 MB</translation>
    </message>
    <message>
        <source>не удалось открыть: %1</source>
        <translation>could not be opened: %1</translation>
    </message>
</context>
<context>
    <name>AttemptRecord</name>
    <message>
        <source>файл изменён не программой: контрольное значение не сходится, попытка не засчитана</source>
        <translation>the file was changed outside the program: its check value does not match, so the attempt does not count</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>список класса «%1»: %2</source>
        <translation>class list &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>Collect</name>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>ученик</source>
        <translation>student</translation>
    </message>
    <message>
        <source>оценка</source>
        <translation>grade</translation>
    </message>
    <message>
        <source>верно с первой попытки</source>
        <translation>right on the first try</translation>
    </message>
    <message>
        <source>шагов</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>попыток</source>
        <translation>tries</translation>
    </message>
    <message>
        <source>подсказок</source>
        <translation>hints</translation>
    </message>
    <message>
        <source>решение показано</source>
        <translation>solution shown</translation>
    </message>
    <message>
        <source>закончена</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>время</source>
        <translation>time</translation>
    </message>
    <message>
        <source>свой вариант</source>
        <translation>own variant</translation>
    </message>
    <message>
        <source>файлов попыток</source>
        <translation>attempt files</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>примечание</source>
        <translation>note</translation>
    </message>
    <message>
        <source>нет в списке</source>
        <translation>not on the list</translation>
    </message>
    <message>
        <source>решение показано: без оценки</source>
        <translation>solution shown: not graded</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>неверная сложность «%1»: допустимы лёгкий, средний, трудный (easy, medium, hard)</source>
        <translation>invalid difficulty &apos;%1&apos;: use easy, medium or hard</translation>
    </message>
    <message>
        <source>неверное число вариантов «%1»: нужно от 1 до %2</source>
        <translation>invalid number of variants &apos;%1&apos;: it must be from 1 to %2</translation>
    </message>
    <message>
        <source>параметру «%1» нужно список класса (файл CSV)</source>
        <translation>option &apos;%1&apos; needs a class list (a CSV file)</translation>
    </message>
    <message>
        <source>пустое имя файла у параметра «--roster»</source>
        <translation>empty file name for option &apos;--roster&apos;</translation>
    </message>
    <message>
        <source>параметру «%1» нужно секретное слово</source>
        <translation>option &apos;%1&apos; needs a secret word</translation>
    </message>
    <message>
        <source>пустое секретное слово у параметра «--secret»</source>
        <translation>empty secret word for option &apos;--secret&apos;</translation>
    </message>
    <message>
        <source>параметру «%1» нужно ПАПКА</source>
        <translation>option &apos;%1&apos; needs a DIR</translation>
    </message>
    <message>
        <source>пустое имя папки у параметра «--out»</source>
        <translation>empty folder name for option &apos;--out&apos;</translation>
    </message>
    <message>
        <source>параметру «%1» нужно зерно</source>
        <translation>option &apos;%1&apos; needs a seed</translation>
    </message>
    <message>
        <source>неверное зерно «%1»: нужно целое число от 0 до %2</source>
        <translation>invalid seed &apos;%1&apos;: it must be a whole number from 0 to %2</translation>
    </message>
    <message>
        <source>параметру «%1» нужно сложность</source>
        <translation>option &apos;%1&apos; needs a difficulty</translation>
    </message>
    <message>
        <source>нераспознанный параметр «%1»</source>
        <translation>unrecognized option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>неверный параметр — «%1»</source>
        <translation>invalid option -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>параметры «--generate» и «--report» несовместимы</source>
        <translation>options &apos;--generate&apos; and &apos;--report&apos; cannot go together</translation>
    </message>
    <message>
        <source>параметр «%1» недопустим вместе с «--generate»</source>
        <translation>option &apos;%1&apos; cannot go with &apos;--generate&apos;</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»: «--generate» не читает файлов</source>
        <translation>extra argument &apos;%1&apos;: &apos;--generate&apos; reads no files</translation>
    </message>
    <message>
        <source>параметру «--generate» нужно число вариантов</source>
        <translation>option &apos;--generate&apos; needs the number of variants</translation>
    </message>
    <message>
        <source>с «--roster» вариантов столько, сколько учеников: число у «--generate» лишнее</source>
        <translation>with &apos;--roster&apos; there are as many variants as students: &apos;--generate&apos; takes no number</translation>
    </message>
    <message>
        <source>для «--roster» нужно секретное слово: --secret СЛОВО</source>
        <translation>&apos;--roster&apos; needs a secret word: --secret WORD</translation>
    </message>
    <message>
        <source>параметры «--seed» и «--roster» несовместимы: зёрна учеников даёт секретное слово</source>
        <translation>options &apos;--seed&apos; and &apos;--roster&apos; cannot go together: the secret word gives the students&apos; seeds</translation>
    </message>
    <message>
        <source>параметр «--secret» допустим только вместе с «--roster»</source>
        <translation>option &apos;--secret&apos; is allowed only with &apos;--roster&apos;</translation>
    </message>
    <message>
        <source>для «--generate» нужна папка: --out ПАПКА</source>
        <translation>&apos;--generate&apos; needs a folder: --out DIR</translation>
    </message>
    <message>
        <source>параметр «%1» недопустим вместе с «--collect»</source>
        <translation>option &apos;%1&apos; cannot go with &apos;--collect&apos;</translation>
    </message>
    <message>
        <source>не указан ни один файл или папка для «--collect»</source>
        <translation>no file or folder given for &apos;--collect&apos;</translation>
    </message>
    <message>
        <source>параметр «%1» указан дважды</source>
        <translation>option &apos;%1&apos; given twice</translation>
    </message>
    <message>
        <source>параметру «--goal» нужен номер узла от 1 до 12</source>
        <translation>option &apos;--goal&apos; needs a node number from 1 to 12</translation>
    </message>
    <message>
        <source>параметру «%1» нужна ПАПКА</source>
        <translation>option &apos;%1&apos; needs a DIR</translation>
    </message>
    <message>
        <source>параметру «--lang» нужен язык: ru или en</source>
        <translation>option &apos;--lang&apos; needs a language: ru or en</translation>
    </message>
    <message>
        <source>неизвестный язык «%1»: допустимы ru и en</source>
        <translation>unknown language &apos;%1&apos;: use ru or en</translation>
    </message>
    <message>
        <source>параметру «%1» нужно значение</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>параметр «%1» допустим только вместе с «--generate»</source>
        <translation>option &apos;%1&apos; is allowed only with &apos;--generate&apos;</translation>
    </message>
    <message>
        <source>параметр «%1» допустим только вместе с «--report»</source>
        <translation>option &apos;%1&apos; is allowed only with &apos;--report&apos;</translation>
    </message>
    <message>
        <source>параметр «%1» допустим только вместе с «--report», «--generate» или «--collect»</source>
        <translation>option &apos;%1&apos; is allowed only with &apos;--report&apos;, &apos;--generate&apos; or &apos;--collect&apos;</translation>
    </message>
    <message>
        <source>параметр «%1» недопустим вместе с «--report»</source>
        <translation>option &apos;%1&apos; cannot go with &apos;--report&apos;</translation>
    </message>
    <message>
        <source>не указан ни один файл для «--report»</source>
        <translation>no file given for &apos;--report&apos;</translation>
    </message>
</context>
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
    <name>DotReader</name>
    <message>
        <source>Ветвь %1 → %2</source>
        <translation>Edge %1 → %2</translation>
    </message>
    <message>
        <source>Graphviz дал непонятный ответ</source>
        <translation>Graphviz gave an answer that cannot be read</translation>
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
        <translation>The graph in the file is undirected (graph): the edges of an edge list go one way, so a digraph is needed</translation>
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
            <numerusform>strict graph: edge %1 is written %n time in the file, but strict keeps one — one is read, weight %2</numerusform>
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
            <numerusform>The file holds %n graph, but the edge list reads one: leave one graph in the file</numerusform>
            <numerusform>The file holds %n graphs, but the edge list reads one: leave one graph in the file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EdgeDialog</name>
    <message>
        <source>Добавить ветвь</source>
        <translation>Add edge</translation>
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
        <translation>Enter — set the weight, Escape — cancel</translation>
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
        <translation>No new node can be added: the graph already has all the %1 nodes it can have.</translation>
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
    <name>ExecuteTexts</name>
    <message>
        <source>Минимальная стоимость: %1</source>
        <translation>Minimum cost: %1</translation>
    </message>
</context>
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
        <translation>Greedy walk (“Execute”): ____________________________    cost: ________</translation>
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
    <name>ExerciseTask</name>
    <message>
        <source>Найдите кратчайший путь из узла 1 в узел 12 алгоритмом Дейкстры: строка таблицы — шаг, в нём одна метка становится постоянной (отметьте её «■»). В клетке — метка узла: расстояние / откуда пришли, ∞ — узел не достигнут. Затем пройдите список жадным обходом («Выполнить») и запишите его путь и стоимость или почему он не доходит до узла 12.</source>
        <translation>Find the shortest path from node 1 to node 12 with Dijkstra&apos;s algorithm: a row of the table is a step, in which one label becomes permanent (mark it “■”). A cell holds the node&apos;s label: distance / where it came from; ∞ means the node is not reached. Then go through the list with the greedy walk (“Execute”) and write down its path and cost, or why it does not reach node 12.</translation>
    </message>
    <message>
        <source>Найдите кратчайший путь из узла 1 в узел 12 алгоритмом Беллмана — Форда (в списке есть отрицательный вес): строка таблицы — раунд, в нём строки списка просматриваются по порядку. В клетке — метка узла: расстояние / откуда пришли, ∞ — узел не достигнут. Затем пройдите список жадным обходом («Выполнить») и запишите его путь и стоимость или почему он не доходит до узла 12.</source>
        <translation>Find the shortest path from node 1 to node 12 with the Bellman–Ford algorithm (the list has a negative weight): a row of the table is a round, in which the lines of the list are examined in order. A cell holds the node&apos;s label: distance / where it came from; ∞ means the node is not reached. Then go through the list with the greedy walk (“Execute”) and write down its path and cost, or why it does not reach node 12.</translation>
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
    <name>Generate</name>
    <message>
        <source>не удалось удалить файл прежнего набора «%1»: %2</source>
        <translation>could not remove the earlier set&apos;s file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Зерно набора: %1</source>
        <translation>Seed of the set: %1</translation>
    </message>
    <message>
        <source>ничего не записано: эти файлы уже есть (заменить их: --force):
  %1</source>
        <translation>nothing written: these files already exist (to replace them: --force):
  %1</translation>
    </message>
    <message>
        <source>не удалось создать папку «%1»</source>
        <translation>could not create the folder &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>GraphExport</name>
    <message>
        <source>Строка %1: «%2» — нет конечного узла (ветвь пишется так: 1,2=7;) — в файле графа такой ветви нет места</source>
        <translation>Line %1: “%2” has no target node (an edge is written like this: 1,2=7;) — a graph file has no room for such an edge</translation>
    </message>
    <message>
        <source>Строка %1: «%2» — нет начального узла (ветвь пишется так: 1,2=7;) — в файле графа такой ветви нет места</source>
        <translation>Line %1: “%2” has no source node (an edge is written like this: 1,2=7;) — a graph file has no room for such an edge</translation>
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
        <translation>“Test yourself” attempt *.deyattempt</translation>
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
        <translation>The file is marked as %1 text, but its bytes are not valid in that encoding</translation>
    </message>
    <message>
        <source>В файле нулевые байты: похоже на UTF-16 без метки порядка байтов. Сохраните его как CSV (UTF-8) или «Текст Юникод»</source>
        <translation>The file contains null bytes: it looks like UTF-16 without a byte order mark. Save it as “CSV UTF-8” or “Unicode Text”</translation>
    </message>
</context>
<context>
    <name>GraphView</name>
    <message>
        <source>Ход обхода…</source>
        <translation>The walk pass by pass…</translation>
    </message>
    <message>
        <source>Кратчайший путь по шагам…</source>
        <translation>The shortest path step by step…</translation>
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
        <translation>Goal node in the file:</translation>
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
        <translation>judge by the file</translation>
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
        <translation>the calculation will stop at this line: the very first pass reaches it while the walk is at node 1</translation>
    </message>
    <message>
        <source>расчёт остановится на этой строке, если проход дойдёт до неё, когда обход стоит в узле %1</source>
        <translation>the calculation will stop at this line if a pass reaches it while the walk is at node %1</translation>
    </message>
    <message>
        <source>расчёт остановится на этой строке, если проход дойдёт до неё, когда обход стоит в узле %1 (%2)</source>
        <translation>the calculation will stop at this line if a pass reaches it while the walk is at node %1 (%2)</translation>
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
    <name>MoodleQuestion</name>
    <message>
        <source>&lt;b&gt;Кратчайший путь&lt;/b&gt; из узла 1 в узел 12 (номера узлов через пробел): %1 стоимость: %2</source>
        <translation>&lt;b&gt;Shortest path&lt;/b&gt; from node 1 to node 12 (node numbers separated by spaces): %1 cost: %2</translation>
    </message>
    <message>
        <source>Узел</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Расстояние</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>&lt;b&gt;Расстояния от узла 1&lt;/b&gt; в последней строке таблицы (узел, не достигнутый ни разу, — «∞»):</source>
        <translation>&lt;b&gt;Distances from node 1&lt;/b&gt; in the last row of the table (a node never reached: “∞”):</translation>
    </message>
    <message>
        <source>доходит до узла 12</source>
        <translation>reaches node 12</translation>
    </message>
    <message>
        <source>ходит по кругу %1 без конца</source>
        <translation>goes round the cycle %1 for ever</translation>
    </message>
    <message>
        <source>ходит по кругу без конца</source>
        <translation>goes round in circles for ever</translation>
    </message>
    <message>
        <source>останавливается в узле %1</source>
        <translation>stops at node %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Жадный обход&lt;/b&gt; («Выполнить»): он %1</source>
        <translation>&lt;b&gt;The greedy walk&lt;/b&gt; (“Execute”): it %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Жадный обход&lt;/b&gt; («Выполнить»): путь %1 стоимость: %2</source>
        <translation>&lt;b&gt;The greedy walk&lt;/b&gt; (“Execute”): path %1 cost: %2</translation>
    </message>
    <message>
        <source>Список ветвей (строка «откуда,куда=вес;»):</source>
        <translation>Edge list (each line “from,to=weight;”):</translation>
    </message>
    <message>
        <source>Жадный обход: %1, стоимость %2.</source>
        <translation>The greedy walk: %1, cost %2.</translation>
    </message>
    <message>
        <source>Вариант %1 (зерно %2)</source>
        <translation>Variant %1 (seed %2)</translation>
    </message>
    <message>
        <source>Вариант %1 (зерно %2) — %3</source>
        <translation>Variant %1 (seed %2) — %3</translation>
    </message>
    <message>
        <source>Граф варианта %1</source>
        <translation>Graph of variant %1</translation>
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
        <translation>circled</translation>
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
    <name>PracticeCheck</name>
    <message>
        <source>одна ошибка</source>
        <translation>one mistake</translation>
    </message>
    <message>
        <source>две ошибки</source>
        <translation>two mistakes</translation>
    </message>
    <message>
        <source>три ошибки</source>
        <translation>three mistakes</translation>
    </message>
    <message>
        <source>четыре ошибки</source>
        <translation>four mistakes</translation>
    </message>
    <message numerus="yes">
        <source>%n ошибка|%n ошибки|%n ошибок</source>
        <translation>
            <numerusform>%n mistake</numerusform>
            <numerusform>%n mistakes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: лишний — расчёт уже окончен</source>
        <translation>%1: one too many — the calculation is already over</translation>
    </message>
    <message>
        <source>%1: верно</source>
        <translation>%1: right</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <translation>%1: %2 — %3</translation>
    </message>
</context>
<context>
    <name>PracticeEntry</name>
    <message>
        <source>пишите метку как «%1» (расстояние / откуда пришла), «∞» или «-»</source>
        <translation>write a label as “%1” (distance / where it came from), “∞” or “-”</translation>
    </message>
    <message>
        <source>Клетка пуста: %1</source>
        <translation>The cell is empty: %1</translation>
    </message>
    <message>
        <source>«%1» — не метка: %2</source>
        <translation>“%1” is not a label: %2</translation>
    </message>
    <message>
        <source>После «/» нужен номер узла, откуда пришла метка: «%1»</source>
        <translation>After “/” comes the number of the node the label came from: “%1”</translation>
    </message>
    <message>
        <source>После «/» нужен номер узла от 1 до 12, а не «%1»</source>
        <translation>After “/” comes a node number from 1 to 12, not “%1”</translation>
    </message>
    <message>
        <source>«%1» — не узел таблицы: временных меток больше нет</source>
        <translation>“%1” is not a node of the table: no tentative labels are left</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>«%1» — не узел таблицы: постоянным можно назвать узел %2</source>
        <translation>“%1” is not a node of the table: the node to make permanent is node %2</translation>
    </message>
</context>
<context>
    <name>PracticeHistory</name>
    <message>
        <source>лишняя строка</source>
        <translation>a row too many</translation>
    </message>
    <message>
        <source>постоянный узел</source>
        <translation>permanent node</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>узел %1</source>
        <translation>node %1</translation>
    </message>
    <message>
        <source>узлы %1</source>
        <translation>nodes %1</translation>
    </message>
    <message>
        <source>подсказка</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>показано</source>
        <translation>shown</translation>
    </message>
    <message>
        <source>%1; затем %2</source>
        <translation>%1; then %2</translation>
    </message>
    <message numerus="yes">
        <source>%n попытка|%n попытки|%n попыток</source>
        <translation>
            <numerusform>%n try</numerusform>
            <numerusform>%n tries</numerusform>
        </translation>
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
    <name>PracticeReasons</name>
    <message>
        <source>Стр. %1: %2 → %3, %4</source>
        <translation>Line %1: %2 → %3, %4</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>узла %1</source>
        <translation>node %1</translation>
    </message>
    <message>
        <source>узлов %1</source>
        <translation>nodes %1</translation>
    </message>
    <message>
        <source>Постоянный узел не назван: наименьшая временная метка у %1 — %2</source>
        <translation>No node is named permanent: the smallest tentative label is %2, at %1</translation>
    </message>
    <message>
        <source>Узел %1 уже постоянный; наименьшая временная метка у %2 — %3</source>
        <translation>Node %1 is already permanent; the smallest tentative label is %3, at %2</translation>
    </message>
    <message>
        <source>Метка узла %1 (%2) не наименьшая: у %3 — %4</source>
        <translation>The label of node %1 (%2) is not the smallest: the smallest is %4, at %3</translation>
    </message>
    <message>
        <source>Метки %1 равны (%2): строго постоянным становится меньший номер — узел %3</source>
        <translation>The labels of %1 are equal (%2): with strict ties the smaller number is made permanent — node %3</translation>
    </message>
    <message>
        <source>Узел %1 постоянный: его метка %2 не меняется</source>
        <translation>Node %1 is permanent: its label %2 does not change</translation>
    </message>
    <message>
        <source>Проверочный раунд только ищет ветвь, которая ещё уменьшает метку, и меток не меняет — метка узла %1 остаётся %2</source>
        <translation>The checking round only looks for an edge that still lowers a label and changes no label — the label of node %1 stays %2</translation>
    </message>
    <message>
        <source>Стр. %1 берёт уже новую метку узла %2: %3 — метка узла %4 должна стать %5</source>
        <translation>Line %1 already takes the new label of node %2: %3 — the label of node %4 must become %5</translation>
    </message>
    <message>
        <source>%1 &lt; %2 — метка узла %3 должна стать %4</source>
        <translation>%1 &lt; %2 — the label of node %3 must become %4</translation>
    </message>
    <message>
        <source>∞ неверно: %1 — метка узла %2 должна стать %3</source>
        <translation>∞ is wrong: %1 — the label of node %2 must become %3</translation>
    </message>
    <message>
        <source>∞ неверно: у узла %1 уже есть метка %2, а метки только понижаются</source>
        <translation>∞ is wrong: node %1 already has the label %2, and labels are only ever lowered</translation>
    </message>
    <message>
        <source>Узел %1 ещё не достигнут: в этом раунде ни одна строка не ведёт в узел %1 из узла с конечной меткой — метка остаётся ∞</source>
        <translation>Node %1 is not reached yet: in this round no line leads into node %1 from a node with a finite label — the label stays ∞</translation>
    </message>
    <message>
        <source>Узел %1 ещё не достигнут: узел 12 постоянный — поиск окончен, ветви больше не просматриваются — метка остаётся ∞</source>
        <translation>Node %1 is not reached yet: node 12 is permanent — the search is over and no more edges are examined — the label stays ∞</translation>
    </message>
    <message>
        <source>Узел %1 ещё не достигнут: из узла %2 ветви в узел %1 нет — метка остаётся ∞</source>
        <translation>Node %1 is not reached yet: there is no edge from node %2 into node %1 — the label stays ∞</translation>
    </message>
    <message>
        <source>%1 не меньше %2 — метка узла %3 остаётся %4</source>
        <translation>%1 is not less than %2 — the label of node %3 stays %4</translation>
    </message>
    <message>
        <source>%1 не меньше %2 — метка узла %3 остаётся %4; после шага она %5</source>
        <translation>%1 is not less than %2 — the label of node %3 stays %4; after the step it is %5</translation>
    </message>
    <message>
        <source>Расстояние %1 верно, но у узла %2 предшественника нет — метка %3</source>
        <translation>The distance %1 is right, but node %2 has no predecessor — the label is %3</translation>
    </message>
    <message>
        <source>Расстояние %1 верно, но пришло оно по стр. %2 из узла %3 — метка %4</source>
        <translation>The distance %1 is right, but it came over line %2 from node %3 — the label is %4</translation>
    </message>
    <message>
        <source>Расстояние %1 верно, и узел, откуда оно пришло, не меняется — метка %2</source>
        <translation>The distance %1 is right, and the node it came from does not change — the label is %2</translation>
    </message>
    <message>
        <source>В этом раунде ни одна строка не ведёт в узел %1 из узла с конечной меткой — метка узла %1 остаётся %2</source>
        <translation>In this round no line leads into node %1 from a node with a finite label — the label of node %1 stays %2</translation>
    </message>
    <message>
        <source>Узел 12 постоянный — поиск окончен, ветви больше не просматриваются — метка узла %1 остаётся %2</source>
        <translation>Node 12 is permanent — the search is over and no more edges are examined — the label of node %1 stays %2</translation>
    </message>
    <message>
        <source>Из узла %1 ветви в узел %2 нет — метка узла %2 остаётся %3</source>
        <translation>There is no edge from node %1 into node %2 — the label of node %2 stays %3</translation>
    </message>
    <message>
        <source>%1, не %2 — метка узла %3 должна стать %4</source>
        <translation>%1, not %2 — the label of node %3 must become %4</translation>
    </message>
    <message>
        <source>%1, не %2 — метка узла %3 остаётся %4</source>
        <translation>%1, not %2 — the label of node %3 stays %4</translation>
    </message>
</context>
<context>
    <name>PracticeScore</name>
    <message numerus="yes">
        <source>%n раунда|%n раундов|%n раундов</source>
        <comment>после «из»</comment>
        <translation>
            <numerusform>%n round</numerusform>
            <numerusform>%n rounds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n шага|%n шагов|%n шагов</source>
        <comment>после «из»</comment>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>Верно с первой попытки: %1 из %2 · попыток: %3 · подсказок: %4</source>
        <translation>Right on the first try: %1 of %2 · tries: %3 · hints: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n раунд|%n раунда|%n раундов</source>
        <translation>
            <numerusform>%n round</numerusform>
            <numerusform>%n rounds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n шаг|%n шага|%n шагов</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>Верно с первой попытки: %1 из %2 · попыток: %3 · подсказок: %4 · решение показано: %5</source>
        <translation>Right on the first try: %1 of %2 · tries: %3 · hints: %4 · solution shown: %5</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>Попытка «Проверь себя» не подходит к этому списку ветвей</source>
        <translation>This “Test yourself” attempt does not fit this edge list</translation>
    </message>
    <message>
        <source>%1, «Постоянный»: %2</source>
        <translation>%1, “Permanent”: %2</translation>
    </message>
    <message>
        <source>%1, узел %2: %3</source>
        <translation>%1, node %2: %3</translation>
    </message>
    <message>
        <source>впишите номер узла, что становится постоянным</source>
        <translation>write the number of the node that is made permanent</translation>
    </message>
    <message>
        <source>%1 записан; проверка — в конце</source>
        <translation>%1 written; it is checked at the end</translation>
    </message>
    <message>
        <source>Впишите хотя бы одну строку: проверять пока нечего</source>
        <translation>Write at least one row: there is nothing to check yet</translation>
    </message>
    <message>
        <source>Таблица проверена: все строки верны</source>
        <translation>The table is checked: every row is right</translation>
    </message>
    <message>
        <source>Таблица проверена. %1</source>
        <translation>The table is checked. %1</translation>
    </message>
    <message>
        <source>%1: показан верный шаг</source>
        <translation>%1: the right step is shown</translation>
    </message>
    <message>
        <source>Решение показано до конца.</source>
        <translation>The solution is shown to the end.</translation>
    </message>
    <message>
        <source>Решение показано до конца. Строки студента проверены: все верны</source>
        <translation>The solution is shown to the end. The student&apos;s rows are checked: all are right</translation>
    </message>
    <message>
        <source>Решение показано до конца. Строки студента проверены. %1</source>
        <translation>The solution is shown to the end. The student&apos;s rows are checked. %1</translation>
    </message>
    <message>
        <source>Строго: меньший номер.</source>
        <translation>Strict ties: the smaller number.</translation>
    </message>
    <message>
        <source>Из равных наименьших меток верна любая.</source>
        <translation>Of equal smallest labels, any one is right.</translation>
    </message>
    <message>
        <source>Проверка в конце.</source>
        <translation>Check at the end.</translation>
    </message>
    <message>
        <source>Проверка после каждого шага.</source>
        <translation>Check after every step.</translation>
    </message>
    <message>
        <source>Строки оставлены; проверка — в конце</source>
        <translation>The rows are kept; they are checked at the end</translation>
    </message>
    <message>
        <source>Строки оставлены и проверены заново: все верны</source>
        <translation>The rows are kept and checked again: all are right</translation>
    </message>
    <message>
        <source>Строки оставлены и проверены заново. %1</source>
        <translation>The rows are kept and checked again. %1</translation>
    </message>
    <message>
        <source>Записано строк: %1 · проверка — в конце</source>
        <translation>Rows written: %1 · checked at the end</translation>
    </message>
</context>
<context>
    <name>PracticeStep</name>
    <message>
        <source>Шаг %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>Раунд %1</source>
        <translation>Round %1</translation>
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
        <translation>%1. Name the node made permanent and write in the labels that change; Enter moves along the row and checks it at the end, Ctrl+Enter at once.</translation>
    </message>
    <message>
        <source>%1. Строка — раунд: впишите метки после него; Enter ведёт по строке и в её конце проверяет, Ctrl+Enter — сразу.</source>
        <translation>%1. A row is a round: write in the labels after it; Enter moves along the row and checks it at the end, Ctrl+Enter at once.</translation>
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
        <translation>Of equal smallest labels only the smaller node number is right, as in the window “The shortest path step by step”</translation>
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
        <translation>Save attempt…</translation>
    </message>
    <message>
        <source>Сохранить попытку, чтобы сдать её или продолжить потом (%1)</source>
        <translation>Save the attempt to hand it in or to go on with it later (%1)</translation>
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
        <translation>executed</translation>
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
    <name>Quiz</name>
    <message>
        <source>лёгкий</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>средний</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>трудный</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>$course$/Дейкстра/%1-%2</source>
        <translation>$course$/Dijkstra/%1-%2</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>дошёл</source>
        <translation>arrived</translation>
    </message>
    <message>
        <source>%1: в файле нет ни одной ветви</source>
        <translation>%1: the file holds no edge</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>путь</source>
        <translation>path</translation>
    </message>
    <message>
        <source>стоимость</source>
        <translation>cost</translation>
    </message>
    <message>
        <source>обход</source>
        <translation>walk</translation>
    </message>
    <message>
        <source>кратчайший путь</source>
        <translation>shortest path</translation>
    </message>
    <message>
        <source>стоимость кратчайшего</source>
        <translation>shortest-path cost</translation>
    </message>
    <message>
        <source>как прочитан файл</source>
        <translation>how the file was read</translation>
    </message>
    <message>
        <source>рисунок и PDF для «%1» не записаны: %2</source>
        <translation>picture and PDF for &apos;%1&apos; not written: %2</translation>
    </message>
    <message>
        <source>рисунок для «%1» не записан: %2</source>
        <translation>picture for &apos;%1&apos; not written: %2</translation>
    </message>
    <message>
        <source>PDF для «%1» не записан: %2</source>
        <translation>PDF for &apos;%1&apos; not written: %2</translation>
    </message>
    <message>
        <source>тот же файл уже указан как «%1»</source>
        <translation>the same file is already given as &apos;%1&apos;</translation>
    </message>
    <message>
        <source>имя «%1» уже занято файлом «%2»</source>
        <translation>the name &apos;%1&apos; is already taken by &apos;%2&apos;</translation>
    </message>
    <message>
        <source>папки «%1» нет: PDF не записаны</source>
        <translation>there is no folder &apos;%1&apos;: PDFs not written</translation>
    </message>
    <message>
        <source>папки «%1» нет: рисунки не записаны</source>
        <translation>there is no folder &apos;%1&apos;: pictures not written</translation>
    </message>
    <message>
        <source>ошибка записи: %1</source>
        <translation>write error: %1</translation>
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
        <translation>✓ — the cell is right, ✗ — a mistake; each row is checked from the student&apos;s row before it. Under a row: how many tries it took and what was wrong in the first; italic on grey — the program filled the row in (“hint” — “Show the right step”, “shown” — “Show the solution”)</translation>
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
        <translation>Grey italic — never read; dotted underline — part of an edge; bold underlined — the field is not a number.</translation>
    </message>
    <message>
        <source>Жадный обход («Выполнить»): %1, стоимость %2</source>
        <translation>Greedy walk (“Execute”): %1, cost %2</translation>
    </message>
    <message>
        <source>Жадный обход («Выполнить»): %1, стоимость %2 (в поле результата: %3%4)</source>
        <translation>Greedy walk (“Execute”): %1, cost %2 (in the result box: %3%4)</translation>
    </message>
    <message>
        <source>Жадный обход («Выполнить») сообщает: %1</source>
        <translation>Greedy walk (“Execute”) reports: %1</translation>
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
        <translation>■ bold — label made permanent</translation>
    </message>
    <message>
        <source>курсив в рамке — метка уменьшена на этом шаге</source>
        <translation>italic in a frame — label lowered at this step</translation>
    </message>
    <message>
        <source>курсив в рамке — метка уменьшена в этом раунде</source>
        <translation>italic in a frame — label lowered in this round</translation>
    </message>
    <message>
        <source>серый фон — узел уже постоянный</source>
        <translation>grey background — node already permanent</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>список класса пуст: в нём нет ни заголовка, ни учеников</source>
        <translation>the class list is empty: it has neither a header nor students</translation>
    </message>
    <message>
        <source>строка %1: в заголовке нет столбца с именем ученика: нужен «ФИО» или «Фамилия» и «Имя»</source>
        <translation>line %1: the header has no column with the student&apos;s name: it needs “Full name”, or “Surname” and “First name”</translation>
    </message>
    <message>
        <source>строка %1: в заголовке нет столбца «ID» или «Email», по которому различать учеников</source>
        <translation>line %1: the header has no “ID” or “Email” column to tell the students apart by</translation>
    </message>
    <message>
        <source>строка %1: нет имени ученика</source>
        <translation>line %1: no student name</translation>
    </message>
    <message>
        <source>строка %1: нет ID у ученика «%2»</source>
        <translation>line %1: the student “%2” has no ID</translation>
    </message>
    <message>
        <source>строка %1: нет e-mail у ученика «%2»</source>
        <translation>line %1: the student “%2” has no e-mail</translation>
    </message>
    <message>
        <source>строка %1: ID «%2» уже есть в строке %3</source>
        <translation>line %1: the ID “%2” is already on line %3</translation>
    </message>
    <message>
        <source>строка %1: e-mail «%2» уже есть в строке %3</source>
        <translation>line %1: the e-mail “%2” is already on line %3</translation>
    </message>
    <message>
        <source>в списке класса нет ни одного ученика, только заголовок (строка %1)</source>
        <translation>the class list has no student, only the header (line %1)</translation>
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
        <translation>The shortest path step by step</translation>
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
    <name>StudentDialog</name>
    <message>
        <source>Кто сдаёт попытку</source>
        <translation>Who is handing in the attempt</translation>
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
    <name>Usage</name>
    <message>
        <source>Использование: %1 [ФАЙЛ.dey]
  или:  %1 --report [--csv] [--goal УЗЕЛ] [--pictures ПАПКА] [--pdf ПАПКА] ФАЙЛ…
  или:  %1 --generate N --out ПАПКА [--seed ЗЕРНО] [--difficulty СЛОЖНОСТЬ]
            [--negative] [--walk-differs] [--force]
  или:  %1 --generate --roster СПИСОК.csv --secret СЛОВО --out ПАПКА [...]
  или:  %1 --collect ФАЙЛ%2ПАПКА… [--roster СПИСОК.csv --secret СЛОВО] [--csv]
            [--out ФАЙЛ]
Без параметров открывает окно «Алгоритм Дейкстры» со списком ветвей из ФАЙЛА,
если он указан.
</source>
        <translation>Usage: %1 [FILE.dey]
  or:  %1 --report [--csv] [--goal NODE] [--pictures DIR] [--pdf DIR]
            FILE…
  or:  %1 --generate N --out DIR [--seed SEED] [--difficulty LEVEL]
            [--negative] [--walk-differs] [--force]
  or:  %1 --generate --roster LIST.csv --secret WORD --out DIR [...]
  or:  %1 --collect FILE%2DIR… [--roster LIST.csv --secret WORD] [--csv]
            [--out FILE]
Without options, opens the window “Dijkstra&apos;s Algorithm” with the edge list
from FILE, if one is given.
</translation>
    </message>
    <message>
        <source>ФАЙЛ — список ветвей (.dey), матрица весов или список ветвей CSV (.csv),
граф Graphviz (.dot, .gv); в окне — и попытка «Проверь себя» (.deyattempt),
которая открывается, как её оставили.
</source>
        <translation>FILE is an edge list (.dey), a weight matrix or a CSV edge list (.csv), or a
Graphviz graph (.dot, .gv); in the window also a “Test yourself” attempt
(.deyattempt), which opens as it was left.
</translation>
    </message>
    <message>
        <source>  -r, --report   без окна: по строке на каждый ФАЙЛ, через табуляцию: путь
                 и стоимость, как их показала бы команда «Выполнить», итог
                 обхода и кратчайший путь со стоимостью
      --csv      то же в виде CSV (RFC 4180)
      --goal УЗЕЛ  какой узел матрицы весов или файла DOT записать как
                 узел 12 (без него — последний, если узла 12 в файле нет)
      --pictures ПАПКА  и рисунок каждого ФАЙЛА с обходом и кратчайшим путём,
                 как его сохраняет окно: ПАПКА/ИМЯ.svg
      --pdf ПАПКА  и отчёт о каждом ФАЙЛЕ на листе A4: ПАПКА/ИМЯ.pdf
                 ИМЯ — путь ФАЙЛА от папки, общей для всех ФАЙЛОВ, без «.dey»:
                 ivanov/lab.dey и petrov/lab.dey дают ПАПКА/ivanov/lab.pdf
                 и ПАПКА/petrov/lab.pdf; ФАЙЛ, чьё ИМЯ уже занято ФАЙЛОМ
                 раньше в списке, рисунка и PDF не получает
  -g, --generate N  без окна: N вариантов задания (до 9999), у каждого один
                 верный ответ: ПАПКА/variant-01.dey…, ключ key.tsv, листы
                 для учеников sheets.pdf, ключ для учителя key.pdf и вопросы
                 для Moodle quiz.xml
      --out ПАПКА  куда их записать (папка создаётся)
      --seed ЗЕРНО  то же зерно даёт те же файлы; без него зерно выбирается
                 и печатается
      --roster СПИСОК.csv  по варианту на ученика из списка класса (столбцы
                 «ФИО» или «Фамилия» и «Имя», и «ID» или «Email»): файлы
                 по именам учеников, ivanov-ivan.dey…, имя на каждом листе
      --secret СЛОВО  из него и ID ученика получается зерно его варианта: тот же
                 список и то же слово дают те же файлы
      --difficulty СЛОЖНОСТЬ  лёгкий (easy): 5–6 узлов, средний (medium, по
                 умолчанию): 7–9, трудный (hard): 10–12
      --negative  в каждом варианте отрицательный вес: таблица Беллмана — Форда
      --walk-differs  жадный обход доходит, но дороже кратчайшего пути
      --force    заменить файлы, которые уже есть; без него, если есть хоть
                 один, ничего не записывается
      --collect ФАЙЛ%1ПАПКА…  без окна: попытки учеников (.deyattempt, в папках
                 и вложенных папках) сводятся в таблицу оценок: строка на
                 ученика с лучшей попыткой, строка на каждый файл, который
                 не засчитан; со списком класса и словом — свой ли вариант;
                 --csv — для таблиц (BOM, «;», CR LF), --out ФАЙЛ — в файл
      --lang ЯЗЫК  на каком языке всё это написать: ru (русский) или en
                 (английский); без него — на языке, выбранном в окне, или на
                 языке системы
      --help     показать эту справку и выйти
      --version  показать сведения о версии и выйти
      --         дальше только ФАЙЛЫ, даже начинающиеся с «-»
</source>
        <translation>  -r, --report   without a window: a line for each FILE, fields separated by
                 tabs: the path and the cost as “Execute” would show them,
                 how the walk ended, and the shortest path with its cost
      --csv      the same as CSV (RFC 4180)
      --goal NODE  the node of a weight matrix or DOT file written as node 12
                 (without it the last one, where the file has no node 12)
      --pictures DIR  also each FILE&apos;s picture with the walk and the shortest
                 path, as the window saves it: DIR/NAME.svg
      --pdf DIR  also a report of each FILE on an A4 page: DIR/NAME.pdf
                 NAME is the FILE&apos;s path from the folder all FILEs share,
                 without “.dey”: ivanov/lab.dey and petrov/lab.dey give
                 DIR/ivanov/lab.pdf and DIR/petrov/lab.pdf; a FILE whose NAME
                 an earlier FILE of the list has taken gets no picture or PDF
  -g, --generate N  without a window: N variants of the exercise (up to 9999),
                 each with one right answer: DIR/variant-01.dey…, the answer
                 key key.tsv, task sheets for the students sheets.pdf, the
                 answer key for the teacher key.pdf and Moodle questions
                 quiz.xml
      --out DIR  where to write them (the folder is created)
      --seed SEED  the same seed gives the same files; without it a seed is
                 chosen and printed
      --roster LIST.csv  a variant for each student of a class list (columns
                 “Full name”, or “Surname” and “First name”, and “ID” or
                 “Email”): files named by the students, ivanov-ivan.dey…, a
                 name on each sheet
      --secret WORD  with a student&apos;s ID it gives the seed of the student&apos;s
                 variant: the same list and the same word give the same files
      --difficulty LEVEL  easy: 5–6 nodes, medium (the default): 7–9,
                 hard: 10–12
      --negative  a negative weight in every variant: a Bellman–Ford table
      --walk-differs  the greedy walk reaches node 12, but costs more
                 than the shortest path
      --force    replace files that already exist; without it nothing is
                 written if even one of them exists
      --collect FILE%1DIR…  without a window: the students&apos; attempts
                 (.deyattempt, in folders and their subfolders) gathered
                 into a grade table: a row for each student with the best
                 attempt, a row for each file not counted; with a class list
                 and the secret word, whether it is the student&apos;s own variant;
                 --csv for spreadsheets (BOM, “;”, CR LF), --out FILE into a
                 file
      --lang LANG  the language to write all this in: ru (Russian) or en
                 (English); without it the language chosen in the window, or
                 the system&apos;s
      --help     show this help and exit
      --version  show version information and exit
      --         only FILEs after it, even ones beginning with “-”
</translation>
    </message>
    <message>
        <source>Код возврата: 0, если прочитан каждый ФАЙЛ; 1, если какой-то ФАЙЛ прочитать
не удалось или отчёт, рисунок или PDF не записан, а с --generate — если
файл набора уже есть или не записан, а с --collect — если какой-то файл
не засчитан; 2 при ошибке в командной строке, в том числе при неизвестном
параметре.
</source>
        <translation>Exit status: 0 if every FILE was read; 1 if some FILE could not be read or a
report, picture or PDF was not written, with --generate if a file of the set
already exists or was not written, with --collect if some file was not
counted; 2 on an error in the command line, including an unknown option.
</translation>
    </message>
    <message>
        <source>Полное описание: man deyroute
</source>
        <translation>Full documentation: man deyroute
</translation>
    </message>
    <message>
        <source>Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободное ПО: вы можете изменять и распространять его.
Нет НИКАКИХ ГАРАНТИЙ в пределах действующего законодательства.
</source>
        <translation>License MIT: &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
</context>
<context>
    <name>VariantGenerator</name>
    <message>
        <source>за %1 попыток не получен ни один вариант с зерном %2</source>
        <translation>no variant came out of %1 tries with the seed %2</translation>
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
        <translation>sum of weights %1; with the self-loops examined on the way, each time round the cycle changes the distance by %2</translation>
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
        <translation>Going round the cycle does not raise the distances, so the walk never ends</translation>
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
<context>
    <name>WeightEditor</name>
    <message>
        <source>Вес ветви</source>
        <translation>Edge weight</translation>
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

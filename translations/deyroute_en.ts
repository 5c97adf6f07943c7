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
        <translation>shortest cost</translation>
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
        <translation>right at the first try</translation>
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
        <translation>invalid number of variants &apos;%1&apos;: it must be 1 to %2</translation>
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
        <translation>nothing written: these files are there already (to replace them: --force):
  %1</translation>
    </message>
    <message>
        <source>не удалось создать папку «%1»</source>
        <translation>could not create the folder &apos;%1&apos;</translation>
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
        <translation>shortest cost</translation>
    </message>
    <message>
        <source>как прочитан файл</source>
        <translation>how the file was read</translation>
    </message>
    <message>
        <source>рисунок и PDF для «%1» не записаны: %2</source>
        <translation>picture and PDF of &apos;%1&apos; not written: %2</translation>
    </message>
    <message>
        <source>рисунок для «%1» не записан: %2</source>
        <translation>picture of &apos;%1&apos; not written: %2</translation>
    </message>
    <message>
        <source>PDF для «%1» не записан: %2</source>
        <translation>PDF of &apos;%1&apos; not written: %2</translation>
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
  or:  %1 --report [--csv] [--goal NODE] [--pictures DIR] [--pdf DIR] FILE…
  or:  %1 --generate N --out DIR [--seed SEED] [--difficulty LEVEL]
            [--negative] [--walk-differs] [--force]
  or:  %1 --generate --roster LIST.csv --secret WORD --out DIR [...]
  or:  %1 --collect FILE%2DIR… [--roster LIST.csv --secret WORD] [--csv]
            [--out FILE]
Without options, opens the window &quot;Dijkstra&apos;s Algorithm&quot; with the edge list
from FILE, if one is given.
</translation>
    </message>
    <message>
        <source>ФАЙЛ — список ветвей (.dey), матрица весов или список ветвей CSV (.csv),
граф Graphviz (.dot, .gv); в окне — и попытка «Проверь себя» (.deyattempt),
которая открывается, как её оставили.
</source>
        <translation>FILE is an edge list (.dey), a weight matrix or a CSV edge list (.csv), or a
Graphviz graph (.dot, .gv); in the window also a &quot;Test yourself&quot; attempt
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
        <translation>  -r, --report   without a window: a line for each FILE, fields between tabs:
                 the path and the cost as Execute would show them, how the
                 walk ended, and the shortest path with its cost
      --csv      the same as CSV (RFC 4180)
      --goal NODE  the node of a weight matrix or DOT file written as node 12
                 (without it the last one, where the file has no node 12)
      --pictures DIR  also each FILE&apos;s picture with the walk and the shortest
                 path, as the window saves it: DIR/NAME.svg
      --pdf DIR  also a report of each FILE on an A4 page: DIR/NAME.pdf
                 NAME is the FILE&apos;s path from the folder all FILEs share,
                 without &quot;.dey&quot;: ivanov/lab.dey and petrov/lab.dey give
                 DIR/ivanov/lab.pdf and DIR/petrov/lab.pdf; a FILE whose NAME
                 an earlier FILE of the list has taken gets no picture or PDF
  -g, --generate N  without a window: N variants of the exercise (up to 9999),
                 each with one right answer: DIR/variant-01.dey…, the answer
                 key key.tsv, task sheets for the students sheets.pdf, the
                 answer key for the teacher key.pdf and Moodle questions
                 quiz.xml
      --out DIR  where to write them (the folder is made)
      --seed SEED  the same seed gives the same files; without it a seed is
                 chosen and printed
      --roster LIST.csv  a variant for each student of a class list (columns
                 &quot;Full name&quot;, or &quot;Surname&quot; and &quot;First name&quot;, and &quot;ID&quot; or
                 &quot;Email&quot;): files named by the students, ivanov-ivan.dey…, a
                 name on each sheet
      --secret WORD  with a student&apos;s ID it gives the seed of the student&apos;s
                 variant: the same list and the same word give the same files
      --difficulty LEVEL  easy: 5–6 nodes, medium (the default): 7–9,
                 hard: 10–12
      --negative  a negative weight in every variant: a Bellman–Ford table
      --walk-differs  the greedy walk arrives, dearer than the shortest path
      --force    replace files that are there already; without it nothing is
                 written if even one of them is
      --collect FILE%1DIR…  without a window: the students&apos; attempts
                 (.deyattempt, in folders and the folders in them) totalled
                 into a grade table: a row for each student with the best
                 attempt, a row for each file not counted; with a class list
                 and its word, whether it is the student&apos;s own variant;
                 --csv for spreadsheets (BOM, &quot;;&quot;, CR LF), --out FILE into a
                 file
      --lang LANG  the language to write all this in: ru (Russian) or en
                 (English); without it the language chosen in the window, or
                 the system&apos;s
      --help     show this help and exit
      --version  show version information and exit
      --         only FILEs after it, even ones beginning with &quot;-&quot;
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
is there already or was not written, with --collect if some file was not
counted; 2 on an error in the command line, an unknown option among them.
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

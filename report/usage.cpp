#include "usage.h"

#include <QCoreApplication>
#include <QString>

namespace report {
namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// A paragraph a text, as a translator of a GNU program's help gets them: each keeps its
// own lines, laid out for 80 columns in its own language. The bar of «ФАЙЛ|ПАПКА» is
// filled in, since a text with a bar is one of Russian's plural forms to the catalogue.
std::string helpText(const std::string& program)
{
    const QString bar = QStringLiteral("|");
    const QString synopsis = QCoreApplication::translate(
        "Usage",
        "Использование: %1 [ФАЙЛ.dey]\n"
        "  или:  %1 --report [--csv] [--goal УЗЕЛ] [--pictures ПАПКА] [--pdf ПАПКА] ФАЙЛ…\n"
        "  или:  %1 --generate N --out ПАПКА [--seed ЗЕРНО] [--difficulty СЛОЖНОСТЬ]\n"
        "            [--negative] [--walk-differs] [--force]\n"
        "  или:  %1 --generate --roster СПИСОК.csv --secret СЛОВО --out ПАПКА [...]\n"
        "  или:  %1 --collect ФАЙЛ%2ПАПКА… [--roster СПИСОК.csv --secret СЛОВО] [--csv]\n"
        "            [--out ФАЙЛ]\n"
        "Без параметров открывает окно «Алгоритм Дейкстры» со списком ветвей из ФАЙЛА,\n"
        "если он указан.\n");
    const QString files = QCoreApplication::translate(
        "Usage", "ФАЙЛ — список ветвей (.dey), матрица весов или список ветвей CSV (.csv),\n"
                 "граф Graphviz (.dot, .gv); в окне — и попытка «Проверь себя» (.deyattempt),\n"
                 "которая открывается, как её оставили.\n");
    const QString options = QCoreApplication::translate(
        "Usage",
        "  -r, --report   без окна: по строке на каждый ФАЙЛ, через табуляцию: путь\n"
        "                 и стоимость, как их показала бы команда «Выполнить», итог\n"
        "                 обхода и кратчайший путь со стоимостью\n"
        "      --csv      то же в виде CSV (RFC 4180)\n"
        "      --goal УЗЕЛ  какой узел матрицы весов или файла DOT записать как\n"
        "                 узел 12 (без него — последний, если узла 12 в файле нет)\n"
        "      --pictures ПАПКА  и рисунок каждого ФАЙЛА с обходом и кратчайшим путём,\n"
        "                 как его сохраняет окно: ПАПКА/ИМЯ.svg\n"
        "      --pdf ПАПКА  и отчёт о каждом ФАЙЛЕ на листе A4: ПАПКА/ИМЯ.pdf\n"
        "                 ИМЯ — путь ФАЙЛА от папки, общей для всех ФАЙЛОВ, без «.dey»:\n"
        "                 ivanov/lab.dey и petrov/lab.dey дают ПАПКА/ivanov/lab.pdf\n"
        "                 и ПАПКА/petrov/lab.pdf; ФАЙЛ, чьё ИМЯ уже занято ФАЙЛОМ\n"
        "                 раньше в списке, рисунка и PDF не получает\n"
        "  -g, --generate N  без окна: N вариантов задания (до 9999), у каждого один\n"
        "                 верный ответ: ПАПКА/variant-01.dey…, ключ key.tsv, листы\n"
        "                 для учеников sheets.pdf, ключ для учителя key.pdf и вопросы\n"
        "                 для Moodle quiz.xml\n"
        "      --out ПАПКА  куда их записать (папка создаётся)\n"
        "      --seed ЗЕРНО  то же зерно даёт те же файлы; без него зерно выбирается\n"
        "                 и печатается\n"
        "      --roster СПИСОК.csv  по варианту на ученика из списка класса (столбцы\n"
        "                 «ФИО» или «Фамилия» и «Имя», и «ID» или «Email»): файлы\n"
        "                 по именам учеников, ivanov-ivan.dey…, имя на каждом листе\n"
        "      --secret СЛОВО  из него и ID ученика получается зерно его варианта: тот же\n"
        "                 список и то же слово дают те же файлы\n"
        "      --difficulty СЛОЖНОСТЬ  лёгкий (easy): 5–6 узлов, средний (medium, по\n"
        "                 умолчанию): 7–9, трудный (hard): 10–12\n"
        "      --negative  в каждом варианте отрицательный вес: таблица Беллмана — Форда\n"
        "      --walk-differs  жадный обход доходит, но дороже кратчайшего пути\n"
        "      --force    заменить файлы, которые уже есть; без него, если есть хоть\n"
        "                 один, ничего не записывается\n"
        "      --collect ФАЙЛ%1ПАПКА…  без окна: попытки учеников (.deyattempt, в папках\n"
        "                 и вложенных папках) сводятся в таблицу оценок: строка на\n"
        "                 ученика с лучшей попыткой, строка на каждый файл, который\n"
        "                 не засчитан; со списком класса и словом — свой ли вариант;\n"
        "                 --csv — для таблиц (BOM, «;», CR LF), --out ФАЙЛ — в файл\n"
        "      --lang ЯЗЫК  на каком языке всё это написать: ru (русский) или en\n"
        "                 (английский); без него — на языке, выбранном в окне, или на\n"
        "                 языке системы\n"
        "      --help     показать эту справку и выйти\n"
        "      --version  показать сведения о версии и выйти\n"
        "      --         дальше только ФАЙЛЫ, даже начинающиеся с «-»\n");
    const QString status = QCoreApplication::translate(
        "Usage", "Код возврата: 0, если прочитан каждый ФАЙЛ; 1, если какой-то ФАЙЛ прочитать\n"
                 "не удалось или отчёт, рисунок или PDF не записан, а с --generate — если\n"
                 "файл набора уже есть или не записан, а с --collect — если какой-то файл\n"
                 "не засчитан; 2 при ошибке в командной строке, в том числе при неизвестном\n"
                 "параметре.\n");
    const QString more = QCoreApplication::translate("Usage", "Полное описание: man deyroute\n");
    return (synopsis.arg(q(program), bar) + u'\n' + files + u'\n' + options.arg(bar) + u'\n' +
            status + u'\n' + more)
        .toStdString();
}

std::string versionText(const std::string& program)
{
    return program +
           " " DEYROUTE_VERSION "\n"
           "Copyright (C) 2026 deyroute developers\n" +
           QCoreApplication::translate(
               "Usage", "Лицензия MIT: <https://opensource.org/licenses/MIT>.\n"
                        "Это свободное ПО: вы можете изменять и распространять его.\n"
                        "Нет НИКАКИХ ГАРАНТИЙ в пределах действующего законодательства.\n")
               .toStdString();
}

std::string usageErrorText(const std::string& program, const std::string& error)
{
    return program + ": " + error + "\n" +
           QCoreApplication::translate(
               "Usage", "По команде «%1 --help» можно получить дополнительную информацию.\n")
               .arg(q(program))
               .toStdString();
}

} // namespace report

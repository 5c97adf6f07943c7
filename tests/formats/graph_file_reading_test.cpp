// Graph files as spreadsheets and course books write them, read as Open and --report read
// them: each is the graph the file holds, said how it was read, or refused with a message
// that names what is wrong and where. Never another graph without a word.
#include "formats/graph_file.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QString fixture(const std::string& name)
{
    return QStringLiteral(DEYROUTE_IMPORT_DATA "/") + QString::fromStdString(name);
}

bool hasNote(const std::vector<std::string>& notes, const std::string& note)
{
    for (const std::string& said : notes) {
        if (said == note)
            return true;
    }
    return false;
}

struct ReadFile
{
    const char* file;
    std::vector<std::string> lines;
    std::string note; // one of the notes, or empty
};

class GraphFileRead : public testing::TestWithParam<ReadFile>
{
};

TEST_P(GraphFileRead, GivesTheFilesGraphAndSaysHow)
{
    const formats::GraphFile read = formats::ReadGraphFile(fixture(GetParam().file));
    EXPECT_NE(read.kind, formats::GraphFileKind::EdgeListText);
    EXPECT_EQ(read.imported.lines, GetParam().lines);
    if (!GetParam().note.empty()) {
        EXPECT_TRUE(hasNote(read.imported.notes, GetParam().note)) << GetParam().note;
    }
}

std::string rowName(const char* file)
{
    std::string name = file;
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GraphFileRead,
    testing::Values(
        ReadFile{"symmetric-weight-over-12.csv",
                 {"1,2=7;", "1,12=14;", "2,1=7;", "2,12=10;", "12, 1=14;", "12, 2=10;"},
                 "первая строка и первый столбец прочитаны как веса: как номера узлов они не "
                 "читаются (Строка 1, столбец 3: узел 14 вне диапазона от 1 до 12)"},
        ReadFile{"corner-named.csv", {"1,2=7;", "1,12=9;", "2,12=5;"}, "узел 3 записан как 12"},
        ReadFile{"tab-header-goal-row.txt", {"1,2=7;", "2,12=5;"}, "узел 3 записан как 12"},
        ReadFile{"excel-unicode.txt", {"1,2=7;", "1,12=9;", "2,12=5;"}, "узел 3 записан как 12"},
        ReadFile{"edge-trailing-cells.csv", {"1,2=7;", "2,12=5;"}, ""},
        ReadFile{"numbered-rows.csv",
                 {"1,2=7;", "2,12=5;"},
                 "первый столбец («№») — номера строк, он не читается"},
        ReadFile{"quoted-decimal.csv", {"1,2=7;", "2,12=5;"}, ""},
        ReadFile{"strict-two-edges.dot",
                 {"1,2=3;", "2,12=5;"},
                 "граф strict: ветвь 1 → 2 записана в файле 2 раза, а strict оставляет одну — "
                 "прочитана одна, вес 3"},
        ReadFile{"dir-both.dot",
                 {"1,2=7;", "2,1=7;", "2,12=5;"},
                 "ветвь 1 → 2 с dir=both прочитана как две: 1 → 2 и 2 → 1"}),
    [](const auto& info) { return rowName(info.param.file); });

struct RefusedFile
{
    const char* file;
    std::string message;
};

class GraphFileRefusal : public testing::TestWithParam<RefusedFile>
{
};

TEST_P(GraphFileRefusal, NamesWhatIsWrongAndWhere)
{
    try {
        const formats::GraphFile read = formats::ReadGraphFile(fixture(GetParam().file));
        FAIL() << "read as " << formats::KindName(read.kind).toStdString() << ", "
               << read.imported.lines.size() << " lines";
    } catch (const route::ImportError& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GraphFileRefusal,
    testing::Values(
        RefusedFile{"row-added-no-column.txt",
                    "Строка 5: строк с весами 4, а узлов в заголовке (строка 1) 3: матрица весов "
                    "должна быть квадратной"},
        RefusedFile{"row-added-no-column.csv",
                    "Строка 5: строк с весами 4, а узлов в заголовке (строка 1) 3: матрица весов "
                    "должна быть квадратной"},
        RefusedFile{"symmetric-empty-diagonal.csv",
                    "Матрица читается двояко: с номерами узлов в первой строке и первом столбце "
                    "(2 узла, 2 ветви) и без номеров, одними весами (3 узла, 6 ветвей). Впишите "
                    "в левую верхнюю клетку «№», если это номера узлов, или «-», если это веса"},
        RefusedFile{"three-numbers.txt",
                    "Файл читается двояко: как матрица весов 3×3 (9 ветвей) и как список ветвей "
                    "«откуда; куда; вес» (3 ветви). Добавьте строку заголовка: «откуда;куда;вес» "
                    "для списка или номера узлов над столбцами матрицы"},
        RefusedFile{"edge-trailing-cells-no-header.csv",
                    "Матрица 2×5 не квадратная: столбцы 4–5 пусты во всех строках — лишние "
                    "разделители в конце строк?"},
        RefusedFile{"matrix-trailing-cells.csv",
                    "Матрица 3×4 не квадратная: столбец 4 пуст во всех строках — лишние "
                    "разделители в конце строк?"},
        RefusedFile{"matrix-trailing-row.csv",
                    "Файл не читается ни как матрица весов, ни как список ветвей — как матрица "
                    "весов: Матрица 4×3 не квадратная: строка 4 из одних пустых клеток; как "
                    "список ветвей: Строка 1, столбец 1: узел 0 вне диапазона от 1 до 12"},
        RefusedFile{"not-square-numbers.csv",
                    "Файл не читается ни как матрица весов, ни как список ветвей — как матрица "
                    "весов: Матрица 4×3 не квадратная; как список ветвей: Строка 1, столбец 1: "
                    "узел 0 вне диапазона от 1 до 12"},
        RefusedFile{"letter-headers.csv",
                    "Строка 1, столбец 2: «А» — не номер узла: узлы матрицы называются числами "
                    "от 1 до 12"},
        RefusedFile{"bad-edge-first.csv", "Строка 2, столбец 2: узел 13 вне диапазона от 1 до 12"},
        RefusedFile{"utf16-no-mark.csv",
                    "В файле нулевые байты: похоже на UTF-16 без метки порядка байтов. Сохраните "
                    "его как CSV (UTF-8) или «Текст Юникод»"},
        RefusedFile{"utf16-broken.csv",
                    "Файл помечен как текст UTF-16 LE, но его байты в этой кодировке не читаются"},
        RefusedFile{"two-graphs.dot",
                    "В файле 2 графа, а в список ветвей читается один: оставьте в файле один "
                    "граф"}),
    [](const auto& info) { return rowName(info.param.file); });

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

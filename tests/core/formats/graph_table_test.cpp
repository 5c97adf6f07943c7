// Weight matrices and CSV edge lists read into edge lines: the lines the reader takes
// back, in the order the walk will meet them, and every graph no edge list can hold
// refused at its place.
#include "route/core/edge_list.h"
#include "route/core/walk.h"
#include "route/formats/graph_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using route::ImportError;
using route::ImportOptions;
using route::ReadGraphTable;
using route::TableGraph;
using route::ZeroRule;

// The ten-edge example, whose walk goes 1 2 3 4 5 12 for 43.
const std::vector<std::string> TenEdges = {"1,2=7;",  "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;",
                                           "3,4=11;", "3,6=2;", "4,5=6;",  "5,12=9;", "6,5=9;"};

// The same graph as a course book prints it: seven nodes, the last the goal; `none` in
// every cell without an edge and `sep` between cells.
std::string courseBookMatrix(const std::string& sep, const std::string& none)
{
    const std::vector<std::vector<std::string>> rows = {
        {"0", "7", "9", "", "", "14", ""}, {"", "0", "10", "15", "", "", ""},
        {"", "", "0", "11", "", "2", ""},  {"", "", "", "0", "6", "", ""},
        {"", "", "", "", "0", "", "9"},    {"", "", "", "", "9", "0", ""},
        {"", "", "", "", "", "", "0"}};
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t j = 0; j < row.size(); ++j)
            text += (j ? sep : "") + (row[j].empty() ? none : row[j]);
        text += "\r\n";
    }
    return text;
}

struct MatrixCase
{
    const char* name;
    std::string text;
    ZeroRule zero;
};

class CourseBookMatrix : public testing::TestWithParam<MatrixCase>
{
};

TEST_P(CourseBookMatrix, GivesTheTenEdgesInTheirOrder)
{
    const TableGraph read = ReadGraphTable(GetParam().text, ImportOptions{{}, GetParam().zero});
    EXPECT_EQ(read.kind, TableGraph::Kind::Matrix);
    EXPECT_EQ(read.lines.lines, TenEdges);
    EXPECT_EQ(read.lines.goal, 7);
    const route::TRouteResult walk = route::WalkRoute(route::ReadEdgeList(read.lines.lines));
    EXPECT_EQ(walk.PathText, "1 2 3 4 5 12");
    EXPECT_EQ(walk.Cost, 43);
}

INSTANTIATE_TEST_SUITE_P(
    SeparatorsAndZeros, CourseBookMatrix,
    testing::Values(MatrixCase{"SemicolonZeros", courseBookMatrix(";", "0"), ZeroRule::Auto},
                    MatrixCase{"CommaZeros", courseBookMatrix(",", "0"), ZeroRule::NoEdge},
                    MatrixCase{"TabZeros", courseBookMatrix("\t", "0"), ZeroRule::Auto},
                    MatrixCase{"SpaceZeros", courseBookMatrix("  ", "0"), ZeroRule::NoEdge},
                    MatrixCase{"SemicolonEmpty", courseBookMatrix(";", ""), ZeroRule::Weight},
                    MatrixCase{"CommaDashes", courseBookMatrix(",", "-"), ZeroRule::Auto},
                    MatrixCase{"TabInfinity", courseBookMatrix("\t", "∞"), ZeroRule::Weight},
                    MatrixCase{"SpaceInf", courseBookMatrix(" ", "inf"), ZeroRule::Auto}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows that change what is read: headers, zeros, decimal commas, a chosen goal.
struct ReadingCase
{
    const char* name;
    std::string text;
    ImportOptions options;
    std::vector<std::string> lines;
    std::string note; // one of the notes, or empty
};

class TableReading : public testing::TestWithParam<ReadingCase>
{
};

TEST_P(TableReading, GivesTheLines)
{
    const TableGraph read = ReadGraphTable(GetParam().text, GetParam().options);
    EXPECT_EQ(read.lines.lines, GetParam().lines);
    if (!GetParam().note.empty()) {
        bool found = false;
        for (const std::string& note : read.lines.notes)
            found = found || note == GetParam().note;
        EXPECT_TRUE(found) << GetParam().note;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TableReading,
    testing::Values(
        ReadingCase{"HeadersNameTheNodes",
                    "№;1;2;12\n1;0;4;0\n2;0;0;3\n12;0;0;0\n",
                    {},
                    {"1,2=4;", "2,12=3;"},
                    "0 вне диагонали прочитан как «нет ветви», как в учебниках"},
        ReadingCase{"HeaderRowAloneByShape",
                    "1 2 3\n0 4 0\n0 0 3\n0 0 0\n",
                    {},
                    {"1,2=4;", "2,12=3;"},
                    "узел 3 записан как 12"},
        ReadingCase{"HeaderColumnAloneByShape", "1,-,4\n2,-,-\n", {}, {"1,12=4;"}, ""},
        ReadingCase{"ZeroIsAWeightWhereMissingEdgesAreMarked",
                    "-;0;-\n5;-;-\n-;-;-\n",
                    {},
                    {"1,2=0;", "2,1=5;"},
                    "0 вне диагонали прочитан как ветвь веса 0"},
        ReadingCase{"ZeroIsAWeightWhenAsked",
                    "0;0\n5;0\n",
                    {{}, ZeroRule::Weight},
                    {"1,12=0;", "12, 1=5;"},
                    ""},
        ReadingCase{"DiagonalZeroNeverAnEdgeDiagonalWeightALoop",
                    "0;-\n-;4\n",
                    {{}, ZeroRule::Weight},
                    {"12,12=4;"},
                    ""},
        ReadingCase{"DecimalCommaOfAWholeNumber", "0;7,0\n0;0\n", {}, {"1,12=7;"}, ""},
        ReadingCase{
            "NegativeWeightsAndTheUnicodeMinus", "0;-3\n−9;0\n", {}, {"1,12=-3;", "12, 1=-9;"}, ""},
        ReadingCase{"NamesCountingFromOneOverAnEmptyCorner",
                    ";1;2;12\n1;0;4;0\n2;0;0;3\n12;0;0;0\n",
                    {},
                    {"1,2=4;", "2,12=3;"},
                    "0 вне диагонали прочитан как «нет ветви», как в учебниках"},
        ReadingCase{"SymmetricNamesCountingFromOne",
                    ";1;2;3\n1;;5;7\n2;5;;9\n3;7;9;\n",
                    {},
                    {"1,2=5;", "1,12=7;", "2,1=5;", "2,12=9;", "12, 1=7;", "12, 2=9;"},
                    "узел 3 записан как 12"},
        ReadingCase{"ChosenGoalSwapsWithTwelve",
                    "№;1;2;12\n1;0;4;5\n2;0;0;3\n12;0;0;0\n",
                    {2, ZeroRule::Auto},
                    {"1,12=4;", "1,2=5;", "12, 2=3;"},
                    "узел 2 записан как 12, узел 12 — как 2"},
        ReadingCase{"ChosenGoalInASmallMatrix",
                    "0;4;1\n0;0;0\n0;2;0\n",
                    {2, ZeroRule::Auto},
                    {"1,12=4;", "1,3=1;", "3,12=2;"},
                    "узел 2 записан как 12"},
        ReadingCase{"TwoDigitToOneDigitTakesTheSpacedForm",
                    "откуда;куда;вес\n10;2;5\n",
                    {},
                    {"10, 2=5;"},
                    "ветви записаны в порядке строк файла"},
        ReadingCase{"EdgeListKeepsItsOrderAndItsNodes",
                    "2,12,1\n1,2,0\n1,2,-9\n1,1,99\n12,1,3\n",
                    {},
                    {"2,12=1;", "1,2=0;", "1,2=-9;", "1,1=99;", "12, 1=3;"},
                    ""},
        ReadingCase{"EdgeListWithQuotedHeader",
                    "\"from\",\"to\",\"weight\"\n1,12,7\n",
                    {},
                    {"1,12=7;"},
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever an edge list cannot hold is an error at its place, never dropped.
struct RefusalCase
{
    const char* name;
    std::string text;
    std::string message;
};

class TableRefusal : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(TableRefusal, NamesThePlaceAndTheReason)
{
    try {
        ReadGraphTable(GetParam().text, {});
        FAIL() << "read";
    } catch (const ImportError& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

std::string manyEdges(int count)
{
    std::string text = "откуда;куда;вес\n";
    for (int k = 0; k < count; ++k)
        text += "1;12;" + std::to_string(k % 10) + "\n";
    return text;
}

std::string thirteenNodes()
{
    std::string text;
    for (int row = 0; row < 13; ++row)
        text += "0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, TableRefusal,
    testing::Values(
        RefusalCase{"WeightTooLarge", "0;7;0;0\n0;0;5;0\n0;150;0;0\n0;0;0;0\n",
                    "Строка 3, столбец 2: вес 150 не помещается в два знака (от −9 до 99)"},
        RefusalCase{"WeightTooSmall", "откуда;куда;вес\n1;12;-10\n",
                    "Строка 2, столбец 3: вес -10 не помещается в два знака (от −9 до 99)"},
        RefusalCase{"FractionalWeight", "0;2,5\n0;0\n",
                    "Строка 1, столбец 2: вес 2,5 не целый, а в списке ветвей веса только целые"},
        RefusalCase{"NodeOutOfRange", "откуда;куда;вес\n1;13;4\n",
                    "Строка 2, столбец 2: узел 13 вне диапазона от 1 до 12"},
        RefusalCase{"HeaderNodeOutOfRange", "№;1;2;20\n1;0;1;0\n2;0;0;0\n20;0;0;0\n",
                    "Строка 1, столбец 4: узел 20 вне диапазона от 1 до 12"},
        RefusalCase{"TooManyEdges", manyEdges(26),
                    "Строка 27, столбец 3: ветвь 26 лишняя: в списке ветвей читаются только "
                    "первые 25"},
        RefusalCase{"NotSquare", "0;1;2;4\n0;0;3;4\n", "Матрица 2×4 не квадратная"},
        RefusalCase{"RaggedRows", "0;1;2\n0;0\n0;0;0\n",
                    "Строка 2: 2 клетки, а в строке 1 — 3: матрица весов должна быть "
                    "квадратной"},
        RefusalCase{"TooManyNodes", thirteenNodes(),
                    "В матрице 13 узлов, а в графе их не больше 12"},
        RefusalCase{"CellThatIsNoWeight", "0;x\n0;0\n",
                    "Строка 1, столбец 2: «x» — не вес и не знак «нет ветви» (пусто, -, ∞, "
                    "inf)"},
        RefusalCase{"EdgeWithoutWeight", "откуда;куда;вес\n1;2;\n",
                    "Строка 2, столбец 3: у ветви нет веса"},
        RefusalCase{"NeitherReading", "1;2;7\n2;3;150\n3;12;4\n",
                    "Файл не читается ни как матрица весов, ни как список ветвей — как матрица "
                    "весов: Строка 2, столбец 3: вес 150 не помещается в два знака (от −9 до "
                    "99); как список ветвей: Строка 2, столбец 3: вес 150 не помещается в два "
                    "знака (от −9 до 99)"},
        RefusalCase{"BothReadings", "1;2;7\n2;3;5\n3;12;4\n",
                    "Файл читается двояко: как матрица весов 3×3 (9 ветвей) и как список "
                    "ветвей «откуда; куда; вес» (3 ветви). Добавьте строку заголовка: "
                    "«откуда;куда;вес» для списка или номера узлов над столбцами матрицы"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatrixFile, ChosenGoalMustBeANodeOfTheFile)
{
    EXPECT_THROW(route::ReadMatrixFile("0;1\n0;0\n", {5, ZeroRule::Auto}), ImportError);
}

// A matrix that reads two ways tells the user to mark its corner: «№» for names, «-» for
// weights. Either mark leaves one reading.
TEST(MatrixFile, MarkedCornerSettlesATwofoldReading)
{
    const std::string symmetric = ";7;9\n7;;10\n9;10;\n";
    EXPECT_THROW(ReadGraphTable(symmetric, {}), route::TwofoldReading);
    EXPECT_EQ(ReadGraphTable("№" + symmetric, {}).lines.lines,
              (std::vector<std::string>{"7,12=10;", "12, 7=10;"}));
    EXPECT_EQ(ReadGraphTable("-" + symmetric, {}).lines.lines,
              (std::vector<std::string>{"1,2=7;", "1,12=9;", "2,1=7;", "2,12=10;", "12, 1=9;",
                                        "12, 2=10;"}));
}

// The walk starts at node 1: a goal there would make the start and the goal one node.
TEST(MatrixFile, GoalIsNeverTheStart)
{
    try {
        route::ReadMatrixFile("0;1;0\n0;0;1\n0;0;0\n", {1, ZeroRule::Auto});
        FAIL() << "read";
    } catch (const ImportError& error) {
        EXPECT_STREQ(error.what(), "Узел 1 — начало пути: его нельзя сделать целью");
    }
}

} // namespace

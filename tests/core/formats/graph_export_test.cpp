// The edge list written as a weight matrix or a CSV edge list and read back: the same
// edges, in the order the file gives them, for lists of every kind; and what a matrix
// cannot hold refused with its lines named.
#include "route/core/edge_line_format.h"
#include "route/core/edge_list.h"
#include "route/formats/graph_export.h"
#include "route/formats/graph_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using route::ExportError;
using route::ListedEdge;
using route::TEdge;

// As many as the generated exercises: a tenth of them under the sanitizers.
constexpr int RandomLists = VARIANTS_PER_CASE;

// A list of up to 25 edges between nodes 1–12, weights −9…99 with zeros and negatives
// often, self-loops and parallel edges as they come; now and then a line that gives no
// edge between them.
std::vector<std::string> randomList(std::mt19937& random)
{
    std::uniform_int_distribution<int> count(0, 25);
    std::uniform_int_distribution<int> node(1, 12);
    std::uniform_int_distribution<int> weight(-9, 99);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<std::string> lines;
    const int edges = count(random);
    for (int k = 0; k < edges; ++k) {
        const int what = kind(random);
        if (what == 0) {
            lines.push_back("");
            continue;
        }
        TEdge edge{node(random), node(random),
                   what == 1   ? 0
                   : what == 2 ? -weight(random) % 10
                               : weight(random)};
        lines.push_back(route::FormatEdgeLine(edge));
    }
    return lines;
}

std::vector<TEdge> edgesOf(const std::vector<ListedEdge>& listed,
                           const std::vector<std::size_t>& order)
{
    std::vector<TEdge> edges;
    for (const std::size_t k : order)
        edges.push_back(listed[k].edge);
    return edges;
}

std::vector<TEdge> edgesOf(const std::vector<std::string>& lines)
{
    std::vector<TEdge> edges;
    for (const ListedEdge& listed : route::ListedEdges(lines))
        edges.push_back(listed.edge);
    return edges;
}

// Why a matrix cannot hold the list, when it cannot: two edges in one cell, or a zero
// self-loop that reads as the diagonal's «no edge».
bool fitsAMatrix(const std::vector<ListedEdge>& edges)
{
    std::set<std::pair<int, int>> cells;
    for (const ListedEdge& listed : edges) {
        if (!cells.insert({listed.edge.Source, listed.edge.Target}).second)
            return false;
        if (listed.edge.Source == listed.edge.Target && listed.edge.Weight == 0)
            return false;
    }
    return true;
}

TEST(GraphExport, RandomListsComeBackFromEachFile)
{
    std::mt19937 random(20261215);
    int matrices = 0;
    for (int n = 0; n < RandomLists; ++n) {
        const std::vector<std::string> lines = randomList(random);
        const std::vector<ListedEdge> listed = route::ListedEdges(lines);
        SCOPED_TRACE(testing::PrintToString(lines));

        const auto table = route::ReadGraphTable(route::WriteEdgeTableCsv(listed), {});
        EXPECT_EQ(table.kind, route::TableGraph::Kind::EdgeList);
        EXPECT_EQ(edgesOf(table.lines.lines), edgesOf(lines));

        if (!fitsAMatrix(listed)) {
            EXPECT_THROW(route::WriteWeightMatrixCsv(listed), ExportError);
            continue;
        }
        ++matrices;
        const auto matrix = route::ReadGraphTable(route::WriteWeightMatrixCsv(listed), {});
        EXPECT_EQ(matrix.kind, route::TableGraph::Kind::Matrix);
        EXPECT_EQ(edgesOf(matrix.lines.lines), edgesOf(listed, route::MatrixReadingOrder(listed)));
    }
    // Enough of the lists fit a matrix for the matrix's round trip to mean something.
    EXPECT_GT(matrices, RandomLists / 4);
}

struct MatrixRefusal
{
    const char* name;
    std::vector<std::string> lines;
    std::string message;
};

class MatrixExportRefusal : public testing::TestWithParam<MatrixRefusal>
{
};

TEST_P(MatrixExportRefusal, NamesTheLines)
{
    try {
        route::WriteWeightMatrixCsv(route::ListedEdges(GetParam().lines));
        FAIL() << "written";
    } catch (const ExportError& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MatrixExportRefusal,
    testing::Values(MatrixRefusal{"ParallelEdges",
                                  {"1,2=7;", "2,12=1;", "", "1,2=3;"},
                                  "Строки 1 и 4: две ветви 1 → 2, а в матрице весов для них "
                                  "одна клетка"},
                    MatrixRefusal{"ZeroSelfLoop",
                                  {"1,2=7;", "3,3=0;"},
                                  "Строка 2: петля 3 → 3 веса 0 — 0 на диагонали матрицы "
                                  "значит «нет ветви»"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphExport, EdgeNoFileCanHoldIsNamedByItsLine)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"1,2=7;", "1,0=3;"},
         "Строка 2: узел 0 вне диапазона от 1 до 12 — в файле графа такой ветви нет места"},
        {{"1,2=7;", "1,2"},
         "Строка 2: «1,2» — нет конечного узла (ветвь пишется так: 1,2=7;) — в файле графа "
         "такой ветви нет места"},
    };
    for (const auto& [lines, message] : cases) {
        try {
            route::ListedEdges(lines);
            ADD_FAILURE() << "listed " << lines.back();
        } catch (const ExportError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

// Graphviz groups the edges by their source and then by their target, the nodes in the
// order the file first names them, whether as source or as target.
TEST(GraphExport, DotReadingOrderGroupsBySourceInOrderOfNaming)
{
    const auto listed = route::ListedEdges({"2,3=5;", "1,2=7;", "2,1=3;", "1,3=4;", "3,3=1;"});
    EXPECT_EQ(route::DotReadingOrder(listed), (std::vector<std::size_t>{0, 2, 4, 1, 3}));
    EXPECT_EQ(route::MatrixReadingOrder(listed), (std::vector<std::size_t>{1, 3, 2, 0, 4}));
    const auto targets = route::ListedEdges({"2,12=1;", "1,12=5;", "1,2=7;", "1,12=3;"});
    EXPECT_EQ(route::DotReadingOrder(targets), (std::vector<std::size_t>{0, 2, 1, 3}));
}

} // namespace

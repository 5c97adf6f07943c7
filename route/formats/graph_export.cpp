#include "graph_export.h"

#include "edge_list.h"
#include "text_format.h"
#include "translate.h"

#include <algorithm>
#include <numeric>

namespace route {
namespace {

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

std::string lineBreak()
{
    // CR LF, as spreadsheets on every system read it and as the .dey files have it.
    return "\r\n";
}

} // namespace

std::vector<ListedEdge> ListedEdges(const std::vector<std::string>& lines)
{
    ReadEdgeList(lines); // a field that is no number stops here, as it stops Execute
    std::vector<ListedEdge> edges;
    for (std::size_t k = 0; k < EdgeSlots && k < lines.size(); ++k) {
        const LineReading reading = ReadEdgeLine(lines[k]);
        if (!reading.givesEdge())
            continue;
        // A line without its "=" names a source and no target: the reader's 0 is no node
        // the user wrote.
        if (!reading.hasTarget || !reading.hasSource)
            throw ExportError(Format(
                reading.hasSource
                    ? Translate("GraphExport", "Строка %1: «%2» — нет конечного узла (ветвь "
                                               "пишется так: 1,2=7;) — в файле графа такой ветви "
                                               "нет места")
                    : Translate("GraphExport", "Строка %1: «%2» — нет начального узла (ветвь "
                                               "пишется так: 1,2=7;) — в файле графа такой ветви "
                                               "нет места"),
                k + 1, lines[k]));
        for (const std::int32_t node : {reading.edge.Source, reading.edge.Target}) {
            if (!IsNode(node))
                throw ExportError(Format(Translate("GraphExport",
                                                   "Строка %1: узел %2 вне диапазона от 1 до 12 — "
                                                   "в файле графа такой ветви нет места"),
                                         k + 1, node));
        }
        edges.push_back({k + 1, reading.edge});
    }
    return edges;
}

std::string WriteWeightMatrixCsv(const std::vector<ListedEdge>& edges)
{
    std::vector<std::vector<const ListedEdge*>> cell(NodeCount,
                                                     std::vector<const ListedEdge*>(NodeCount));
    for (const ListedEdge& listed : edges) {
        const TEdge& edge = listed.edge;
        const ListedEdge*& slot = cell[edge.Source - 1][edge.Target - 1];
        if (slot)
            throw ExportError(Format(Translate("GraphExport", "Строки %1 и %2: две ветви %3 → %4, а "
                                                              "в матрице весов для них одна клетка"),
                                     slot->line, listed.line, edge.Source, edge.Target));
        if (edge.Source == edge.Target && edge.Weight == 0)
            throw ExportError(Format(Translate("GraphExport", "Строка %1: петля %2 → %2 веса 0 — 0 "
                                                              "на диагонали матрицы значит «нет "
                                                              "ветви»"),
                                     listed.line, edge.Source));
        slot = &listed;
    }
    std::string text;
    for (std::int32_t column = 1; column <= NodeCount; ++column)
        text += ";" + number(column);
    text += lineBreak();
    for (std::int32_t row = 1; row <= NodeCount; ++row) {
        text += number(row);
        for (std::int32_t column = 1; column <= NodeCount; ++column) {
            text += ";";
            if (const ListedEdge* edge = cell[row - 1][column - 1])
                text += number(edge->edge.Weight);
        }
        text += lineBreak();
    }
    return text;
}

std::string WriteEdgeTableCsv(const std::vector<ListedEdge>& edges)
{
    // The header is for the reader of the file, in the interface's language; the rows under
    // it read back under any header of words (ReadEdgeTable).
    std::string text = Translate("GraphExport", "откуда;куда;вес") + lineBreak();
    for (const ListedEdge& listed : edges)
        text += number(listed.edge.Source) + ";" + number(listed.edge.Target) + ";" +
                number(listed.edge.Weight) + lineBreak();
    return text;
}

std::string WriteDot(const std::vector<ListedEdge>& edges)
{
    std::string text = "digraph {\n";
    for (const ListedEdge& listed : edges)
        text += "    " + number(listed.edge.Source) + " -> " + number(listed.edge.Target) +
                " [label=" + number(listed.edge.Weight) + "];\n";
    text += "    1;\n    12;\n}\n";
    return text;
}

std::vector<std::size_t> MatrixReadingOrder(const std::vector<ListedEdge>& edges)
{
    std::vector<std::size_t> order(edges.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&edges](std::size_t a, std::size_t b) {
        const TEdge& x = edges[a].edge;
        const TEdge& y = edges[b].edge;
        return std::pair(x.Source, x.Target) < std::pair(y.Source, y.Target);
    });
    return order;
}

std::vector<std::size_t> DotReadingOrder(const std::vector<ListedEdge>& edges)
{
    std::vector<std::int32_t> named; // nodes in the order the file first names them
    const auto name = [&named](std::int32_t node) {
        if (std::find(named.begin(), named.end(), node) == named.end())
            named.push_back(node);
    };
    for (const ListedEdge& listed : edges) {
        name(listed.edge.Source);
        name(listed.edge.Target);
    }
    const auto rank = [&named](std::int32_t node) {
        return std::find(named.begin(), named.end(), node) - named.begin();
    };
    std::vector<std::size_t> order(edges.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const TEdge& x = edges[a].edge;
        const TEdge& y = edges[b].edge;
        return std::pair(rank(x.Source), rank(x.Target)) <
               std::pair(rank(y.Source), rank(y.Target));
    });
    return order;
}

} // namespace route

#include "edge_table.h"

#include <algorithm>

namespace route {
namespace {

constexpr std::size_t Columns = 3;

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

bool hasHeader(const CellTable& table)
{
    std::int64_t node = 0;
    return !table.rows.empty() && !table.rows[0].cells.empty() &&
           !ReadNodeName(table.rows[0].cells[0], node);
}

std::int64_t nodeAt(const CellRow& row, std::size_t column)
{
    std::int64_t node = 0;
    if (!ReadNodeName(row.cells[column], node))
        throw ImportError(CellPlace(row.line, static_cast<int>(column + 1)) + ": «" +
                          row.cells[column] + "» — не номер узла");
    return node;
}

} // namespace

bool HasEdgeTableShape(const CellTable& table)
{
    const std::size_t first = hasHeader(table) ? 1 : 0;
    return table.rows.size() > first &&
           std::all_of(table.rows.begin() + static_cast<std::ptrdiff_t>(first), table.rows.end(),
                       [](const CellRow& row) { return row.cells.size() == Columns; });
}

ImportedGraph ReadEdgeTable(const CellTable& table)
{
    ImportedGraph graph;
    for (std::size_t r = hasHeader(table) ? 1 : 0; r < table.rows.size(); ++r) {
        const CellRow& row = table.rows[r];
        if (row.cells.size() != Columns)
            throw ImportError("Строка " + number(row.line) + ": клеток " +
                              number(row.cells.size()) + ", а у ветви их три: откуда, куда, вес");
        ImportedEdge edge;
        edge.source = nodeAt(row, 0);
        edge.target = nodeAt(row, 1);
        edge.place = CellPlace(row.line, 3);
        const std::string& text = row.cells[2];
        const CellNumber weight = ReadCellNumber(text, table.decimalComma());
        switch (weight.kind) {
        case CellNumber::Kind::Integer:
            edge.weight = weight.value;
            break;
        case CellNumber::Kind::Fraction:
            throw ImportError(edge.place + ": вес " + text +
                              " не целый, а в списке ветвей веса только целые");
        case CellNumber::Kind::NoEdge:
            throw ImportError(edge.place + ": у ветви нет веса");
        case CellNumber::Kind::Other:
            throw ImportError(edge.place + ": «" + text + "» — не вес");
        }
        // A node out of range points at its own cell, not at the weight.
        for (std::size_t column : {0, 1}) {
            const std::int64_t node = column == 0 ? edge.source : edge.target;
            if (node < 1 || node > 12)
                throw ImportError(CellPlace(row.line, static_cast<int>(column + 1)) + ": узел " +
                                  number(node) + " вне диапазона от 1 до 12");
        }
        graph.edges.push_back(edge);
    }
    graph.notes.push_back("ветви записаны в порядке строк файла");
    return graph;
}

} // namespace route

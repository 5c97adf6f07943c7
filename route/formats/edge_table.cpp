#include "edge_table.h"

#include <algorithm>

namespace route {
namespace {

constexpr std::size_t Columns = 3;

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

bool isWord(const std::string& cell)
{
    return ReadCellNumber(cell, true).kind == CellNumber::Kind::Other;
}

bool hasHeader(const CellTable& table)
{
    std::int64_t node = 0;
    return !table.rows.empty() && !table.rows[0].cells.empty() &&
           !ReadNodeName(table.rows[0].cells[0], node);
}

// A first header cell «№» (or «#», «n», «номер») heads a column that numbers the rows:
// the edge stands in the three cells after it.
bool numberedRows(const CellTable& table)
{
    if (!hasHeader(table))
        return false;
    const std::vector<std::string>& header = table.rows[0].cells;
    std::string first = header[0];
    std::transform(first.begin(), first.end(), first.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool numbering = first == "№" || first == "#" || first == "n" || first == "no" ||
                           first == "номер" || first == "n°";
    return numbering && header.size() > Columns &&
           std::all_of(header.begin() + 1, header.begin() + 1 + Columns, isWord);
}

// The cells a row holds, empty ones after the last that holds anything aside when the
// header names the columns: a spreadsheet writes separators up to its widest row.
std::size_t usedCells(const CellRow& row, bool trailingAllowed, std::size_t columns)
{
    std::size_t used = row.cells.size();
    if (trailingAllowed) {
        while (used > columns && row.cells[used - 1].empty())
            --used;
    }
    return used;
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

bool HasEdgeTableHeader(const CellTable& table)
{
    if (table.rows.empty())
        return false;
    const std::vector<std::string>& header = table.rows[0].cells;
    const std::size_t skip = numberedRows(table) ? 1 : 0;
    return usedCells(table.rows[0], true, skip + Columns) == skip + Columns &&
           std::all_of(header.begin() + static_cast<std::ptrdiff_t>(skip),
                       header.begin() + static_cast<std::ptrdiff_t>(skip + Columns), isWord);
}

bool HasEdgeTableShape(const CellTable& table)
{
    const bool header = hasHeader(table);
    const std::size_t first = header ? 1 : 0;
    const std::size_t columns = Columns + (numberedRows(table) ? 1 : 0);
    const bool trailing = HasEdgeTableHeader(table);
    return table.rows.size() > first &&
           std::all_of(
               table.rows.begin() + static_cast<std::ptrdiff_t>(first), table.rows.end(),
               [&](const CellRow& row) { return usedCells(row, trailing, columns) == columns; });
}

ImportedGraph ReadEdgeTable(const CellTable& table)
{
    ImportedGraph graph;
    const std::size_t skip = numberedRows(table) ? 1 : 0;
    const bool trailing = HasEdgeTableHeader(table);
    for (std::size_t r = hasHeader(table) ? 1 : 0; r < table.rows.size(); ++r) {
        const CellRow& row = table.rows[r];
        const std::size_t used = usedCells(row, trailing, Columns + skip);
        if (used != Columns + skip) {
            const std::size_t empty = row.cells.size() - usedCells(row, true, Columns + skip);
            throw ImportError(
                "Строка " + number(row.line) + ": клеток " + number(row.cells.size()) +
                ", а у ветви их три: " + (skip ? "номер, " : "") + "откуда, куда, вес" +
                (empty > 0 && !trailing ? " (последние " + number(empty) +
                                              " пусты — лишние разделители в конце строк?)"
                                        : ""));
        }
        ImportedEdge edge;
        edge.source = nodeAt(row, skip);
        edge.target = nodeAt(row, skip + 1);
        edge.place = CellPlace(row.line, static_cast<int>(skip + 3));
        const std::string& text = row.cells[skip + 2];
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
                throw ImportError(CellPlace(row.line, static_cast<int>(skip + column + 1)) +
                                  ": узел " + number(node) + " вне диапазона от 1 до 12");
        }
        graph.edges.push_back(edge);
    }
    graph.notes.push_back("ветви записаны в порядке строк файла");
    if (skip)
        graph.notes.push_back("первый столбец («" + table.rows[0].cells[0] +
                              "») — номера строк, он не читается");
    return graph;
}

} // namespace route

#include "edge_table.h"

#include "text_format.h"
#include "translate.h"

#include <algorithm>

namespace route {
namespace {

constexpr std::size_t Columns = 3;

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

// A first header cell «№» (or «#», «n», «номер», «No.», «number») heads a column that
// numbers the rows: the edge stands in the three cells after it.
bool numberedRows(const CellTable& table)
{
    if (!hasHeader(table))
        return false;
    const std::vector<std::string>& header = table.rows[0].cells;
    std::string first = header[0];
    std::transform(first.begin(), first.end(), first.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool numbering = first == "№" || first == "#" || first == "n" || first == "no" ||
                           first == "no." || first == "number" || first == "номер" ||
                           first == "n°";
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
        throw ImportError(Format(Translate("EdgeTable", "%1: «%2» — не номер узла"),
                                 CellPlace(row.line, static_cast<int>(column + 1)),
                                 row.cells[column]));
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
            // Russian says «клеток 4» whatever the count; a translation may need its forms.
            const int cells = static_cast<int>(row.cells.size());
            const std::string why =
                empty > 0 && !trailing
                    ? (skip ? Translate("EdgeTable",
                                        "Строка %1: клеток %n, а у ветви их три: номер, откуда, "
                                        "куда, вес (последние %2 пусты — лишние разделители в "
                                        "конце строк?)",
                                        nullptr, cells)
                            : Translate("EdgeTable",
                                        "Строка %1: клеток %n, а у ветви их три: откуда, куда, "
                                        "вес (последние %2 пусты — лишние разделители в конце "
                                        "строк?)",
                                        nullptr, cells))
                    : (skip ? Translate("EdgeTable",
                                        "Строка %1: клеток %n, а у ветви их три: номер, откуда, "
                                        "куда, вес",
                                        nullptr, cells)
                            : Translate("EdgeTable",
                                        "Строка %1: клеток %n, а у ветви их три: откуда, куда, вес",
                                        nullptr, cells));
            throw ImportError(Format(why, row.line, empty));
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
            throw ImportError(Format(
                Translate("EdgeTable", "%1: вес %2 не целый, а в списке ветвей веса только целые"),
                edge.place, text));
        case CellNumber::Kind::NoEdge:
            throw ImportError(Format(Translate("EdgeTable", "%1: у ветви нет веса"), edge.place));
        case CellNumber::Kind::Other:
            throw ImportError(
                Format(Translate("EdgeTable", "%1: «%2» — не вес"), edge.place, text));
        }
        // A node out of range points at its own cell, not at the weight.
        for (std::size_t column : {0, 1}) {
            const std::int64_t node = column == 0 ? edge.source : edge.target;
            if (node < 1 || node > 12)
                throw ImportError(
                    Format(Translate("EdgeTable", "%1: узел %2 вне диапазона от 1 до 12"),
                           CellPlace(row.line, static_cast<int>(skip + column + 1)), node));
        }
        graph.edges.push_back(edge);
    }
    graph.notes.push_back(Translate("EdgeTable", "ветви записаны в порядке строк файла"));
    if (skip)
        graph.notes.push_back(
            Format(Translate("EdgeTable", "первый столбец («%1») — номера строк, он не читается"),
                   table.rows[0].cells[0]));
    return graph;
}

} // namespace route

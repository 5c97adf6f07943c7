#include "cell_table.h"

#include <algorithm>
#include <cctype>

namespace route {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Infinity = "\xE2\x88\x9E"; // ∞ in UTF-8

std::string_view trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// A quoted cell loses its quotes and has its doubled quotes single again.
std::string unquoted(std::string_view cell)
{
    cell = trimmed(cell);
    if (cell.size() < 2 || cell.front() != '"' || cell.back() != '"')
        return std::string(cell);
    std::string plain;
    for (std::size_t i = 1; i + 1 < cell.size(); ++i) {
        plain += cell[i];
        if (cell[i] == '"' && cell[i + 1] == '"')
            ++i;
    }
    return std::string(trimmed(plain));
}

std::vector<std::string> splitAt(std::string_view line, char separator)
{
    std::vector<std::string> cells;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == '"')
            quoted = !quoted;
        if (i == line.size() || (!quoted && line[i] == separator)) {
            cells.push_back(unquoted(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    return cells;
}

std::vector<std::string> splitAtSpaces(std::string_view line)
{
    std::vector<std::string> cells;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            cells.push_back(unquoted(line.substr(start, i - start)));
    }
    return cells;
}

std::string lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool allDigits(std::string_view text)
{
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

CellTable ReadCellTable(std::string_view text)
{
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    CellTable table;
    if (text.find(';') != std::string_view::npos)
        table.separator = CellTable::Separator::Semicolon;
    else if (text.find('\t') != std::string_view::npos)
        table.separator = CellTable::Separator::Tab;
    else if (text.find(',') != std::string_view::npos)
        table.separator = CellTable::Separator::Comma;

    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++number;
        start = end + 1;
        // A line of tabs is a row of empty cells (a node without edges, the goal's row
        // most often), not a blank line.
        const bool emptyCells = table.separator == CellTable::Separator::Tab &&
                                line.find('\t') != std::string_view::npos;
        if (trimmed(line).empty() && !emptyCells)
            continue;
        CellRow row{number, {}};
        switch (table.separator) {
        case CellTable::Separator::Semicolon:
            row.cells = splitAt(line, ';');
            break;
        case CellTable::Separator::Tab:
            row.cells = splitAt(line, '\t');
            break;
        case CellTable::Separator::Comma:
            row.cells = splitAt(line, ',');
            break;
        case CellTable::Separator::Spaces:
            row.cells = splitAtSpaces(line);
            break;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

CellNumber ReadCellNumber(std::string_view cell, bool decimalComma)
{
    cell = trimmed(cell);
    const std::string lower = lowered(cell);
    if (cell.empty() || cell == "-" || cell == Infinity || lower == "inf" || lower == "+inf")
        return {CellNumber::Kind::NoEdge, 0};

    bool negative = false;
    if (cell.front() == '-' || cell.front() == '+' || cell.substr(0, 3) == "\xE2\x88\x92") {
        negative = cell.front() != '+';
        cell.remove_prefix(cell.front() == '-' || cell.front() == '+' ? 1 : 3);
    }
    const std::size_t point = cell.find_first_of(decimalComma ? ".," : ".");
    const std::string_view whole = cell.substr(0, point);
    std::string_view fraction;
    if (point != std::string_view::npos) {
        fraction = cell.substr(point + 1);
        if (fraction.empty() || fraction.find_first_not_of("0123456789") != fraction.npos)
            return {CellNumber::Kind::Other, 0};
    }
    if (!allDigits(whole))
        return {CellNumber::Kind::Other, 0};
    if (fraction.find_first_not_of('0') != std::string_view::npos)
        return {CellNumber::Kind::Fraction, 0};
    const std::int64_t value = std::stoll(std::string(whole));
    return {CellNumber::Kind::Integer, negative ? -value : value};
}

bool HoldsOnlyNumbers(const CellTable& table)
{
    return !table.rows.empty() &&
           std::all_of(table.rows.begin(), table.rows.end(), [&table](const CellRow& row) {
               return std::all_of(row.cells.begin(), row.cells.end(), [&](const std::string& cell) {
                   return ReadCellNumber(cell, table.decimalComma()).kind !=
                          CellNumber::Kind::Other;
               });
           });
}

bool ReadNodeName(std::string_view cell, std::int64_t& node)
{
    cell = trimmed(cell);
    if (!allDigits(cell))
        return false;
    node = std::stoll(std::string(cell));
    return true;
}

} // namespace route

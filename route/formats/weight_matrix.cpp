#include "weight_matrix.h"

#include "types.h"

#include <algorithm>

namespace route {
namespace {

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

std::string cellCount(std::size_t count)
{
    const std::size_t last = count % 10;
    const std::size_t lastTwo = count % 100;
    if (last == 1 && lastTwo != 11)
        return number(static_cast<std::int64_t>(count)) + " клетка";
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return number(static_cast<std::int64_t>(count)) + " клетки";
    return number(static_cast<std::int64_t>(count)) + " клеток";
}

// Where the names and the weights stand in the table.
struct MatrixShape
{
    bool headerRow = false;
    bool headerColumn = false;
    std::size_t size = 0; // nodes
};

bool isName(const std::string& cell)
{
    std::int64_t node = 0;
    return ReadNodeName(cell, node);
}

// A corner cell that is no name heads a header row and column when the row's names and
// the column's are the same nodes in the same order; a matrix whose first cell is an
// empty diagonal has weights, not such names, around it.
bool headersAgree(const std::vector<CellRow>& rows)
{
    if (rows.size() < 2 || rows[0].cells.size() != rows.size())
        return false;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::int64_t across = 0;
        std::int64_t down = 0;
        if (!ReadNodeName(rows[0].cells[i], across) || !ReadNodeName(rows[i].cells[0], down) ||
            across != down)
            return false;
    }
    return true;
}

// The shape the rows give, or the reason they give none. A header row that lacks its
// corner cell (a matrix parted by spaces, whose empty cells vanish) is one cell short.
std::optional<MatrixShape> shapeOf(const CellTable& table, std::string* why)
{
    const std::vector<CellRow>& rows = table.rows;
    if (rows.empty()) {
        *why = "В файле нет ни одной строки матрицы";
        return std::nullopt;
    }
    const bool shortHeader = rows.size() > 1 && rows[0].cells.size() + 1 == rows[1].cells.size() &&
                             std::all_of(rows[0].cells.begin(), rows[0].cells.end(), isName);
    const std::size_t width = rows[shortHeader ? 1 : 0].cells.size();
    for (std::size_t r = shortHeader ? 1 : 0; r < rows.size(); ++r) {
        if (rows[r].cells.size() != width) {
            *why = "Строка " + number(rows[r].line) + ": " + cellCount(rows[r].cells.size()) +
                   ", а в строке " + number(rows[shortHeader ? 1 : 0].line) + " — " +
                   number(static_cast<std::int64_t>(width)) +
                   ": матрица весов должна быть квадратной";
            return std::nullopt;
        }
    }
    const std::size_t height = rows.size();
    MatrixShape shape;
    if (shortHeader || (!isName(rows[0].cells[0]) && headersAgree(rows))) {
        shape = {true, true, height - 1};
    } else if (height == width) {
        shape = {false, false, height};
    } else if (height == width + 1 &&
               std::all_of(rows[0].cells.begin(), rows[0].cells.end(), isName)) {
        shape = {true, false, width};
    } else if (width == height + 1 && std::all_of(rows.begin(), rows.end(), [](const CellRow& row) {
                   return isName(row.cells[0]);
               })) {
        shape = {false, true, height};
    } else {
        *why = "Матрица " + number(static_cast<std::int64_t>(height)) + "×" +
               number(static_cast<std::int64_t>(width)) + " не квадратная";
        return std::nullopt;
    }
    if (shape.size == 0) {
        *why = "В матрице нет ни одного узла";
        return std::nullopt;
    }
    if (shape.size > static_cast<std::size_t>(NodeCount)) {
        *why = "В матрице " + number(shape.size) + " узлов, а в графе их не больше 12";
        return std::nullopt;
    }
    return shape;
}

std::int64_t nodeName(const std::string& cell, int line, int column)
{
    std::int64_t node = 0;
    if (!ReadNodeName(cell, node))
        throw ImportError(CellPlace(line, column) + ": «" + cell + "» — не номер узла");
    if (node < 1 || node > NodeCount)
        throw ImportError(CellPlace(line, column) + ": узел " + number(node) +
                          " вне диапазона от 1 до 12");
    return node;
}

// The node names, from the headers where there are any, checked to agree.
std::vector<std::int64_t> namesOf(const CellTable& table, const MatrixShape& shape)
{
    std::vector<std::int64_t> names;
    const auto& rows = table.rows;
    for (std::size_t i = 0; i < shape.size; ++i)
        names.push_back(static_cast<std::int64_t>(i + 1));
    if (shape.headerRow) {
        const CellRow& header = rows[0];
        const std::size_t skip = header.cells.size() - shape.size;
        for (std::size_t i = 0; i < shape.size; ++i)
            names[i] = nodeName(header.cells[skip + i], header.line, static_cast<int>(i + 2));
    }
    if (shape.headerColumn) {
        const std::size_t first = shape.headerRow ? 1 : 0;
        for (std::size_t i = 0; i < shape.size; ++i) {
            const CellRow& row = rows[first + i];
            const std::int64_t name = nodeName(row.cells[0], row.line, 1);
            if (shape.headerRow && name != names[i])
                throw ImportError(CellPlace(row.line, 1) + ": строка названа узлом " +
                                  number(name) + ", а столбец " + number(i + 2) + " — узлом " +
                                  number(names[i]) +
                                  ": строки и столбцы должны идти в одном порядке");
            names[i] = name;
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (names[i] == names[j])
                throw ImportError("Узел " + number(names[i]) + " назван в заголовке дважды");
        }
    }
    return names;
}

} // namespace

bool HasMatrixShape(const CellTable& table)
{
    std::string why;
    return shapeOf(table, &why).has_value();
}

ImportedGraph ReadWeightMatrix(const CellTable& table, ZeroRule zero)
{
    std::string why;
    const std::optional<MatrixShape> shape = shapeOf(table, &why);
    if (!shape)
        throw ImportError(why);
    ImportedGraph graph;
    graph.nodes = namesOf(table, *shape);
    const std::size_t firstRow = shape->headerRow ? 1 : 0;
    const std::size_t firstColumn = shape->headerColumn ? 1 : 0;

    // The cells as numbers first: whether the matrix marks missing edges otherwise decides
    // what its zeros are.
    bool marksMissing = false;
    bool zeroOffDiagonal = false;
    std::vector<std::vector<CellNumber>> cells(shape->size);
    for (std::size_t i = 0; i < shape->size; ++i) {
        const CellRow& row = table.rows[firstRow + i];
        for (std::size_t j = 0; j < shape->size; ++j) {
            const std::string& text = row.cells[firstColumn + j];
            const CellNumber cell = ReadCellNumber(text, table.decimalComma());
            const std::string place = CellPlace(row.line, static_cast<int>(firstColumn + j + 1));
            if (cell.kind == CellNumber::Kind::Other)
                throw ImportError(place + ": «" + text +
                                  "» — не вес и не знак «нет ветви» (пусто, -, ∞, inf)");
            if (cell.kind == CellNumber::Kind::Fraction)
                throw ImportError(place + ": вес " + text +
                                  " не целый, а в списке ветвей веса только целые");
            marksMissing = marksMissing || (i != j && cell.kind == CellNumber::Kind::NoEdge);
            zeroOffDiagonal = zeroOffDiagonal ||
                              (i != j && cell.kind == CellNumber::Kind::Integer && cell.value == 0);
            cells[i].push_back(cell);
        }
    }
    const bool zeroIsWeight = zero == ZeroRule::Weight || (zero == ZeroRule::Auto && marksMissing);

    for (std::size_t i = 0; i < shape->size; ++i) {
        const CellRow& row = table.rows[firstRow + i];
        for (std::size_t j = 0; j < shape->size; ++j) {
            const CellNumber& cell = cells[i][j];
            if (cell.kind != CellNumber::Kind::Integer)
                continue;
            if (cell.value == 0 && (i == j || !zeroIsWeight))
                continue;
            graph.edges.push_back({graph.nodes[i], graph.nodes[j], cell.value,
                                   CellPlace(row.line, static_cast<int>(firstColumn + j + 1))});
        }
    }
    graph.notes.push_back("ветви записаны по строкам матрицы сверху вниз, каждая строка слева "
                          "направо");
    if (zeroOffDiagonal)
        graph.notes.push_back(zeroIsWeight
                                  ? "0 вне диагонали прочитан как ветвь веса 0"
                                  : "0 вне диагонали прочитан как «нет ветви», как в учебниках");
    return graph;
}

} // namespace route

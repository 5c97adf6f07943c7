#include "weight_matrix.h"

#include "text_format.h"
#include "translate.h"
#include "types.h"

#include <algorithm>
#include <optional>

namespace route {
namespace {

// The counts a reading is told by, «2 узла, 3 ветви», beside each other in one sentence.
// (lupdate takes a count only as a plain name, never a cast.)
std::string edgeCount(std::size_t edges)
{
    const int count = static_cast<int>(edges);
    return Translate("WeightMatrix", "%n ветвь|%n ветви|%n ветвей", nullptr, count);
}

std::string nodeCount(std::size_t nodes)
{
    const int count = static_cast<int>(nodes);
    return Translate("WeightMatrix", "%n узел|%n узла|%n узлов", nullptr, count);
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

// A header without a corner is told by its shape alone: its names must all be nodes, or a
// first row of weights (a 0 among them) would be taken for names.
bool isNode(const std::string& cell)
{
    std::int64_t node = 0;
    return ReadNodeName(cell, node) && node >= 1 && node <= NodeCount;
}

bool isWord(const std::string& cell)
{
    return ReadCellNumber(cell, true).kind == CellNumber::Kind::Other;
}

// A corner cell that is no name heads a header row and column when the row's names and
// the column's are the same nodes in the same order.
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

// Nodes named by letters («А;Б;В») in a header row or column: said as what they are, not
// as cells that are no weights.
void refuseWordNames(const std::vector<CellRow>& rows, std::size_t width)
{
    const std::size_t height = rows.size();
    const auto refuse = [](const CellRow& row, std::size_t column) {
        throw ImportError(Format(Translate("WeightMatrix", "%1: «%2» — не номер узла: узлы матрицы "
                                                           "называются числами от 1 до 12"),
                                 CellPlace(row.line, static_cast<int>(column + 1)),
                                 row.cells[column]));
    };
    // The header row: all of it past a corner cell, where the shape leaves room for one.
    const std::size_t skip = width == height ? 1 : 0;
    if (height >= 2 && width > skip + 1 && (width == height || height == width + 1) &&
        std::all_of(rows[0].cells.begin() + static_cast<std::ptrdiff_t>(skip), rows[0].cells.end(),
                    isWord))
        refuse(rows[0], skip);
    const std::size_t first = width == height ? 1 : 0;
    if (width >= 2 && height > first + 1 && (width == height || width == height + 1) &&
        std::all_of(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(),
                    [](const CellRow& row) { return isWord(row.cells[0]); }))
        refuse(rows[first], 0);
}

// What a table that is not square has beyond its square: columns or rows empty all
// through say so, for they are most often separators a spreadsheet left behind.
std::string notSquare(const std::vector<CellRow>& rows, std::size_t width)
{
    const std::size_t height = rows.size();
    const auto emptyCell = [](const std::string& cell) { return cell.empty(); };
    std::size_t columns = width;
    while (columns > 0 && std::all_of(rows.begin(), rows.end(), [&](const CellRow& row) {
               return row.cells[columns - 1].empty();
           }))
        --columns;
    std::size_t filled = height;
    while (filled > 0 &&
           std::all_of(rows[filled - 1].cells.begin(), rows[filled - 1].cells.end(), emptyCell))
        --filled;
    if (columns < width && columns > 0) {
        if (columns + 1 == width)
            return Format(Translate("WeightMatrix",
                                    "Матрица %1×%2 не квадратная: столбец %3 пуст во всех строках "
                                    "— лишние разделители в конце строк?"),
                          height, width, width);
        return Format(Translate("WeightMatrix",
                                "Матрица %1×%2 не квадратная: столбцы %3–%4 пусты во всех строках "
                                "— лишние разделители в конце строк?"),
                      height, width, columns + 1, width);
    }
    if (filled < height && filled > 0) {
        const int first = rows[filled].line;
        const int last = rows[height - 1].line;
        if (first == last)
            return Format(Translate("WeightMatrix",
                                    "Матрица %1×%2 не квадратная: строка %3 из одних пустых клеток"),
                          height, width, first);
        return Format(Translate("WeightMatrix",
                                "Матрица %1×%2 не квадратная: строки %3–%4 из одних пустых клеток"),
                      height, width, first, last);
    }
    return Format(Translate("WeightMatrix", "Матрица %1×%2 не квадратная"), height, width);
}

std::string sizeRefusal(std::size_t size)
{
    if (size == 0)
        return Translate("WeightMatrix", "В матрице нет ни одного узла");
    return Format(Translate("WeightMatrix", "В матрице %1 узлов, а в графе их не больше 12"), size);
}

// The shapes the rows allow, one or two (names around the weights, or weights only), or
// the reason they allow none. A header row that lacks its corner cell (a matrix parted by
// spaces, whose empty cells vanish) is one cell short.
std::vector<MatrixShape> shapesOf(const CellTable& table, std::string* why)
{
    const std::vector<CellRow>& rows = table.rows;
    if (rows.empty()) {
        *why = Translate("WeightMatrix", "В файле нет ни одной строки матрицы");
        return {};
    }
    const bool shortHeader = rows.size() > 1 && rows[0].cells.size() + 1 == rows[1].cells.size() &&
                             std::all_of(rows[0].cells.begin(), rows[0].cells.end(), isName);
    const std::size_t first = shortHeader ? 1 : 0;
    const std::size_t width = rows[first].cells.size();
    for (std::size_t r = first; r < rows.size(); ++r) {
        if (rows[r].cells.size() != width) {
            const int cells = static_cast<int>(rows[r].cells.size());
            *why = Format(Translate("WeightMatrix",
                                    "Строка %1: %n клетка, а в строке %2 — %3: матрица весов "
                                    "должна быть квадратной|Строка %1: %n клетки, а в строке %2 — "
                                    "%3: матрица весов должна быть квадратной|Строка %1: %n "
                                    "клеток, а в строке %2 — %3: матрица весов должна быть "
                                    "квадратной",
                                    nullptr, cells),
                          rows[r].line, rows[first].line, width);
            return {};
        }
    }
    const std::size_t height = rows.size();
    std::vector<MatrixShape> shapes;
    if (shortHeader) {
        // The header names as many nodes as there are rows of weights, or the matrix is
        // not square: the first row too many is named.
        const std::size_t names = rows[0].cells.size();
        const std::size_t weighted = height - 1;
        if (weighted != names) {
            // The fewer of the two is the count (Russian says both alike; English may say
            // «1 node»).
            const int fewer = static_cast<int>(std::min(weighted, names));
            *why = weighted > names
                       ? Format(Translate("WeightMatrix",
                                          "Строка %1: строк с весами %2, а узлов в заголовке "
                                          "(строка %3) %n: матрица весов должна быть квадратной",
                                          nullptr, fewer),
                                rows[1 + names].line, weighted, rows[0].line)
                       : Format(Translate("WeightMatrix",
                                          "Строк с весами %n, а узлов в заголовке (строка %1) %2: "
                                          "матрица весов должна быть квадратной",
                                          nullptr, fewer),
                                rows[0].line, names);
            return {};
        }
        shapes.push_back({true, true, names});
    } else {
        refuseWordNames(rows, width);
        // A corner that is no weight («№», «из/в») leaves the names no other reading; one
        // that marks «no edge» («-», «∞») is a weight's cell, and leaves the weights none.
        const std::string& corner = rows[0].cells[0];
        const bool cornerMarksNoEdge =
            !corner.empty() && ReadCellNumber(corner, true).kind == CellNumber::Kind::NoEdge;
        const bool named = !isName(corner) && !cornerMarksNoEdge && headersAgree(rows);
        if (named)
            shapes.push_back({true, true, height - 1});
        const bool weightsOnlyPossible = !named || !isWord(corner);
        if (weightsOnlyPossible && height == width)
            shapes.push_back({false, false, height});
        else if (height == width + 1 &&
                 std::all_of(rows[0].cells.begin(), rows[0].cells.end(), isNode))
            shapes.push_back({true, false, width});
        else if (width == height + 1 &&
                 std::all_of(rows.begin(), rows.end(),
                             [](const CellRow& row) { return isNode(row.cells[0]); }))
            shapes.push_back({false, true, height});
    }
    if (shapes.empty()) {
        *why = notSquare(rows, width);
        return {};
    }
    std::size_t largest = 0;
    for (const MatrixShape& shape : shapes)
        largest = std::max(largest, shape.size);
    shapes.erase(std::remove_if(shapes.begin(), shapes.end(),
                                [](const MatrixShape& shape) {
                                    return shape.size == 0 ||
                                           shape.size > static_cast<std::size_t>(NodeCount);
                                }),
                 shapes.end());
    if (shapes.empty())
        *why = sizeRefusal(largest);
    return shapes;
}

std::int64_t nodeName(const std::string& cell, int line, int column)
{
    std::int64_t node = 0;
    if (!ReadNodeName(cell, node))
        throw ImportError(Format(Translate("WeightMatrix", "%1: «%2» — не номер узла"),
                                 CellPlace(line, column), cell));
    if (node < 1 || node > NodeCount)
        throw ImportError(Format(Translate("WeightMatrix", "%1: узел %2 вне диапазона от 1 до 12"),
                                 CellPlace(line, column), node));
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
            names[i] =
                nodeName(header.cells[skip + i], header.line, static_cast<int>(skip + i + 1));
    }
    if (shape.headerColumn) {
        const std::size_t first = shape.headerRow ? 1 : 0;
        for (std::size_t i = 0; i < shape.size; ++i) {
            const CellRow& row = rows[first + i];
            const std::int64_t name = nodeName(row.cells[0], row.line, 1);
            if (shape.headerRow && name != names[i])
                throw ImportError(Format(
                    Translate("WeightMatrix", "%1: строка названа узлом %2, а столбец %3 — узлом "
                                              "%4: строки и столбцы должны идти в одном порядке"),
                    CellPlace(row.line, 1), name, i + 2, names[i]));
            names[i] = name;
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (names[i] == names[j])
                throw ImportError(Format(
                    Translate("WeightMatrix", "Узел %1 назван в заголовке дважды"), names[i]));
        }
    }
    return names;
}

ImportedGraph readAs(const CellTable& table, const MatrixShape& shape, ZeroRule zero)
{
    ImportedGraph graph;
    graph.nodes = namesOf(table, shape);
    const std::size_t firstRow = shape.headerRow ? 1 : 0;
    const std::size_t firstColumn = shape.headerColumn ? 1 : 0;

    // The cells as numbers first: whether the matrix marks missing edges otherwise decides
    // what its zeros are.
    bool marksMissing = false;
    bool zeroOffDiagonal = false;
    std::vector<std::vector<CellNumber>> cells(shape.size);
    for (std::size_t i = 0; i < shape.size; ++i) {
        const CellRow& row = table.rows[firstRow + i];
        for (std::size_t j = 0; j < shape.size; ++j) {
            const std::string& text = row.cells[firstColumn + j];
            const CellNumber cell = ReadCellNumber(text, table.decimalComma());
            const std::string place = CellPlace(row.line, static_cast<int>(firstColumn + j + 1));
            if (cell.kind == CellNumber::Kind::Other)
                throw ImportError(Format(Translate("WeightMatrix",
                                                   "%1: «%2» — не вес и не знак «нет ветви» "
                                                   "(пусто, -, ∞, inf)"),
                                         place, text));
            if (cell.kind == CellNumber::Kind::Fraction)
                throw ImportError(Format(Translate("WeightMatrix", "%1: вес %2 не целый, а в списке "
                                                                   "ветвей веса только целые"),
                                         place, text));
            marksMissing = marksMissing || (i != j && cell.kind == CellNumber::Kind::NoEdge);
            zeroOffDiagonal = zeroOffDiagonal ||
                              (i != j && cell.kind == CellNumber::Kind::Integer && cell.value == 0);
            cells[i].push_back(cell);
        }
    }
    const bool zeroIsWeight = zero == ZeroRule::Weight || (zero == ZeroRule::Auto && marksMissing);

    for (std::size_t i = 0; i < shape.size; ++i) {
        const CellRow& row = table.rows[firstRow + i];
        for (std::size_t j = 0; j < shape.size; ++j) {
            const CellNumber& cell = cells[i][j];
            if (cell.kind != CellNumber::Kind::Integer)
                continue;
            if (cell.value == 0 && (i == j || !zeroIsWeight))
                continue;
            graph.edges.push_back({graph.nodes[i], graph.nodes[j], cell.value,
                                   CellPlace(row.line, static_cast<int>(firstColumn + j + 1))});
        }
    }
    graph.notes.push_back(Translate(
        "WeightMatrix", "ветви записаны по строкам матрицы сверху вниз, каждая строка слева направо"));
    if (zeroOffDiagonal)
        graph.notes.push_back(
            zeroIsWeight
                ? Translate("WeightMatrix", "0 вне диагонали прочитан как ветвь веса 0")
                : Translate("WeightMatrix",
                            "0 вне диагонали прочитан как «нет ветви», как в учебниках"));
    return graph;
}

// One way of reading the matrix: its graph, written as edge lines too, or why not.
struct Reading
{
    std::optional<ImportedGraph> graph;
    std::size_t lines = 0;
    std::string refusal;
};

Reading tryReading(const CellTable& table, const MatrixShape& shape, ZeroRule zero)
{
    Reading reading;
    try {
        ImportedGraph graph = readAs(table, shape, zero);
        reading.lines = WriteImportedLines(graph).lines.size();
        reading.graph = std::move(graph);
    } catch (const ImportError& error) {
        reading.refusal = error.what();
    }
    return reading;
}

// Names that count the nodes from 1 in order (1, 2, 3 …, the last one perhaps the goal 12)
// are how course books and our own export head a matrix; a first row and column of
// weights that happen to count up so, the same down as across, is no matrix anyone writes.
bool countsFromOne(const std::vector<CellRow>& rows)
{
    const std::vector<std::string>& names = rows[0].cells;
    for (std::size_t i = 1; i < names.size(); ++i) {
        std::int64_t node = 0;
        if (!ReadNodeName(names[i], node))
            return false;
        const bool inOrder = node == static_cast<std::int64_t>(i);
        const bool lastIsGoal = i + 1 == names.size() && node == NodeCount;
        if (!inOrder && !lastIsGoal)
            return false;
    }
    return names.size() > 1;
}

// A header row and column of numbers over an empty corner are weights as well as names
// (a symmetric matrix with an empty diagonal has them): the reading that gives edge lines
// is taken, and said; where both give them, neither is, unless the names count from 1.
ImportedGraph readNamedOrPlain(const CellTable& table, const MatrixShape& named,
                               const MatrixShape& plain, ZeroRule zero)
{
    const Reading byNames = tryReading(table, named, zero);
    const Reading byWeights = tryReading(table, plain, zero);
    if (byNames.graph && byWeights.graph && countsFromOne(table.rows))
        return *byNames.graph;
    if (byNames.graph && byWeights.graph)
        throw TwofoldReading(Format(
            Translate("WeightMatrix",
                      "Матрица читается двояко: с номерами узлов в первой строке и первом столбце "
                      "(%1, %2) и без номеров, одними весами (%3, %4). Впишите в левую верхнюю "
                      "клетку «№», если это номера узлов, или «-», если это веса"),
            nodeCount(named.size), edgeCount(byNames.lines), nodeCount(plain.size),
            edgeCount(byWeights.lines)));
    if (byNames.graph) {
        ImportedGraph graph = *byNames.graph;
        graph.notes.push_back(Format(Translate("WeightMatrix",
                                               "первая строка и первый столбец прочитаны как "
                                               "номера узлов: как веса они не читаются (%1)"),
                                     byWeights.refusal));
        return graph;
    }
    if (byWeights.graph) {
        ImportedGraph graph = *byWeights.graph;
        graph.notes.push_back(Format(Translate("WeightMatrix",
                                               "первая строка и первый столбец прочитаны как "
                                               "веса: как номера узлов они не читаются (%1)"),
                                     byNames.refusal));
        return graph;
    }
    throw ImportError(Format(Translate("WeightMatrix",
                                       "Матрица не читается ни с номерами узлов в первой строке "
                                       "и первом столбце: %1, ни одними весами: %2"),
                             byNames.refusal, byWeights.refusal));
}

} // namespace

bool HasMatrixShape(const CellTable& table)
{
    std::string why;
    try {
        return !shapesOf(table, &why).empty();
    } catch (const ImportError&) {
        return true; // a matrix whose nodes are named by letters
    }
}

ImportedGraph ReadWeightMatrix(const CellTable& table, ZeroRule zero)
{
    std::string why;
    const std::vector<MatrixShape> shapes = shapesOf(table, &why);
    if (shapes.empty())
        throw ImportError(why);
    if (shapes.size() == 2)
        return readNamedOrPlain(table, shapes[0], shapes[1], zero);
    return readAs(table, shapes[0], zero);
}

} // namespace route

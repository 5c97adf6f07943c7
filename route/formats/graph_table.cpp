#include "graph_table.h"

#include "edge_table.h"

#include <exception>

namespace route {
namespace {

std::string number(std::size_t value)
{
    return std::to_string(value);
}

std::string edges(std::size_t count)
{
    const std::size_t last = count % 10;
    const std::size_t lastTwo = count % 100;
    if (last == 1 && lastTwo != 11)
        return number(count) + " ветвь";
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return number(count) + " ветви";
    return number(count) + " ветвей";
}

} // namespace

TableGraph ReadMatrixFile(std::string_view text, const ImportOptions& options)
{
    const CellTable table = ReadCellTable(text);
    return {TableGraph::Kind::Matrix,
            WriteImportedLines(ReadWeightMatrix(table, options.zero), options.goal)};
}

TableGraph ReadGraphTable(std::string_view text, const ImportOptions& options)
{
    const CellTable table = ReadCellTable(text);
    // Columns named in words are an edge list's: what is wrong is said of its rows.
    if (HasEdgeTableHeader(table))
        return {TableGraph::Kind::EdgeList, WriteImportedLines(ReadEdgeTable(table), options.goal)};
    std::optional<TableGraph> matrix;
    std::optional<TableGraph> list;
    std::exception_ptr matrixError;
    std::exception_ptr listError;
    std::size_t matrixNodes = 0;
    try {
        const ImportedGraph graph = ReadWeightMatrix(table, options.zero);
        matrixNodes = graph.nodes.size();
        matrix = TableGraph{TableGraph::Kind::Matrix, WriteImportedLines(graph, options.goal)};
    } catch (const ImportError&) {
        matrixError = std::current_exception();
    }
    try {
        list = TableGraph{TableGraph::Kind::EdgeList,
                          WriteImportedLines(ReadEdgeTable(table), options.goal)};
    } catch (const ImportError&) {
        listError = std::current_exception();
    }
    // A matrix that reads two ways is said as such, whatever the edge list's reading.
    if (matrixError) {
        try {
            std::rethrow_exception(matrixError);
        } catch (const TwofoldReading&) {
            throw;
        } catch (const ImportError&) {
        }
    }
    if (matrix && list)
        throw TwofoldReading("Файл читается двояко: как матрица весов " + number(matrixNodes) +
                             "×" + number(matrixNodes) + " (" + edges(matrix->lines.lines.size()) +
                             ") и как список ветвей «откуда; " + "куда; вес» (" +
                             edges(list->lines.lines.size()) +
                             "). Добавьте строку заголовка: «откуда;куда;вес» для списка или " +
                             "номера узлов над столбцами матрицы");
    if (matrix)
        return *matrix;
    if (list)
        return *list;
    const bool matrixShaped = HasMatrixShape(table);
    const bool listShaped = HasEdgeTableShape(table);
    // Rows of three numbers with no header may be a matrix that is not square as well as
    // an edge list: a 0 in them is no node, and both readings' faults are said.
    if ((matrixShaped && listShaped) || (listShaped && HoldsOnlyNumbers(table))) {
        std::string why;
        for (const auto& [reading, error] : {std::pair("как матрица весов", matrixError),
                                             std::pair("как список ветвей", listError)}) {
            try {
                std::rethrow_exception(error);
            } catch (const ImportError& failed) {
                why += std::string(why.empty() ? "" : "; ") + reading + ": " + failed.what();
            }
        }
        throw ImportError("Файл не читается ни как матрица весов, ни как список ветвей — " + why);
    }
    std::rethrow_exception(listShaped ? listError : matrixError);
}

} // namespace route

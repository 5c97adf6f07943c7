#include "graph_table.h"

#include "edge_table.h"
#include "text_format.h"
#include "translate.h"

#include <exception>

namespace route {
namespace {

// «9 ветвей», beside the other reading's count in one sentence.
std::string edges(std::size_t edges)
{
    const int count = static_cast<int>(edges); // lupdate takes a count only as a plain name
    return Translate("GraphTable", "%n ветвь|%n ветви|%n ветвей", nullptr, count);
}

std::string messageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ImportError& failed) {
        return failed.what();
    }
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
        throw TwofoldReading(Format(
            Translate("GraphTable",
                      "Файл читается двояко: как матрица весов %1×%1 (%2) и как список ветвей "
                      "«откуда; куда; вес» (%3). Добавьте строку заголовка: «откуда;куда;вес» "
                      "для списка или номера узлов над столбцами матрицы"),
            matrixNodes, edges(matrix->lines.lines.size()), edges(list->lines.lines.size())));
    if (matrix)
        return *matrix;
    if (list)
        return *list;
    const bool matrixShaped = HasMatrixShape(table);
    const bool listShaped = HasEdgeTableShape(table);
    // Rows of three numbers with no header may be a matrix that is not square as well as
    // an edge list: a 0 in them is no node, and both readings' faults are said.
    if ((matrixShaped && listShaped) || (listShaped && HoldsOnlyNumbers(table)))
        throw ImportError(Format(Translate("GraphTable",
                                           "Файл не читается ни как матрица весов, ни как список "
                                           "ветвей — как матрица весов: %1; как список ветвей: %2"),
                                 messageOf(matrixError), messageOf(listError)));
    std::rethrow_exception(listShaped ? listError : matrixError);
}

} // namespace route

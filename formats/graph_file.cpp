#include "graph_file.h"

#include "dot_reader.h"
#include "graph_text.h"
#include "platform/text_file.h"
#include "route/formats/cell_table.h"
#include "route/formats/edge_table.h"
#include "route/formats/weight_matrix.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace formats {

GraphFileKind KindByName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("csv"))
        return GraphFileKind::Matrix; // or an edge table: its rows tell
    if (suffix == QStringLiteral("dot") || suffix == QStringLiteral("gv"))
        return GraphFileKind::Dot;
    return GraphFileKind::EdgeListText;
}

QString KindName(GraphFileKind kind)
{
    switch (kind) {
    case GraphFileKind::Matrix:
        return QCoreApplication::translate("GraphFile", "матрица весов");
    case GraphFileKind::EdgeTable:
        return QCoreApplication::translate("GraphFile", "список ветвей CSV");
    case GraphFileKind::Dot:
        return QCoreApplication::translate("GraphFile", "граф DOT");
    case GraphFileKind::EdgeListText:
        break;
    }
    return QCoreApplication::translate("GraphFile", "список ветвей");
}

QString OpenFilter()
{
    // The names are the user's to read; the patterns after each are the dialog's.
    return QCoreApplication::translate("GraphFile", "Ветви и пути *.dey") +
           QStringLiteral("|*.dey|") +
           QCoreApplication::translate("GraphFile",
                                       "Матрица весов или список ветвей CSV *.csv *.txt") +
           QStringLiteral("|*.csv;*.txt|") +
           QCoreApplication::translate("GraphFile", "Граф Graphviz *.dot *.gv") +
           QStringLiteral("|*.dot;*.gv|") +
           QCoreApplication::translate("GraphFile", "Попытка «Проверь себя» *.deyattempt") +
           QStringLiteral("|*.deyattempt|") +
           QCoreApplication::translate("GraphFile", "Все файлы *.*") + QStringLiteral("|*");
}

GraphFile ReadGraphFile(const QString& path, const route::ImportOptions& options)
{
    GraphFile file;
    const QString suffix = QFileInfo(path).suffix().toLower();
    const auto readTable = [&](const std::string& text) {
        const route::TableGraph table = route::ReadGraphTable(text, options);
        file.kind = table.kind == route::TableGraph::Kind::Matrix ? GraphFileKind::Matrix
                                                                  : GraphFileKind::EdgeTable;
        file.imported = table.lines;
    };
    if (suffix == QStringLiteral("csv")) {
        readTable(loadGraphText(path).toStdString());
    } else if (suffix == QStringLiteral("txt")) {
        // Only a table that cannot be an edge list in the box's own form: every line of
        // that form has an "=". A table is read by the same rule as a .csv, so that rows
        // of three numbers that are a matrix too are refused here as well.
        const std::string text = loadGraphText(path).toStdString();
        const route::CellTable table = route::ReadCellTable(text);
        if (text.find('=') != std::string::npos ||
            (!route::HasMatrixShape(table) && !route::HasEdgeTableShape(table) &&
             !route::HoldsOnlyNumbers(table)))
            return file;
        readTable(text);
    } else if (suffix == QStringLiteral("dot") || suffix == QStringLiteral("gv")) {
        platform::loadTextFile(path); // a file that cannot be read is said as Open says it
        file.kind = GraphFileKind::Dot;
        file.imported = route::WriteImportedLines(ReadDotFile(path), options.goal);
    }
    return file;
}

} // namespace formats

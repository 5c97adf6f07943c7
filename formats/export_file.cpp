#include "export_file.h"

#include "platform/text_file.h"
#include "route/formats/graph_export.h"

#include <QCoreApplication>

#include <numeric>

namespace formats {

QString ExportFilter(ExportFormat format)
{
    switch (format) {
    case ExportFormat::WeightMatrix:
        return QCoreApplication::translate("ExportFile", "Матрица весов CSV *.csv") +
               QStringLiteral("|*.csv");
    case ExportFormat::EdgeTable:
        return QCoreApplication::translate("ExportFile", "Список ветвей CSV *.csv") +
               QStringLiteral("|*.csv");
    case ExportFormat::Dot:
        break;
    }
    return QCoreApplication::translate("ExportFile", "Граф Graphviz *.dot") +
           QStringLiteral("|*.dot;*.gv");
}

QString ExportExtension(ExportFormat format)
{
    return format == ExportFormat::Dot ? QStringLiteral("dot") : QStringLiteral("csv");
}

QString ExportGraph(const QString& path, const std::vector<std::string>& lines, ExportFormat format)
{
    const std::vector<route::ListedEdge> edges = route::ListedEdges(lines);
    std::string text;
    std::vector<std::size_t> order(edges.size());
    std::iota(order.begin(), order.end(), 0);
    QString reorders;
    switch (format) {
    case ExportFormat::WeightMatrix:
        text = route::WriteWeightMatrixCsv(edges);
        if (route::MatrixReadingOrder(edges) != order)
            reorders = QCoreApplication::translate(
                "ExportFile", "Матрица весов не хранит порядок строк: открытая снова, она даст "
                              "ветви по строкам матрицы, и «Выполнить» может пойти иначе.");
        break;
    case ExportFormat::EdgeTable:
        text = route::WriteEdgeTableCsv(edges);
        break;
    case ExportFormat::Dot:
        text = route::WriteDot(edges);
        if (route::DotReadingOrder(edges) != order)
            reorders = QCoreApplication::translate(
                "ExportFile", "Graphviz читает ветви по начальным и конечным узлам: открытый "
                              "снова, файл DOT даст их в другом порядке, и «Выполнить» может "
                              "пойти иначе.");
        break;
    }
    platform::saveFile(path, QByteArray::fromStdString(text));
    return reorders;
}

} // namespace formats

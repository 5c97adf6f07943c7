#include "answer_key.h"

#include <QRegularExpression>

#include "report_row.h"
#include "report_table.h"

#include "route/explain/dijkstra_sentences.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace report {
namespace {

QString methodName(const route::ShortestPathTrace& trace)
{
    return trace.method == route::ShortestPathTrace::Method::Dijkstra
               ? QCoreApplication::translate("AnswerKey", "Дейкстра")
               : QCoreApplication::translate("AnswerKey", "Беллман — Форд");
}

// Final labels, node by node; nodes the list never names have no column in the table and
// an empty cell here.
QStringList finalLabels(const route::ShortestPathTrace& trace)
{
    QStringList cells;
    const route::NodeLabels& labels = trace.steps.back().labels;
    for (std::int32_t node = 1; node <= route::NodeCount; ++node) {
        const bool named =
            std::find(trace.nodes.begin(), trace.nodes.end(), node) != trace.nodes.end();
        cells.append(named ? QString::fromStdString(route::LabelText(labels[node])) : QString());
    }
    return cells;
}

QString numberText(std::int64_t n)
{
    return QString::number(n);
}

} // namespace

QByteArray variantFileBytes(const route::Variant& variant)
{
    QByteArray bytes;
    for (const std::string& line : variant.lines)
        bytes += QByteArray::fromStdString(line) + "\r\n";
    return bytes;
}

QByteArray answerKeyTsv(const std::vector<route::Variant>& variants,
                        const std::vector<KeyStudent>& students)
{
    QStringList header = {QCoreApplication::translate("AnswerKey", "вариант")};
    if (!students.empty())
        header << QCoreApplication::translate("AnswerKey", "ученик") << QStringLiteral("ID");
    header << QCoreApplication::translate("AnswerKey", "зерно")
           << QCoreApplication::translate("AnswerKey", "метод")
           << QCoreApplication::translate("AnswerKey", "кратчайший путь")
           << QCoreApplication::translate("AnswerKey", "стоимость кратчайшего");
    for (int node = 1; node <= route::NodeCount; ++node)
        header.append(QCoreApplication::translate("AnswerKey", "метка %1").arg(node));
    header << QCoreApplication::translate("AnswerKey", "путь обхода")
           << QCoreApplication::translate("AnswerKey", "стоимость обхода")
           << QCoreApplication::translate("AnswerKey", "обход")
           << QCoreApplication::translate("AnswerKey", "строк таблицы")
           << QCoreApplication::translate("AnswerKey", "улучшений")
           << QCoreApplication::translate("AnswerKey", "сравнений без улучшения")
           << QCoreApplication::translate("AnswerKey", "ветвей в пути");
    QByteArray text = tableLine(header, TableFormat::Tabs);
    int number = 0;
    for (const route::Variant& variant : variants) {
        // The walk and the shortest path in the report's own words, so that `--report` on
        // the variant's file gives them again.
        const ReportRow row = reportEdgeList(variant.lines);
        QStringList cells = {numberText(number + 1)};
        if (!students.empty())
            cells << students[static_cast<std::size_t>(number)].name
                  << students[static_cast<std::size_t>(number)].id;
        ++number;
        cells << QString::number(variant.seed) << methodName(variant.trace) << row.shortestPath
              << row.shortestCost;
        cells << finalLabels(variant.trace);
        cells << row.path << row.cost << row.walk << numberText(variant.measures.steps)
              << numberText(variant.measures.improvements)
              << numberText(variant.measures.nonImproving)
              << numberText(variant.measures.pathEdges);
        text += tableLine(cells, TableFormat::Tabs);
    }
    return text;
}

QString variantFileName(int number, int count)
{
    const int digits = std::max(2, static_cast<int>(QString::number(count).size()));
    return QStringLiteral("variant-%1.dey").arg(number, digits, 10, QLatin1Char('0'));
}

bool isVariantFileName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^variant-(\\d{2,4})\\.dey$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() && match.captured(1).toInt() >= 1;
}

} // namespace report

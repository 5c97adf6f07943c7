#include "report_row.h"

#include "edge_list_text.h"
#include "formats/graph_file.h"
#include "platform/application.h"
#include "platform/text_file.h"
#include "route/route.h"
#include "tables/execute_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <exception>

namespace report {
namespace {

// The message as the default error box shows it, full stop and all.
QString errorBoxText(const std::exception& error)
{
    return platform::errorBoxText(QString::fromUtf8(error.what()));
}

void addWalk(ReportRow& row, const std::vector<std::string>& lines)
{
    try {
        const route::TRouteResult result = route::WalkRoute(route::ReadEdgeList(lines));
        row.path = executeResultText(result);
        row.cost = executeCostText(result);
        row.walk = QCoreApplication::translate("Report", "дошёл");
    } catch (const std::exception& error) {
        // Execute ends here with the error box: the result box emptied, the label as it
        // was, which for a file of its own is no cost at all.
        row.walk = errorBoxText(error);
    }
}

void addShortestPath(ReportRow& row, const std::vector<std::string>& lines)
{
    // As the picture reads the edge list: a line that fails is left out, not fatal.
    const route::ShortestPath shortest = route::FindShortestPath(route::ReadGraph(lines).table);
    if (shortest.kind != route::ShortestPath::Kind::Found) {
        row.shortestPath = QString::fromStdString(route::DescribeShortestPath(shortest));
        return;
    }
    QStringList nodes;
    for (const std::int32_t node : shortest.nodes)
        nodes.append(QString::number(node));
    row.shortestPath = nodes.join(u' ');
    row.shortestCost = QString::number(shortest.cost);
}

} // namespace

ReportRow reportEdgeListFile(const QString& file, const route::ImportOptions& options)
{
    ReportRow row;
    row.file = file;
    std::vector<std::string> lines;
    QStringList notes;
    bool noEdgeLine = false;
    try {
        // A graph file becomes the lines Open would put in the box; an edge list is them.
        // Graph files are decoded by their own readers (a spreadsheet's UTF-16 among them);
        // an edge list is 8-bit text, and a file that holds none is refused by name.
        const formats::GraphFile graph = formats::ReadGraphFile(file, options);
        if (graph.kind == formats::GraphFileKind::EdgeListText) {
            platform::requireTextFile(file);
            // The whole text, past the 25 lines a run reads too: a list whose only edge
            // stands on line 26 has an edge line.
            const QString text = platform::loadTextFile(file);
            noEdgeLine = text.trimmed().isEmpty();
            lines = edgeListLines(text);
        } else {
            lines = graph.imported.lines;
            noEdgeLine = std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
                return line.find_first_not_of(" \t") == std::string::npos;
            });
        }
        for (const std::string& note : graph.imported.notes)
            notes.append(QString::fromStdString(note));
    } catch (const std::exception& error) {
        row.walk = errorBoxText(error);
        row.fileRead = false;
        return row;
    }
    ReportRow computed = reportEdgeList(lines);
    computed.file = file;
    computed.notes = notes;
    // Node 12 is then unreachable as in any list without a way to it; the reason is the
    // file's, and worth saying of a file that may have been saved empty by mistake.
    if (noEdgeLine)
        computed.walk = errorBoxText(route::RouteError(
            QCoreApplication::translate("Report", "%1: в файле нет ни одной ветви")
                .arg(QString::fromUtf8(route::RouteError::goalUnreachable().what()))
                .toStdString()));
    return computed;
}

ReportRow reportEdgeList(const std::vector<std::string>& lines)
{
    ReportRow row;
    row.lines = lines;
    addWalk(row, row.lines);
    addShortestPath(row, row.lines);
    return row;
}

} // namespace report

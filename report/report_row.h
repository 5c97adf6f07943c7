#pragma once

#include "route/formats/graph_table.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace report {

// What the report says of one edge list file: what the window would show after opening it
// and running Execute, and the shortest path its picture would give.
struct ReportRow
{
    QString file;         // as named on the command line
    QString path;         // the result box's text; empty when the walk fails
    QString cost;         // the number the cost label shows; empty when the walk fails
    QString walk;         // "дошёл" ("arrived"), or the text of the error box Execute or Open
                          // would show
    QString shortestPath; // its nodes, or the sentence saying why there is none
    QString shortestCost; // empty when there is no shortest path
    QStringList notes;    // how a graph file was read (a node written as 12, the order)
    bool fileRead = true;
    std::vector<std::string> lines; // the edge list as Execute takes it, for the pictures
};

// Reads the file as Open does, a weight matrix, CSV edge list or DOT file too (with
// `options` as the window's import bar gives them), and runs Execute's computation on
// it; never throws for a file that cannot be read or an edge list that gives no route.
ReportRow reportEdgeListFile(const QString& file, const route::ImportOptions& options = {});

// The same for lines already read, as the answer key gives them; `file` is left empty.
ReportRow reportEdgeList(const std::vector<std::string>& lines);

} // namespace report

#pragma once

#include "report_page.h"

#include "route/core/types.h"

#include <QString>

#include <memory>
#include <vector>

class StepTableModel;

// The walk pass by pass for the report: every row of a short walk, or the first and last
// ones of a long walk with a row between them counting the passes left out, as many as
// the page has room for.
class ReportPassRows
{
public:
    // The most rows kept at each end: the start and the end are what a reader checks,
    // and a thousand rows in between would bury them.
    static constexpr int MostKept = 20;

    explicit ReportPassRows(const route::TEdgeTable& edges);

    int rowCount() const { return rows_; }
    // With `kept` rows at each end, or every row where that leaves nothing out.
    ReportTable table(int kept) const;

private:
    int rows_ = 0;
    std::vector<ReportTableRow> head_;
    std::vector<ReportTableRow> tail_; // the last rows, up to MostKept
    QStringList headings_;
};

// Dijkstra's table (or Bellman-Ford's) with the step window's marks in a form that stays
// in greyscale: the label made permanent bold after «■», a lowered label italic in a
// frame, a node already permanent on a light grey ground. `tight` writes «7/1» for
// «7 / 1» and the nodes' headings as bare numbers, for a table too wide even in the
// smallest type.
ReportTable ReportStepTable(const StepTableModel& model, int fontSize, bool tight);
// One line under the table saying what its marks mean; only those it uses.
QString ReportStepKey(const StepTableModel& model);

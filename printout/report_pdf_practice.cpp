#include "report_pdf_practice.h"

#include "route/practice/practice_session.h"

ReportTable ReportPracticeTable(const route::PracticeSession& attempt, int fontSize, bool tight)
{
    ReportTable table;
    table.fontSize = fontSize;
    table.centred = true;
    table.headings << (attempt.practice().dijkstra() ? QStringLiteral("Шаг")
                                                     : QStringLiteral("Раунд"));
    for (int column = 0; column < attempt.columnCount(); ++column) {
        const std::int32_t node = attempt.nodeAt(column);
        table.headings << (node == 0 ? (tight ? QStringLiteral("■") : QStringLiteral("Постоянный"))
                           : tight ? QString::number(node)
                                   : QStringLiteral("Узел %1").arg(node));
    }
    const int first = attempt.practice().dijkstra() ? 0 : 1;
    for (int row = 0; row < attempt.rowCount(); ++row) {
        // The row still being written, not yet checked, is no part of the hand-in.
        if (!attempt.verdict(row) && attempt.mode() == route::PracticeSession::Mode::EachStep)
            continue;
        ReportTableRow cells;
        cells.cells.push_back({QString::number(row + first)});
        for (int column = 0; column < attempt.columnCount(); ++column) {
            QString text = QString::fromStdString(attempt.text(row, column));
            if (tight)
                text.replace(QStringLiteral(" / "), QStringLiteral("/"));
            ReportCell cell{text};
            if (const route::CellVerdict* verdict = attempt.cellVerdict(row, column)) {
                cell.text += verdict->right() ? QStringLiteral(" ✓") : QStringLiteral(" ✗");
                cell.bold = cell.framed = !verdict->right();
            }
            cells.cells.push_back(cell);
        }
        table.rows.push_back(cells);
    }
    return table;
}

bool PracticeBegun(const route::PracticeSession& attempt)
{
    return attempt.rowCount() > 1 || attempt.verdict(0).has_value();
}

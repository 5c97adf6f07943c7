#include "report_pdf_practice.h"

#include "route/practice/practice_session.h"

#include <QCoreApplication>

ReportTable ReportPracticeTable(const route::PracticeSession& attempt, int fontSize, bool tight)
{
    ReportTable table;
    table.fontSize = fontSize;
    table.centred = true;
    table.headings << (attempt.practice().dijkstra()
                           ? QCoreApplication::translate("ReportPdf", "Шаг")
                           : QCoreApplication::translate("ReportPdf", "Раунд"));
    for (int column = 0; column < attempt.columnCount(); ++column) {
        const std::int32_t node = attempt.nodeAt(column);
        table.headings << (node == 0
                               ? (tight ? QStringLiteral("■")
                                        : QCoreApplication::translate("ReportPdf", "Постоянный"))
                           : tight ? QString::number(node)
                                   : QCoreApplication::translate("ReportPdf", "Узел %1").arg(node));
    }
    const int first = attempt.practice().dijkstra() ? 0 : 1;
    for (int row = 0; row < attempt.rowCount(); ++row) {
        if (!OnThePage(attempt, row))
            continue;
        const bool given = attempt.shown(row);
        ReportTableRow cells;
        cells.cells.push_back({QString::number(row + first)});
        for (int column = 0; column < attempt.columnCount(); ++column) {
            QString text = QString::fromStdString(attempt.text(row, column));
            if (tight)
                text.replace(QStringLiteral(" / "), QStringLiteral("/"));
            ReportCell cell{text};
            // The program's row is set apart in italic on grey, and marks no answer.
            if (given) {
                cell.italic = cell.shaded = true;
            } else if (const route::CellVerdict* verdict = attempt.cellVerdict(row, column)) {
                cell.text += verdict->right() ? QStringLiteral(" ✓") : QStringLiteral(" ✗");
                cell.bold = cell.framed = !verdict->right();
            }
            cells.cells.push_back(cell);
        }
        table.rows.push_back(cells);
        // Under the row, what its last state does not show: the tries it took and what was
        // wrong at the first, or that the program filled it in.
        const QString history = QString::fromStdString(attempt.historyText(row));
        if (!history.isEmpty()) {
            ReportTableRow note;
            note.spansAfterFirst = true;
            ReportCell text{history};
            text.italic = true;
            note.cells = {ReportCell{}, text};
            table.rows.push_back(note);
        }
    }
    return table;
}

bool OnThePage(const route::PracticeSession& attempt, int row)
{
    // The row still being written, never checked, is no part of the hand-in.
    const route::PracticeRowRecord& record =
        attempt.record().rows.at(static_cast<std::size_t>(row));
    return attempt.verdict(row) || record.given != route::RowGiven::None || record.written ||
           !record.tries.empty();
}

bool PracticeBegun(const route::PracticeSession& attempt)
{
    for (int row = 0; row < attempt.rowCount(); ++row) {
        if (OnThePage(attempt, row))
            return true;
    }
    return false;
}

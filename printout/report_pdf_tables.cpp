#include "report_pdf_tables.h"

#include "tables/pass_table_model.h"
#include "tables/step_table_model.h"

#include "route/text/translate.h"

#include <QCoreApplication>

namespace {

// A walk this long is shown whole; past it the middle gives way.
constexpr int RowsInFull = 2 * ReportPassRows::MostKept;

// "1 проход", "2 прохода", "5 проходов".
QString passes(int count)
{
    return QString::fromStdString(
        route::Translate("ReportPdf", "%n проход|%n прохода|%n проходов", nullptr, count));
}

ReportTableRow passRow(const PassTableModel& model, int row)
{
    ReportTableRow cells;
    const bool closing = !model.passAt(row);
    for (int column = 0; column < PassTableModel::ColumnCount; ++column) {
        if (closing && column > PassTableModel::Start)
            break;
        cells.cells.push_back({model.data(model.index(row, column), Qt::DisplayRole).toString()});
    }
    // Why the walk never ends is the point of the closing row: never cut to one line.
    cells.spansAfterFirst = closing;
    cells.leastLines = closing ? 3 : 1;
    return cells;
}

bool settled(const StepTableModel& model, const QModelIndex& index)
{
    const route::TraceStep& step = model.trace().steps.at(static_cast<std::size_t>(index.row()));
    return step.permanent[model.nodeAt(index.column())] && !model.madePermanent(index);
}

bool dijkstra(const StepTableModel& model)
{
    return model.trace().method == route::ShortestPathTrace::Method::Dijkstra;
}

} // namespace

ReportPassRows::ReportPassRows(const route::TEdgeTable& edges)
{
    const PassTableModel model(std::make_shared<const route::WalkTrace>(edges));
    for (int column = 0; column < PassTableModel::ColumnCount; ++column)
        headings_ << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    rows_ = model.rowCount();
    const int head = rows_ <= RowsInFull ? rows_ : MostKept;
    for (int row = 0; row < head; ++row)
        head_.push_back(passRow(model, row));
    if (rows_ > RowsInFull) {
        for (int row = rows_ - MostKept; row < rows_; ++row)
            tail_.push_back(passRow(model, row));
    }
}

ReportTable ReportPassRows::table(int kept) const
{
    ReportTable table;
    table.headings = headings_;
    table.widths = {0.085, 0.13, 0.435, 0.18, 0.075, 0.095};
    if (tail_.empty() && 2 * kept + 1 >= rows_) {
        table.rows = head_;
        return table;
    }
    table.rows.assign(head_.begin(), head_.begin() + kept);
    ReportTableRow gap;
    gap.cells = {{}, {QStringLiteral("… %1 …").arg(passes(rows_ - 2 * kept))}};
    gap.cells[1].italic = true;
    gap.spansAfterFirst = true;
    table.rows.push_back(gap);
    const auto& last = tail_.empty() ? head_ : tail_;
    table.rows.insert(table.rows.end(), last.end() - kept, last.end());
    return table;
}

ReportTable ReportStepTable(const StepTableModel& model, int fontSize, bool tight)
{
    ReportTable table;
    table.fontSize = fontSize;
    table.centred = true;
    table.headings << (dijkstra(model) ? QCoreApplication::translate("ReportPdf", "Шаг")
                                       : QCoreApplication::translate("ReportPdf", "Раунд"));
    for (int column = 0; column < model.columnCount(); ++column)
        table.headings
            << (tight ? QString::number(model.nodeAt(column))
                      : model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    for (int row = 0; row < model.rowCount(); ++row) {
        ReportTableRow cells;
        cells.cells.push_back({QString::number(row)});
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            QString text = model.data(index, Qt::DisplayRole).toString();
            if (tight)
                text.replace(QStringLiteral(" / "), QStringLiteral("/"))
                    .replace(QStringLiteral("■ "), QStringLiteral("■"));
            ReportCell cell{text};
            cell.bold = model.madePermanent(index);
            cell.italic = cell.framed = model.improved(index);
            cell.shaded = settled(model, index);
            cells.cells.push_back(cell);
        }
        table.rows.push_back(cells);
    }
    return table;
}

QString ReportStepKey(const StepTableModel& model)
{
    bool permanent = false;
    bool improved = false;
    bool earlier = false;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            permanent = permanent || model.madePermanent(index);
            improved = improved || model.improved(index);
            earlier = earlier || settled(model, index);
        }
    }
    QStringList parts;
    parts << QCoreApplication::translate(
        "ReportPdf", "Метка: расстояние / откуда пришли, ∞ — узел не достигнут");
    if (permanent)
        parts << QCoreApplication::translate("ReportPdf", "■ жирным — метка стала постоянной");
    if (improved)
        parts << (dijkstra(model)
                      ? QCoreApplication::translate("ReportPdf",
                                                    "курсив в рамке — метка уменьшена на этом шаге")
                      : QCoreApplication::translate(
                            "ReportPdf", "курсив в рамке — метка уменьшена в этом раунде"));
    if (earlier)
        parts << QCoreApplication::translate("ReportPdf", "серый фон — узел уже постоянный");
    return parts.join(QStringLiteral("; ")) + u'.';
}

#include "pass_table_model.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

namespace {

QString slotText(const route::ExaminedSlot& slot)
{
    return QCoreApplication::translate("PassTableModel", "стр. %1: %2→%3 = %4 %5 %6")
        .arg(slot.slot + 1)
        .arg(slot.source)
        .arg(slot.target)
        .arg(slot.sum)
        .arg(slot.taken ? QStringLiteral("<") : QStringLiteral("≥"))
        .arg(slot.bestBefore);
}

QString stopText(const route::PassRecord& pass)
{
    return QCoreApplication::translate("PassTableModel",
                                       "стр. %1 из узла %2: узел вне графа, обход остановился")
        .arg(*pass.stoppedAt + 1)
        .arg(pass.endNode);
}

} // namespace

PassTableModel::PassTableModel(std::shared_ptr<const route::WalkTrace> trace, QObject* parent)
    : QAbstractTableModel(parent), trace_(std::move(trace))
{
}

const route::WalkVerdict& PassTableModel::verdict() const
{
    return verdict_ ? *verdict_ : trace_->verdict();
}

void PassTableModel::setVerdict(route::WalkVerdict verdict)
{
    verdict_ = std::move(verdict);
    if (hasClosingRow()) {
        const int last = rowCount() - 1;
        emit dataChanged(index(last, 0), index(last, ColumnCount - 1));
    }
}

void PassTableModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                         {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole});
}

bool PassTableModel::event(QEvent* event)
{
    // A model has no changeEvent: the window it belongs to passes the event on to it.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QAbstractTableModel::event(event);
}

bool PassTableModel::hasClosingRow() const
{
    return trace_->verdict().kind != route::WalkVerdict::Kind::Arrives;
}

int PassTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(trace_->passCount()) + (hasClosingRow() ? 1 : 0);
}

int PassTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

std::optional<route::PassRecord> PassTableModel::passAt(int row) const
{
    if (row < 0 || static_cast<std::uint64_t>(row) >= trace_->passCount())
        return std::nullopt;
    const auto number = static_cast<std::uint64_t>(row) + 1;
    if (!cached_ || cached_->number != number)
        cached_ = trace_->pass(number);
    return cached_;
}

QString PassTableModel::text(const route::PassRecord& pass, int column, int role) const
{
    switch (column) {
    case Number:
        return QString::number(pass.number);
    case Start:
        return QStringLiteral("%1 (%2)").arg(pass.startNode).arg(pass.startDistance);
    case Examined: {
        QStringList looked;
        for (const route::ExaminedSlot& slot : pass.examined)
            looked << slotText(slot);
        if (pass.stoppedAt)
            looked << stopText(pass);
        // The tool tip holds the whole of a long row, a slot a line.
        return looked.isEmpty() ? tr("ни одной ветви из узла %1").arg(pass.startNode)
                                : looked.join(role == Qt::ToolTipRole ? QStringLiteral(";\n")
                                                                      : QStringLiteral("; "));
    }
    case Taken: {
        QStringList taken;
        for (const route::ExaminedSlot& slot : pass.examined) {
            if (slot.taken)
                taken << tr("стр. %1 (%2→%3)").arg(slot.slot + 1).arg(slot.source).arg(slot.target);
        }
        return taken.isEmpty() ? QStringLiteral("—") : taken.join(QStringLiteral(", "));
    }
    case End:
        return QString::number(pass.endNode);
    case Best:
        return QString::number(pass.best);
    }
    return {};
}

QVariant PassTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole))
        return {};
    if (const auto pass = passAt(index.row()))
        return text(*pass, index.column(), role);
    // The closing row: why the walk never gets to node 12, across the table.
    if (index.column() == Number)
        return tr("Итог");
    // The verdict with its round can run longer than the table is wide: as rich text the
    // tool tip wraps it, where plain text would run off the screen.
    if (role == Qt::ToolTipRole)
        return QStringLiteral("<p>%1</p>").arg(PassVerdictText(verdict()).toHtmlEscaped());
    if (index.column() == Start || role != Qt::DisplayRole)
        return PassVerdictText(verdict());
    return {};
}

QVariant PassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Number:
        return tr("Проход");
    case Start:
        return tr("Начало: узел (расстояние)");
    case Examined:
        return tr("Просмотренные ветви: сумма против лучшей");
    case Taken:
        return tr("Взяты");
    case End:
        return tr("Конец");
    case Best:
        return tr("Лучшая сумма");
    }
    return {};
}

QString PassVerdictText(const route::WalkVerdict& verdict)
{
    switch (verdict.kind) {
    case route::WalkVerdict::Kind::Arrives:
        return QCoreApplication::translate("PassTableModel",
                                           "Узел 12 достигнут: путь %1, стоимость %2")
            .arg(QString::fromStdString(verdict.pathText).trimmed())
            .arg(verdict.cost);
    case route::WalkVerdict::Kind::NeverEnds:
    case route::WalkVerdict::Kind::Stops:
        break;
    }
    return QString::fromStdString(verdict.reason);
}

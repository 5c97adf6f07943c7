#include "step_table_model.h"

#include "route/explain/dijkstra_sentences.h"

#include <QColor>
#include <QEvent>
#include <QFont>

#include <algorithm>

namespace {

using route::ShortestPathTrace;

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Light enough for black text on it, and told in words to screen readers as well.
const QColor ImprovedBackground(255, 232, 140);

} // namespace

StepTableModel::StepTableModel(std::shared_ptr<const ShortestPathTrace> trace, QObject* parent)
    : QAbstractTableModel(parent), trace_(std::move(trace))
{
}

int StepTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(trace_->steps.size());
}

int StepTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(trace_->nodes.size());
}

std::int32_t StepTableModel::nodeAt(int column) const
{
    return trace_->nodes.at(static_cast<std::size_t>(column));
}

bool StepTableModel::madePermanent(const QModelIndex& index) const
{
    return trace_->steps.at(static_cast<std::size_t>(index.row())).madePermanent ==
           nodeAt(index.column());
}

bool StepTableModel::improved(const QModelIndex& index) const
{
    const route::TraceStep& step = trace_->steps.at(static_cast<std::size_t>(index.row()));
    const std::int32_t node = nodeAt(index.column());
    // The checking round writes no label, whatever slot it finds that still lowers one.
    return !step.check && std::any_of(step.relaxations.begin(), step.relaxations.end(),
                                      [node](const route::Relaxation& r) {
                                          return r.improved && r.target == node;
                                      });
}

QString StepTableModel::cellText(const QModelIndex& index) const
{
    const route::TraceStep& step = trace_->steps.at(static_cast<std::size_t>(index.row()));
    const QString label = fromUtf8(route::LabelText(step.labels[nodeAt(index.column())]));
    return madePermanent(index) ? QStringLiteral("■ ") + label : label;
}

QVariant StepTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
        QString text = cellText(index);
        if (madePermanent(index))
            text += tr(", постоянная метка");
        if (improved(index))
            text += tr(", метка обновлена");
        return text;
    }
    case Qt::FontRole:
        if (madePermanent(index)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        return improved(index) ? QVariant(ImprovedBackground) : QVariant();
    case Qt::ForegroundRole: {
        // Black on the highlight whatever the theme; a label made permanent earlier is
        // settled and steps back into grey.
        const route::TraceStep& step = trace_->steps.at(static_cast<std::size_t>(index.row()));
        if (improved(index))
            return QColor(Qt::black);
        if (step.permanent[nodeAt(index.column())] && !madePermanent(index))
            return QColor(Qt::darkGray);
        return {};
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant StepTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount())
            return {};
        return tr("Узел %1").arg(nodeAt(section));
    }
    if (section < 0 || section >= rowCount())
        return {};
    return fromUtf8(route::StepTitle(*trace_, static_cast<std::size_t>(section)));
}

void StepTableModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole});
}

bool StepTableModel::event(QEvent* event)
{
    // A model has no changeEvent: the window it belongs to passes the event on to it.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QAbstractTableModel::event(event);
}

#include "practice_model.h"

#include <QColor>
#include <QFont>

#include <exception>

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Light enough for black text on them in any theme.
const QColor WrongBackground(255, 214, 214);
const QColor RightBackground(214, 245, 214);
// Darker than both in grey, and in italic: the program's rows stay apart without colour.
const QColor GivenBackground(200, 212, 232);

} // namespace

PracticeModel::PracticeModel(std::shared_ptr<route::PracticeSession> session, QObject* parent)
    : QAbstractTableModel(parent), session_(std::move(session))
{
}

int PracticeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : session_->rowCount();
}

int PracticeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : session_->columnCount();
}

QString PracticeModel::mark(const QModelIndex& index) const
{
    // A row the program filled in is its, not the student's to be marked right.
    if (session_->shown(index.row()))
        return {};
    const route::CellVerdict* verdict = session_->cellVerdict(index.row(), index.column());
    if (!verdict)
        return {};
    return verdict->right() ? QStringLiteral("✓") : QStringLiteral("✗");
}

QString PracticeModel::reason(const QModelIndex& index) const
{
    const std::string error = session_->entryError(index.row(), index.column());
    if (!error.empty())
        return fromUtf8(error);
    switch (session_->given(index.row())) {
    case route::RowGiven::Hint:
        return tr("Подсказка: строку заполнила программа («Показать верный шаг»)");
    case route::RowGiven::Solution:
        return tr("Показано: строку заполнила программа («Показать решение»)");
    default:
        break;
    }
    const route::CellVerdict* verdict = session_->cellVerdict(index.row(), index.column());
    if (!verdict)
        return {};
    return verdict->right() ? tr("Верно") : fromUtf8(verdict->sentence);
}

QVariant PracticeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QString text = fromUtf8(session_->text(index.row(), index.column()));
    switch (role) {
    case Qt::DisplayRole: {
        const QString checked = mark(index);
        return checked.isEmpty() ? text : text + QStringLiteral("  ") + checked;
    }
    case Qt::EditRole:
        return text;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return reason(index);
    case Qt::AccessibleTextRole: {
        switch (session_->given(index.row())) {
        case route::RowGiven::Hint:
            return tr("%1, подсказка").arg(text);
        case route::RowGiven::Solution:
            return tr("%1, показано").arg(text);
        default:
            break;
        }
        const QString checked = mark(index);
        if (checked.isEmpty())
            return text;
        return (checked == QStringLiteral("✓") ? tr("%1, верно") : tr("%1, ошибка")).arg(text);
    }
    case Qt::BackgroundRole: {
        if (session_->shown(index.row()))
            return GivenBackground;
        if (!session_->entryError(index.row(), index.column()).empty())
            return WrongBackground;
        const QString checked = mark(index);
        if (checked.isEmpty())
            return {};
        return checked == QStringLiteral("✓") ? RightBackground : WrongBackground;
    }
    case Qt::ForegroundRole:
        if (session_->shown(index.row()) || !mark(index).isEmpty() ||
            !session_->entryError(index.row(), index.column()).empty())
            return QColor(Qt::black);
        // The labels that no longer change are settled and step back into grey.
        if (index.row() == session_->rowToWrite() &&
            !session_->editable(index.row(), index.column()))
            return QColor(Qt::darkGray);
        return {};
    case Qt::FontRole: {
        if (!session_->shown(index.row()))
            return {};
        QFont font;
        font.setItalic(true);
        return font;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

bool PracticeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    if (!session_->setText(index.row(), index.column(), value.toString().toStdString()))
        return false;
    // The row's marks belong to the text they checked.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    emit textEntered(index);
    return true;
}

Qt::ItemFlags PracticeModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.isValid() && session_->editable(index.row(), index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant PracticeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount())
            return {};
        const std::int32_t node = session_->nodeAt(section);
        return node == 0 ? tr("Постоянный") : tr("Узел %1").arg(node);
    }
    if (section < 0 || section >= rowCount())
        return {};
    // The tries a row took, as the page prints them under it.
    if (role == Qt::ToolTipRole)
        return fromUtf8(session_->historyText(section));
    const QString title = fromUtf8(route::RowTitle(session_->practice(), section));
    switch (session_->given(section)) {
    case route::RowGiven::Hint:
        return tr("%1 · подсказка").arg(title);
    case route::RowGiven::Solution:
        return tr("%1 · показано").arg(title);
    default:
        return title;
    }
}

void PracticeModel::retranslate(const QModelIndex& editing)
{
    // The reasons are worded when the rows are checked, in the language of that moment:
    // the attempt is worked out again from its record, which is all it keeps.
    try {
        *session_ = route::PracticeSession(session_->practice(), session_->record());
    } catch (const std::exception&) {
        // A record this session made is one it takes back; were it not, its words stay.
    }
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    // Row by row, round the cell being typed in: a view gives an open editor the model's
    // text again for any cell it is told of, and the student's keys not yet taken in
    // would go.
    const int last = columnCount() - 1;
    for (int row = 0; row < rowCount(); ++row) {
        const int skip = editing.isValid() && editing.row() == row ? editing.column() : -1;
        if (skip > 0)
            emit dataChanged(index(row, 0), index(row, skip - 1));
        if (skip < last)
            emit dataChanged(index(row, skip + 1), index(row, last));
    }
}

QString PracticeModel::act(const std::function<std::string(route::PracticeSession&)>& action)
{
    // At most 13 rows of at most 13 cells: telling the view everything costs nothing.
    beginResetModel();
    const QString sentence = fromUtf8(action(*session_));
    endResetModel();
    return sentence;
}

template <typename Action> QString PracticeModel::change(Action action)
{
    return act([&](route::PracticeSession&) { return action(); });
}

QString PracticeModel::check(int row)
{
    return change([this, row] { return session_->check(row); });
}

QString PracticeModel::showStep(int row)
{
    return change([this, row] { return session_->showStep(row); });
}

QString PracticeModel::showSolution()
{
    return change([this] { return session_->showSolution(); });
}

QString PracticeModel::changeSettings(route::PracticeSettings settings, route::PracticeMode mode)
{
    return change([this, settings, mode] { return session_->changeSettings(settings, mode); });
}

QString PracticeModel::gradeTable()
{
    return change([this] { return session_->gradeTable(); });
}

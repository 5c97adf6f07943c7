/*
 * Turns a shared practice session into an editable table for the view. The model keeps no cells of
 * its own: texts, entry errors, verdicts and the cells open for typing are asked of the session
 * when the view wants them. Typed text goes in through setData(), which tells the view of one row;
 * checking and showing go through change(), which resets the whole model.
 */
#include "practice_model.h"

#include <QColor>

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Light enough for black text on them in any theme.
const QColor WrongBackground(255, 214, 214);
const QColor RightBackground(214, 245, 214);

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
    // No verdict means the cell has not been checked; callers take the empty string for that.
    const route::CellVerdict* verdict = session_->cellVerdict(index.row(), index.column());
    if (!verdict)
        return {};
    return verdict->right() ? QStringLiteral("✓") : QStringLiteral("✗");
}

QString PracticeModel::reason(const QModelIndex& index) const
{
    // An entry error comes before the verdict: it is explained even when the cell has not been
    // checked.
    const std::string error = session_->entryError(index.row(), index.column());
    if (!error.empty())
        return fromUtf8(error);
    const route::CellVerdict* verdict = session_->cellVerdict(index.row(), index.column());
    if (!verdict)
        return {};
    // A right cell in a row the program filled in says so, and is not praised as the student's
    // own.
    if (verdict->right())
        return session_->shown(index.row()) ? QStringLiteral("Показано программой")
                                            : QStringLiteral("Верно");
    return fromUtf8(verdict->sentence);
}

QVariant PracticeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QString text = fromUtf8(session_->text(index.row(), index.column()));
    switch (role) {
    case Qt::DisplayRole: {
        const QString checked = mark(index);
        // The mark is for display alone: a checked 7 reads "7  ✓", while EditRole gives the plain
        // 7, so the mark does not get into the editor and from there into the cell.
        return checked.isEmpty() ? text : text + QStringLiteral("  ") + checked;
    }
    case Qt::EditRole:
        return text;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return reason(index);
    case Qt::AccessibleTextRole: {
        const QString checked = mark(index);
        if (checked.isEmpty())
            return text;
        return text + (checked == QStringLiteral("✓") ? QStringLiteral(", верно")
                                                      : QStringLiteral(", ошибка"));
    }
    case Qt::BackgroundRole: {
        // An entry error colours the cell without waiting for a check, so it is tested before the
        // mark, which may still be empty.
        if (!session_->entryError(index.row(), index.column()).empty())
            return WrongBackground;
        const QString checked = mark(index);
        if (checked.isEmpty())
            return {};
        return checked == QStringLiteral("✓") ? RightBackground : WrongBackground;
    }
    case Qt::ForegroundRole:
        // The same two conditions that give a background: a coloured cell must get black text, or
        // a dark theme's light text would be lost on it.
        if (!mark(index).isEmpty() || !session_->entryError(index.row(), index.column()).empty())
            return QColor(Qt::black);
        // The labels that no longer change are settled and step back into grey.
        if (index.row() == session_->currentRow() &&
            !session_->editable(index.row(), index.column()))
            return QColor(Qt::darkGray);
        return {};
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
        // Node 0 stands for the column where the permanent node is named; other columns are headed
        // by their number, so 3 gives «Узел 3».
        const std::int32_t node = session_->nodeAt(section);
        return node == 0 ? QStringLiteral("Постоянный") : QStringLiteral("Узел %1").arg(node);
    }
    if (section < 0 || section >= rowCount())
        return {};
    return fromUtf8(route::RowTitle(session_->practice(), section));
}

// Runs a session action inside a model reset, because it may change rows as well as marks. The
// action has to stay between the two calls: the view then drops its old indexes and reads the
// table again. The current cell is lost with them, so a caller that wants it back must note it
// first.
template <typename Action> QString PracticeModel::change(Action action)
{
    // At most 13 rows of at most 13 cells: telling the view everything costs nothing.
    beginResetModel();
    const QString sentence = fromUtf8(action());
    endResetModel();
    return sentence;
}

QString PracticeModel::checkStep()
{
    return change([this] { return session_->checkStep(); });
}

QString PracticeModel::showStep()
{
    return change([this] { return session_->showStep(); });
}

QString PracticeModel::showSolution()
{
    // The lambda supplies the sentence itself, as the std::string that change() converts.
    return change([this] {
        session_->showSolution();
        return std::string("Решение показано до конца");
    });
}

QString PracticeModel::gradeTable()
{
    return change([this] { return session_->gradeTable(); });
}

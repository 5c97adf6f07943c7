#include "practice_table.h"

#include "node_header.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

// Tells the table, before the editor closes on Enter, whether Ctrl was held.
class EnterDelegate : public QStyledItemDelegate
{
public:
    EnterDelegate(QObject* parent, bool* checkAtOnce)
        : QStyledItemDelegate(parent), checkAtOnce_(checkAtOnce)
    {
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                *checkAtOnce_ = key->modifiers().testFlag(Qt::ControlModifier);
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    bool* checkAtOnce_;
};

} // namespace

PracticeTable::PracticeTable(QWidget* parent) : QTableView(parent)
{
    setHorizontalHeader(new NodeHeader(this));
    // A click on a node's heading names it, as on the table's own heading.
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(true);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    setWordWrap(false);
    auto* delegate = new EnterDelegate(this, &checkAtOnce_);
    setItemDelegate(delegate);
    // Enter in a cell's editor takes the text into the cell, then goes on: the editor
    // closes after the key has gone through it.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint != QAbstractItemDelegate::SubmitModelCache)
                    return;
                const bool atOnce = checkAtOnce_;
                checkAtOnce_ = false;
                QTimer::singleShot(0, this,
                                   atOnce ? &PracticeTable::checkRequested
                                          : &PracticeTable::enterPressed);
            });
}

void PracticeTable::fitColumns()
{
    if (fitting_)
        return;
    fitting_ = true;
    auto* header = static_cast<NodeHeader*>(horizontalHeader());
    header->setTwoLines(false);
    resizeColumnsToContents();
    // Not before the table is shown: the window measures its opening size from the
    // columns' own widths, on one line.
    if (isVisible() && header->length() > viewport()->width()) {
        header->setTwoLines(true);
        resizeColumnsToContents();
    }
    fitting_ = false;
}

QModelIndex PracticeTable::editedIndex() const
{
    return state() == EditingState ? currentIndex() : QModelIndex();
}

void PracticeTable::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void PracticeTable::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != EditingState) {
        if (event->modifiers().testFlag(Qt::ControlModifier))
            emit checkRequested();
        else
            emit enterPressed();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Round the cells of the current row that take text, never off it.
QModelIndex PracticeTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if ((action != MoveNext && action != MovePrevious) || !model())
        return QTableView::moveCursor(action, modifiers);
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : model()->rowCount() - 1;
    const int columns = model()->columnCount();
    const int step = action == MoveNext ? 1 : -1;
    int column = current.isValid() ? current.column() : 0;
    for (int i = 0; i < columns; ++i) {
        column = (column + step + columns) % columns;
        const QModelIndex next = model()->index(row, column);
        if (next.flags() & Qt::ItemIsEditable)
            return next;
    }
    return current;
}

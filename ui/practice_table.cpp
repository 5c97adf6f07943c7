#include "practice_table.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QTimer>

PracticeTable::PracticeTable(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    setWordWrap(false);
    // Enter in a cell's editor takes the text into the cell, then the row is checked:
    // the editor closes after the key has gone through it.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    QTimer::singleShot(0, this, &PracticeTable::checkRequested);
            });
}

void PracticeTable::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != EditingState) {
        emit checkRequested();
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

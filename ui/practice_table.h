#pragma once

#include <QTableView>

// The student's table, worked from the keyboard alone: typing replaces a cell's text, Tab
// and Shift+Tab go round the cells of the row being written, Enter checks it (the editor's
// text first taken into the cell).
class PracticeTable : public QTableView
{
    Q_OBJECT

public:
    explicit PracticeTable(QWidget* parent);

signals:
    void checkRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

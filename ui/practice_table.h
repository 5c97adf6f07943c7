#pragma once

#include <QTableView>

// The student's table, worked from the keyboard alone: typing replaces a cell's text, Tab
// and Shift+Tab go round the cells of the row being written, Enter goes on along the row
// (the editor's text first taken into the cell) and Ctrl+Enter checks it at once.
class PracticeTable : public QTableView
{
    Q_OBJECT

public:
    explicit PracticeTable(QWidget* parent);

    // Columns as wide as their contents; where they are wider than the table the node
    // headings go on two lines, so that the columns narrow to the cells' width.
    void fitColumns();

    // The cell whose editor is open, holding keys not yet taken into the model; none
    // when no editor is.
    QModelIndex editedIndex() const;

signals:
    // Enter in a cell: where it goes is the attempt's to say.
    void enterPressed();
    void checkRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    bool checkAtOnce_ = false; // the editor was closed by Ctrl+Enter
    bool fitting_ = false;
};

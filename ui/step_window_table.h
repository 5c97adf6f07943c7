#pragma once

#include <QTableView>

#include <QList>

// The step table, whose last column (node 12, the goal) never scrolls out of sight: where
// the columns are wider than the table, a second view over the same model shows that
// column alone at the right edge, scrolling down and following the current row with the
// table. Columns are as wide as their contents, and share out any width to spare; in a
// table too narrow for them the type gets smaller, down to 70 %, so that every
// node stays in sight before anything scrolls, and at the smallest the columns give up
// their margins too.
class GoalColumnTable : public QTableView
{
public:
    explicit GoalColumnTable(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

    // Measures every column again; the table has few rows and columns.
    void fitColumns();

    // The columns' width at the window's own size of type, as wide as the table asks.
    int naturalWidth() const;

    // The view that keeps the last column in sight, shown only while it has to.
    QTableView* goalColumn() const { return goal_; }

protected:
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;

private:
    void shareOutWidth();
    void placeGoalColumn();

    QTableView* goal_;
    QWidget* edge_; // the line the other columns scroll under
    // Each column's width for its contents, at the full size of type and at each smaller
    // one tried.
    QList<QList<int>> natural_;
    int size_ = 0; // which of them the table shows
    bool sharing_ = false;
};

#pragma once

#include <QTableView>

#include <QList>

// The step table, whose last column (node 12, the goal) never scrolls out of sight: where
// the columns are wider than the table, a second view over the same model shows that
// column alone at the right edge, scrolling down and following the current row with the
// table. Columns are as wide as their contents, and share out any width to spare.
class GoalColumnTable : public QTableView
{
public:
    explicit GoalColumnTable(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

    // Measures every column again; the table has few rows and columns.
    void fitColumns();

    // The view that keeps the last column in sight, shown only while it has to.
    QTableView* goalColumn() const { return goal_; }

protected:
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;

private:
    void shareOutWidth();
    void placeGoalColumn();

    QTableView* goal_;
    QWidget* edge_;      // the line the other columns scroll under
    QList<int> natural_; // each column's width for its contents
    bool sharing_ = false;
};

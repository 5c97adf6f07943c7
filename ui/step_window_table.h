#pragma once

#include <QTableView>

#include <QList>

// The step table, whose last column (node 12, the goal) never scrolls out of sight: where
// the columns are wider than the table, a second view over the same model shows that
// column alone at the right edge, scrolling down and following the current row with the
// table. Columns are as wide as their contents, and share out any width to spare; in a
// table too narrow for them the type gets smaller, down to 70 %, so that every
// node stays in sight before anything scrolls, and at the smallest the columns give up
// their margins too, each heading on two lines.
class GoalColumnTable : public QTableView
{
    // Named, so that its own accessible interface is made for it.
    Q_OBJECT

public:
    explicit GoalColumnTable(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

    // Measures every column again; the table has few rows and columns.
    void fitColumns();

    // The columns' width at the window's own size of type, as wide as the table asks.
    int naturalWidth() const;

    // Whether the cells are drawn without their margins, at the table's smallest.
    bool compact() const { return compact_; }

    // The view that keeps the last column in sight, shown only while it has to.
    QTableView* goalColumn() const { return goal_; }

    // While the last column is kept in sight, its cells are where that view draws them,
    // not at their scrolled-out place: screen readers, tooltips and a point's cell go by
    // these.
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    // Where the heading of `section` is drawn, in the table's own coordinates: node 12's
    // in the view that keeps it in sight, while it does; the others scrolled as they are.
    // Empty for a heading hidden. Screen readers go by it (step_window_table_accessible).
    QRect headingRect(Qt::Orientation orientation, int section) const;

protected:
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;

private:
    void shareOutWidth();
    void showFit(int size);
    void placeGoalColumn();

    QTableView* goal_;
    QWidget* edge_; // the line the other columns scroll under
    // Each column's width for its contents, at the full size of type and at each smaller
    // one tried.
    QList<QList<int>> natural_;
    int size_ = 0; // which of them the table shows
    bool compact_ = false;
    bool sharing_ = false;
};

#pragma once

#include <QAccessibleWidget>

#include <map>

class GoalColumnTable;

// What screen readers find in the step table: the table of Qt's own making, its headings,
// then a row per step with its heading and cells (the same children in the same order),
// but every cell and heading reported where it is drawn. Qt reports a heading at its
// place in the unscrolled table, so node 12's, drawn at the right edge while the columns
// scroll under it, was reported past that edge, off the window.
class GoalColumnTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GoalColumnTableAccessible(GoalColumnTable* table);
    ~GoalColumnTableAccessible() override;

    // Made once the program starts, for every step table.
    static void installFactory();

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int rowCount() const override;
    int columnCount() const override;
    QString rowDescription(int row) const override;
    QString columnDescription(int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The child of the heading of `section`, and of the cell at `row`, `column`.
    int headingIndex(Qt::Orientation orientation, int section) const;
    int cellIndex(int row, int column) const;

private:
    GoalColumnTable* table() const;
    void forgetChildren();

    // One interface per child, made when first asked for and kept until the rows change.
    mutable std::map<int, QAccessible::Id> children_;
};

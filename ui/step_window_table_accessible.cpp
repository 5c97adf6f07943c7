#include "step_window_table_accessible.h"

#include "step_window_table.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWindow>

namespace {

// What every child has: the table it is in, as long as it is there.
class TableChild : public QAccessibleInterface
{
public:
    explicit TableChild(GoalColumnTable* table) : table_(table) {}

    bool isValid() const override { return table_ && table_->model(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_ ? table_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return table_ ? QAccessible::queryAccessibleInterface(table_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    GoalColumnTableAccessible* tableInterface() const
    {
        return static_cast<GoalColumnTableAccessible*>(parent());
    }
    // `rect` in the table's coordinates, on the screen.
    QRect onScreen(const QRect& rect) const
    {
        return rect.isEmpty() ? QRect() : QRect(table_->mapToGlobal(rect.topLeft()), rect.size());
    }
    // Outside the part of the table in sight: scrolled away.
    bool outOfSight(const QRect& onScreenRect) const
    {
        return !QRect(table_->mapToGlobal(QPoint(0, 0)), table_->size()).intersects(onScreenRect);
    }

    QPointer<GoalColumnTable> table_;
};

// A row's or a column's heading («Шаг 1», «Узел 3»), where the table draws it.
class HeadingAccessible : public TableChild
{
public:
    HeadingAccessible(GoalColumnTable* table, Qt::Orientation orientation, int section)
        : TableChild(table), orientation_(orientation), section_(section)
    {
    }

    bool isValid() const override
    {
        return TableChild::isValid() &&
               section_ < (orientation_ == Qt::Horizontal ? table_->model()->columnCount()
                                                          : table_->model()->rowCount());
    }
    QAccessible::Role role() const override
    {
        return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        const QAbstractItemModel* model = table_->model();
        switch (kind) {
        case QAccessible::Name: {
            const QString said =
                model->headerData(section_, orientation_, Qt::AccessibleTextRole).toString();
            return said.isEmpty() ? model->headerData(section_, orientation_).toString() : said;
        }
        case QAccessible::Description:
            return model->headerData(section_, orientation_, Qt::AccessibleDescriptionRole)
                .toString();
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        return isValid() ? onScreen(table_->headingRect(orientation_, section_)) : QRect();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QRect drawn = rect();
        state.invisible = drawn.isEmpty() || outOfSight(drawn);
        state.disabled = isValid() && !table_->isEnabled();
        return state;
    }

private:
    Qt::Orientation orientation_;
    int section_;
};

// The corner above the rows' headings, left of the columns'.
class CornerAccessible : public TableChild
{
public:
    using TableChild::TableChild;

    QAccessible::Role role() const override { return QAccessible::Pane; }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override { return {}; }
    QAccessible::State state() const override { return {}; }
};

// A cell: what the model says of it for screen readers, where the table draws it.
class CellAccessible : public TableChild, public QAccessibleTableCellInterface
{
public:
    CellAccessible(GoalColumnTable* table, const QModelIndex& index)
        : TableChild(table), index_(index)
    {
    }

    bool isValid() const override { return TableChild::isValid() && index_.isValid(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name: {
            const QString said = index_.data(Qt::AccessibleTextRole).toString();
            return said.isEmpty() ? index_.data(Qt::DisplayRole).toString() : said;
        }
        case QAccessible::Description:
            return index_.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect drawn = table_->visualRect(index_);
        return drawn.isEmpty()
                   ? QRect()
                   : QRect(table_->viewport()->mapToGlobal(drawn.topLeft()), drawn.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QRect drawn = rect();
        state.invisible = drawn.isEmpty() || outOfSight(drawn);
        const QItemSelectionModel* selection = table_->selectionModel();
        state.selected = selection && selection->isSelected(index_);
        state.focused = selection && selection->currentIndex() == index_;
        const Qt::ItemFlags flags = index_.flags();
        if (flags & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
            state.multiSelectable = table_->selectionMode() == QAbstractItemView::MultiSelection;
            state.extSelectable = table_->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        state.editable = flags.testFlag(Qt::ItemIsEditable);
        const QVariant check = index_.data(Qt::CheckStateRole);
        state.checkable = flags.testFlag(Qt::ItemIsUserCheckable) && check.isValid();
        state.checked = check.isValid() && check.toInt() == Qt::Checked;
        return state;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        return headings(Qt::Horizontal, index_.column());
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        return headings(Qt::Vertical, index_.row());
    }
    int columnIndex() const override { return index_.column(); }
    int rowIndex() const override { return index_.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // The table's own heading children, so that a reader finds the same one either way.
    QList<QAccessibleInterface*> headings(Qt::Orientation orientation, int section) const
    {
        GoalColumnTableAccessible* table = isValid() ? tableInterface() : nullptr;
        if (!table)
            return {};
        QAccessibleInterface* heading = table->child(table->headingIndex(orientation, section));
        return heading ? QList<QAccessibleInterface*>{heading} : QList<QAccessibleInterface*>{};
    }

    QPersistentModelIndex index_;
};

QAccessibleInterface* tableFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("GoalColumnTable") && object && object->isWidgetType())
        return new GoalColumnTableAccessible(static_cast<GoalColumnTable*>(object));
    return nullptr;
}

} // namespace

GoalColumnTableAccessible::GoalColumnTableAccessible(GoalColumnTable* table)
    : QAccessibleWidget(table, QAccessible::Table)
{
}

GoalColumnTableAccessible::~GoalColumnTableAccessible()
{
    forgetChildren();
}

void GoalColumnTableAccessible::installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    (void)installed;
}

GoalColumnTable* GoalColumnTableAccessible::table() const
{
    return static_cast<GoalColumnTable*>(widget());
}

void* GoalColumnTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int GoalColumnTableAccessible::rowCount() const
{
    return table()->model() ? table()->model()->rowCount() : 0;
}

int GoalColumnTableAccessible::columnCount() const
{
    return table()->model() ? table()->model()->columnCount() : 0;
}

// As Qt numbers them: row by row, the headings' row first, each row's heading first.
int GoalColumnTableAccessible::headingIndex(Qt::Orientation orientation, int section) const
{
    return orientation == Qt::Horizontal ? section + 1 : (section + 1) * (columnCount() + 1);
}

int GoalColumnTableAccessible::cellIndex(int row, int column) const
{
    return (row + 1) * (columnCount() + 1) + column + 1;
}

int GoalColumnTableAccessible::childCount() const
{
    return table()->model() ? (rowCount() + 1) * (columnCount() + 1) : 0;
}

QAccessibleInterface* GoalColumnTableAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto found = children_.find(index);
    if (found != children_.end())
        return QAccessible::accessibleInterface(found->second);
    const int row = index / (columnCount() + 1) - 1;
    const int column = index % (columnCount() + 1) - 1;
    QAccessibleInterface* made = nullptr;
    if (row < 0 && column < 0)
        made = new CornerAccessible(table());
    else if (row < 0)
        made = new HeadingAccessible(table(), Qt::Horizontal, column);
    else if (column < 0)
        made = new HeadingAccessible(table(), Qt::Vertical, row);
    else
        made = new CellAccessible(table(), table()->model()->index(row, column));
    children_[index] = QAccessible::registerAccessibleInterface(made);
    return made;
}

int GoalColumnTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (const auto& [index, id] : children_) {
        if (QAccessible::accessibleInterface(id) == child)
            return index;
    }
    return -1;
}

QAccessibleInterface* GoalColumnTableAccessible::childAt(int x, int y) const
{
    const QPoint point(x, y);
    const QPoint inPort = table()->viewport()->mapFromGlobal(point);
    if (table()->viewport()->rect().contains(inPort)) {
        const QModelIndex index = table()->indexAt(inPort);
        return index.isValid() ? child(cellIndex(index.row(), index.column())) : nullptr;
    }
    const QPoint inTable = table()->mapFromGlobal(point);
    // Node 12's first: its heading is drawn over those scrolled under it.
    for (int column = columnCount() - 1; column >= 0; --column) {
        if (table()->headingRect(Qt::Horizontal, column).contains(inTable))
            return child(headingIndex(Qt::Horizontal, column));
    }
    for (int row = 0; row < rowCount(); ++row) {
        if (table()->headingRect(Qt::Vertical, row).contains(inTable))
            return child(headingIndex(Qt::Vertical, row));
    }
    return nullptr;
}

QAccessibleInterface* GoalColumnTableAccessible::focusChild() const
{
    const QModelIndex current = table()->currentIndex();
    return current.isValid() ? child(cellIndex(current.row(), current.column())) : nullptr;
}

QAccessibleInterface* GoalColumnTableAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return child(cellIndex(row, column));
}

QString GoalColumnTableAccessible::rowDescription(int row) const
{
    return table()->model() ? table()->model()->headerData(row, Qt::Vertical).toString()
                            : QString();
}

QString GoalColumnTableAccessible::columnDescription(int column) const
{
    return table()->model() ? table()->model()->headerData(column, Qt::Horizontal).toString()
                            : QString();
}

int GoalColumnTableAccessible::selectedCellCount() const
{
    return table()->selectionModel()
               ? static_cast<int>(table()->selectionModel()->selectedIndexes().size())
               : 0;
}

QList<QAccessibleInterface*> GoalColumnTableAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    if (table()->selectionModel()) {
        for (const QModelIndex& index : table()->selectionModel()->selectedIndexes())
            cells << child(cellIndex(index.row(), index.column()));
    }
    return cells;
}

int GoalColumnTableAccessible::selectedColumnCount() const
{
    return static_cast<int>(selectedColumns().size());
}

int GoalColumnTableAccessible::selectedRowCount() const
{
    return static_cast<int>(selectedRows().size());
}

QList<int> GoalColumnTableAccessible::selectedColumns() const
{
    QList<int> columns;
    if (table()->selectionModel()) {
        for (const QModelIndex& index : table()->selectionModel()->selectedColumns())
            columns << index.column();
    }
    return columns;
}

QList<int> GoalColumnTableAccessible::selectedRows() const
{
    QList<int> rows;
    if (table()->selectionModel()) {
        for (const QModelIndex& index : table()->selectionModel()->selectedRows())
            rows << index.row();
    }
    return rows;
}

bool GoalColumnTableAccessible::isColumnSelected(int column) const
{
    return table()->selectionModel() && table()->selectionModel()->isColumnSelected(column);
}

bool GoalColumnTableAccessible::isRowSelected(int row) const
{
    return table()->selectionModel() && table()->selectionModel()->isRowSelected(row);
}

// A row is chosen as a click on it chooses it: the step table shows that step.
bool GoalColumnTableAccessible::selectRow(int row)
{
    if (row < 0 || row >= rowCount() || !table()->selectionModel() ||
        table()->selectionMode() == QAbstractItemView::NoSelection)
        return false;
    table()->selectRow(row);
    return true;
}

bool GoalColumnTableAccessible::selectColumn(int column)
{
    if (column < 0 || column >= columnCount() || !table()->selectionModel() ||
        table()->selectionBehavior() == QAbstractItemView::SelectRows ||
        table()->selectionMode() == QAbstractItemView::NoSelection)
        return false;
    table()->selectColumn(column);
    return true;
}

bool GoalColumnTableAccessible::unselectRow(int row)
{
    if (row < 0 || row >= rowCount() || !table()->selectionModel())
        return false;
    table()->selectionModel()->select(table()->model()->index(row, 0),
                                      QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

bool GoalColumnTableAccessible::unselectColumn(int column)
{
    if (column < 0 || column >= columnCount() || !table()->selectionModel())
        return false;
    table()->selectionModel()->select(table()->model()->index(0, column),
                                      QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
    return true;
}

void GoalColumnTableAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    // Rows and columns come and go only when the table is made again: its children are
    // made again too, as they are asked for.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        forgetChildren();
}

void GoalColumnTableAccessible::forgetChildren()
{
    for (const auto& [index, id] : children_)
        QAccessible::deleteAccessibleInterface(id);
    children_.clear();
}

#include "step_window_table.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QScrollBar>

#include <numeric>

GoalColumnTable::GoalColumnTable(QWidget* parent)
    : QTableView(parent), goal_(new QTableView(this)), edge_(new QWidget(this))
{
    // By the pixel, so that scrolled to the end the last column lies exactly under the
    // view that keeps it, and both views' rows stay level.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);

    goal_->setFocusPolicy(Qt::NoFocus);
    goal_->setFrameShape(QFrame::NoFrame);
    goal_->verticalHeader()->hide();
    goal_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    goal_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    goal_->setVerticalScrollMode(ScrollPerPixel);
    goal_->setEditTriggers(NoEditTriggers);
    goal_->setTabKeyNavigation(false);
    goal_->hide();
    edge_->setAutoFillBackground(true);
    edge_->setBackgroundRole(QPalette::Dark);
    edge_->hide();

    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, goal_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(goal_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalHeader(), &QHeaderView::sectionResized, goal_,
            [this](int row, int, int size) { goal_->setRowHeight(row, size); });
}

void GoalColumnTable::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    goal_->setModel(model);
    // One selection model: a click in either view makes the same row current.
    goal_->setSelectionModel(selectionModel());
    goal_->setSelectionBehavior(selectionBehavior());
    goal_->setSelectionMode(selectionMode());
    goal_->setWordWrap(wordWrap());
    const int last = model ? model->columnCount() - 1 : -1;
    for (int column = 0; column < last; ++column)
        goal_->setColumnHidden(column, true);
    // The current row is drawn across the whole row: the kept column's cell too.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, goal_->viewport(),
            qOverload<>(&QWidget::update));
    fitColumns();
}

void GoalColumnTable::fitColumns()
{
    resizeColumnsToContents();
    natural_.clear();
    for (int column = 0; column < horizontalHeader()->count(); ++column)
        natural_ << columnWidth(column);
    shareOutWidth();
}

bool GoalColumnTable::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        shareOutWidth();
        placeGoalColumn();
    }
    return QTableView::viewportEvent(event);
}

void GoalColumnTable::updateGeometries()
{
    QTableView::updateGeometries();
    placeGoalColumn();
}

// A window wider than the table needs spreads the spare width over the columns rather
// than leaving it blank; a narrower one gives the columns their own widths and scrolls.
void GoalColumnTable::shareOutWidth()
{
    const int count = static_cast<int>(natural_.size());
    if (sharing_ || count == 0 || count != horizontalHeader()->count())
        return;
    sharing_ = true;
    const int spare =
        std::max(0, viewport()->width() - std::accumulate(natural_.begin(), natural_.end(), 0));
    for (int column = 0; column < count; ++column)
        setColumnWidth(column,
                       natural_[column] + spare * (column + 1) / count - spare * column / count);
    sharing_ = false;
}

void GoalColumnTable::placeGoalColumn()
{
    const int count = horizontalHeader()->count();
    if (count == 0) {
        goal_->hide();
        edge_->setAutoFillBackground(true);
        edge_->setBackgroundRole(QPalette::Dark);
        edge_->hide();
        return;
    }
    const int last = count - 1;
    const int width = columnWidth(last);
    goal_->setColumnWidth(last, width);
    goal_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    const QRect port = viewport()->geometry();
    const int top = horizontalHeader()->isHidden() ? port.top() : horizontalHeader()->y();
    goal_->setGeometry(port.right() + 1 - width, top, width, port.bottom() + 1 - top);
    goal_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    const bool scrolls = horizontalHeader()->length() > port.width();
    goal_->setVisible(scrolls);
    constexpr int EdgeWidth = 2;
    edge_->setGeometry(goal_->x() - EdgeWidth, top, EdgeWidth, goal_->height());
    edge_->setVisible(scrolls);
    edge_->raise();
}

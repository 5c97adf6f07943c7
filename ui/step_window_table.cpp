#include "step_window_table.h"

#include "node_header.h"
#include "step_window_table_accessible.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>
#include <iterator>
#include <numeric>

GoalColumnTable::GoalColumnTable(QWidget* parent)
    : QTableView(parent), goal_(new QTableView(this)), edge_(new QWidget(this))
{
    // Before anything asks for the table's accessible interface, which is made once.
    GoalColumnTableAccessible::installFactory();
    setHorizontalHeader(new NodeHeader(this));
    goal_->setHorizontalHeader(new NodeHeader(goal_));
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

namespace {

// The sizes of type a narrow table tries, of the window's own; the last again with the
// cells' margins given up and the headings on two lines.
constexpr double TypeSizes[] = {1.0, 0.9, 0.8, 0.75, 0.7, 0.7};
constexpr int Sizes = int(std::size(TypeSizes));

QFont TypeAt(const QFont& own, double scale)
{
    QFont type = own;
    if (own.pointSizeF() > 0)
        type.setPointSizeF(own.pointSizeF() * scale);
    else
        type.setPixelSize(std::max(1, int(own.pixelSize() * scale + 0.5)));
    return type;
}

} // namespace

void GoalColumnTable::fitColumns()
{
    sharing_ = true;
    natural_.clear();
    for (int size = 0; size < Sizes; ++size) {
        showFit(size);
        // Every row measured, not only those in sight as Qt's own fitting does: the bold
        // labels of later steps are the widest.
        QList<int> widths;
        for (int column = 0; column < horizontalHeader()->count(); ++column) {
            int width = horizontalHeader()->sectionSizeHint(column);
            for (int row = 0; model() && row < model()->rowCount(); ++row)
                width = std::max(width, sizeHintForIndex(model()->index(row, column)).width() +
                                            (showGrid() ? 1 : 0));
            widths << width;
        }
        natural_ << widths;
    }
    size_ = -1;
    sharing_ = false;
    shareOutWidth();
}

// The type and the margins of fit `size`, in both views.
void GoalColumnTable::showFit(int size)
{
    const QFont own = parentWidget() ? parentWidget()->font() : font();
    setFont(TypeAt(own, TypeSizes[size]));
    compact_ = size == Sizes - 1;
    for (QHeaderView* header : {horizontalHeader(), goal_->horizontalHeader()})
        static_cast<NodeHeader*>(header)->setTwoLines(compact_);
    viewport()->update();
    goal_->viewport()->update();
}

int GoalColumnTable::naturalWidth() const
{
    return natural_.isEmpty()
               ? 0
               : std::accumulate(natural_.first().begin(), natural_.first().end(), 0);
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
    if (sharing_ || natural_.isEmpty())
        return;
    const int count = static_cast<int>(natural_.first().size());
    if (count == 0 || count != horizontalHeader()->count())
        return;
    sharing_ = true;
    // The largest type whose columns fit, with the row headings measured in it too.
    int size = 0;
    const int room = viewport()->width() + verticalHeader()->width();
    const auto total = [](const QList<int>& widths) {
        return std::accumulate(widths.begin(), widths.end(), 0);
    };
    const double headings = verticalHeader()->sizeHint().width() / TypeSizes[std::max(0, size_)];
    while (size + 1 < natural_.size() && total(natural_[size]) + headings * TypeSizes[size] > room)
        ++size;
    if (size != size_) {
        size_ = size;
        showFit(size);
    }
    const QList<int>& natural = natural_[size];
    const int spare = std::max(0, viewport()->width() - total(natural));
    for (int column = 0; column < count; ++column)
        setColumnWidth(column,
                       natural[column] + spare * (column + 1) / count - spare * column / count);
    sharing_ = false;
}

// In the viewport's coordinates, as the table's own rectangles are.
QRect GoalColumnTable::visualRect(const QModelIndex& index) const
{
    if (goal_->isHidden() || !index.isValid() ||
        index.column() != goal_->model()->columnCount() - 1)
        return QTableView::visualRect(index);
    const QRect drawn = goal_->visualRect(index);
    if (drawn.isEmpty())
        return drawn;
    const QPoint place = goal_->viewport()->mapTo(this, drawn.topLeft());
    return QRect(viewport()->mapFrom(this, place), drawn.size());
}

QModelIndex GoalColumnTable::indexAt(const QPoint& point) const
{
    if (!goal_->isHidden()) {
        const QPoint inGoal = goal_->viewport()->mapFrom(this, viewport()->mapTo(this, point));
        if (goal_->viewport()->rect().contains(inGoal))
            return goal_->indexAt(inGoal);
    }
    return QTableView::indexAt(point);
}

QRect GoalColumnTable::headingRect(Qt::Orientation orientation, int section) const
{
    const bool kept = orientation == Qt::Horizontal && !goal_->isHidden() && model() &&
                      section == model()->columnCount() - 1;
    const QTableView* view = kept ? goal_ : this;
    const QHeaderView* header =
        orientation == Qt::Horizontal ? view->horizontalHeader() : view->verticalHeader();
    if (section < 0 || section >= header->count() || header->isSectionHidden(section) ||
        header->isHidden())
        return {};
    const int along = header->sectionViewportPosition(section);
    const QRect inHeader = orientation == Qt::Horizontal
                               ? QRect(along, 0, header->sectionSize(section), header->height())
                               : QRect(0, along, header->width(), header->sectionSize(section));
    return QRect(header->viewport()->mapTo(this, inHeader.topLeft()), inHeader.size());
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
    // Rows level with the table's, whatever height the window gave them.
    if (goal_->verticalHeader()->defaultSectionSize() != verticalHeader()->defaultSectionSize())
        goal_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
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
    // Over the table's own heading, which came after it.
    goal_->raise();
    edge_->raise();
}

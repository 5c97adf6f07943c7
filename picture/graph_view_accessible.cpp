/*
 * Presents the drawn graph to screen readers through Qt's accessibility classes. The factory gives
 * a picture widget a GraphViewAccessible, whose children are numbered as one row: the nodes, then
 * the edges, then the row of buttons. Node and edge objects are made on demand and hold just a
 * position in that row. What they report is read from the host's current picture at each call, so
 * after a new drawing the same object speaks for whatever stands at its index now. They stay
 * registered with Qt until the parent interface is destroyed.
 */
#include "graph_view_accessible.h"

#include "picture_host.h"
#include "picture_tools.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTransform>

#include <algorithm>

namespace {

// The nodes first, then the edges, in the picture's own order.
class PictureItemAccessible : public QAccessibleInterface
{
    Q_DECLARE_TR_FUNCTIONS(PictureItemAccessible)

public:
    PictureItemAccessible(PictureHost* view, int index)
        : view_(view), widget_(view->pictureWidget()), index_(index)
    {
    }

    // The widget is tested first because the QPointer turns null once it is destroyed, and
    // itemCount() would then read through a dangling view_. An item left over from a larger
    // drawing fails the second test and becomes valid again if the graph grows back.
    bool isValid() const override { return widget_ && index_ < itemCount(); }
    // Items have no QObject behind them, so Qt can't look them up by object:
    // GraphViewAccessible::child() registers each one and keeps its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return widget_ ? widget_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !isValid();
        state.focusable = true;
        state.focused = isValid() && widget_->hasFocus() && isKeyboardItem();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return isNode() ? nodeName() : edgeName();
        if (kind == QAccessible::Description)
            return isNode() ? nodeState() : edgeState();
        return {};
    }

    // In screen coordinates, as Qt expects. An edge with no shape in the geometry gives an empty
    // rectangle at the widget's corner.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRectF area;
        if (isNode()) {
            area = view_->nodeRect(picture().graph.nodes[static_cast<std::size_t>(index_)]);
        } else {
            const PictureGeometry geometry = view_->pictureGeometry();
            const std::size_t edge = edgeIndex();
            if (edge < geometry.edges.size()) {
                const EdgeShape& shape = geometry.edges[edge];
                // The tip is given a size of 1 by 1 because united() ignores a null rectangle,
                // which would leave the arrow's tip out of the bounds.
                area = shape.line.boundingRect().united(QRectF(shape.tip, QSizeF(1, 1)));
                // Edge shapes are in the unmagnified plane, so they are scaled here; the rectangle
                // from nodeRect() is used as it comes.
                area = QTransform::fromScale(view_->zoom(), view_->zoom()).mapRect(area);
            }
        }
        return area.translated(widget_->mapToGlobal(QPoint(0, 0))).toAlignedRect();
    }

private:
    const Picture& picture() const { return view_->picture(); }
    int nodeCount() const { return static_cast<int>(picture().graph.nodes.size()); }
    int itemCount() const { return nodeCount() + static_cast<int>(picture().graph.edges.size()); }
    bool isNode() const { return index_ < nodeCount(); }
    // Meaningful only when isNode() is false: with 5 nodes, index 7 is edge 2, but index 3 would
    // wrap round to a huge number.
    std::size_t edgeIndex() const { return static_cast<std::size_t>(index_ - nodeCount()); }

    bool isKeyboardItem() const
    {
        const auto item = view_->keyboardItem();
        // An item that FocusIndex() finds no place for gives an empty result, which equals no
        // index.
        return item && FocusIndex(picture().graph, *item) == static_cast<std::size_t>(index_);
    }

    QString nodeName() const
    {
        return tr("Узел %1").arg(picture().graph.nodes[static_cast<std::size_t>(index_)]);
    }

    QString nodeState() const
    {
        const std::int32_t number = picture().graph.nodes[static_cast<std::size_t>(index_)];
        const NodeMark mark = picture().overlay.node(number);
        QStringList words;
        if (!route::IsNode(number))
            words << tr("вне графа");
        if (!mark.note.isEmpty())
            words << tr("метка %1").arg(mark.note);
        if (mark.filled)
            words << tr("закрашен");
        if (mark.ringed)
            words << tr("обведён");
        const auto& cycle = picture().marks.cycleNodes;
        if (std::find(cycle.begin(), cycle.end(), number) != cycle.end())
            words << tr("на цикле отрицательной стоимости");
        return words.join(QStringLiteral(", "));
    }

    QString edgeName() const
    {
        const route::GraphEdge& edge = picture().graph.edges[edgeIndex()];
        return tr("Ветвь %1 → %2, вес %3, строка %4")
            .arg(edge.source)
            .arg(edge.target)
            .arg(edge.weight)
            .arg(edge.slot + 1);
    }

    QString edgeState() const
    {
        const std::size_t i = edgeIndex();
        const EdgeMark mark = picture().overlay.edge(i);
        QStringList words;
        switch (mark.look) {
        case EdgeLook::Walked:
            words << tr("пройдена");
            break;
        case EdgeLook::Examined:
            words << tr("просмотрена");
            break;
        case EdgeLook::Improved:
            words << tr("понизила метку");
            break;
        case EdgeLook::Unimproved:
            words << tr("не понизила метку");
            break;
        case EdgeLook::Plain:
            break;
        }
        if (!mark.badge.isEmpty())
            words << mark.badge;
        const ShortestPathMarks& marks = picture().marks;
        // The marks may hold fewer entries than there are edges; an edge beyond their end counts
        // as unmarked.
        if (i < marks.onPath.size() && marks.onPath[i])
            words << tr("на кратчайшем пути");
        if (i < marks.onCycle.size() && marks.onCycle[i])
            words << tr("на цикле отрицательной стоимости");
        return words.join(QStringLiteral(", "));
    }

    PictureHost* view_; // asked only while its widget is there
    QPointer<QWidget> widget_;
    int index_;
};

QAccessibleInterface* pictureFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("GraphView") && object && object->isWidgetType()) {
        // PictureHost is not a QObject, so the cast goes across the object's bases and has to be
        // checked at run time. A null result leaves the object to Qt's other ways of finding an
        // interface.
        if (auto* view = dynamic_cast<PictureHost*>(object))
            return new GraphViewAccessible(view);
    }
    return nullptr;
}

} // namespace

GraphViewAccessible::GraphViewAccessible(PictureHost* view)
    : QAccessibleWidget(view->pictureWidget(), QAccessible::Graphic), view_(view)
{
}

GraphViewAccessible::~GraphViewAccessible()
{
    // Registration handed the items to Qt's cache, so they are released by id and not deleted
    // directly.
    for (const QAccessible::Id id : children_)
        QAccessible::deleteAccessibleInterface(id);
}

void GraphViewAccessible::installFactory()
{
    // A local static is initialised once, so calling this again installs nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(pictureFactory);
        return true;
    }();
    (void)installed;
}

int GraphViewAccessible::itemCount() const
{
    const Picture& picture = view()->picture();
    return static_cast<int>(picture.graph.nodes.size() + picture.graph.edges.size());
}

int GraphViewAccessible::childCount() const
{
    // The buttons in the corner after the graph, which they stand over.
    return itemCount() + 1;
}

QAccessibleInterface* GraphViewAccessible::child(int index) const
{
    // The buttons' index moves with the graph: with 5 nodes and 6 edges the items are 0 to 10 and
    // the buttons 11.
    if (index == itemCount())
        return QAccessible::queryAccessibleInterface(view()->tools());
    if (index < 0 || index >= itemCount())
        return nullptr;
    // Filled without gaps, so that an id's position in children_ is its item's index: asking for
    // child 3 first makes 0 to 3. The list never shrinks when a smaller graph is drawn.
    while (static_cast<int>(children_.size()) <= index) {
        auto* item = new PictureItemAccessible(view(), static_cast<int>(children_.size()));
        children_.push_back(QAccessible::registerAccessibleInterface(item));
    }
    return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
}

int GraphViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child && child->object() == view()->tools())
        return itemCount();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // An object kept from a larger drawing is still found here but is no longer a child: at
        // position 9 of a picture that now has 8 items it gives -1.
        if (QAccessible::accessibleInterface(children_[i]) == child)
            return static_cast<int>(i) < itemCount() ? static_cast<int>(i) : -1;
    }
    return -1;
}

QAccessibleInterface* GraphViewAccessible::focusChild() const
{
    const auto item = view()->keyboardItem();
    // The host keeps its keyboard item while the focus is elsewhere, so the widget's focus is
    // checked too.
    if (!item || !widget()->hasFocus())
        return nullptr;
    const auto index = FocusIndex(view()->picture().graph, *item);
    return index ? child(static_cast<int>(*index)) : nullptr;
}

QAccessibleInterface* GraphViewAccessible::childAt(int x, int y) const
{
    // The buttons are tried first because they lie over the graph. The items follow in index
    // order, so a node wins over an edge whose bounding rectangle, wide for a slanting line, also
    // covers the point.
    QAccessibleInterface* tools = child(itemCount());
    if (tools && tools->rect().contains(x, y))
        return tools;
    for (int i = 0; i < itemCount(); ++i) {
        QAccessibleInterface* item = child(i);
        if (item && item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

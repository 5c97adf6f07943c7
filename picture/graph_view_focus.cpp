// What the pointer and the keyboard reach in the picture: the item under the pointer, the
// item the arrow keys went to with its focus ring and its accessible focus, the edge of the
// line linked from the list, and the tool tips that name them.
#include "graph_view.h"

#include "edge_drawing.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

namespace {

std::optional<FocusMove> moveFor(const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Right:
        return FocusMove::Next;
    case Qt::Key_Left:
        return FocusMove::Previous;
    case Qt::Key_Home:
        return FocusMove::First;
    case Qt::Key_End:
        return FocusMove::Last;
    case Qt::Key_Down:
        return FocusMove::Along;
    case Qt::Key_Up:
        return FocusMove::Against;
    default:
        return std::nullopt;
    }
}

} // namespace

QString GraphView::keyboardHelp()
{
    return tr(
        "Клавиши, когда рисунок в фокусе:\n"
        "← → — узлы по номерам, затем ветви по номерам строк;\n"
        "↓ — по стрелке: от узла к первой по списку ветви из него, от ветви к узлу, в который "
        "она ведёт;\n"
        "↑ — против стрелки: от ветви к узлу, из которого она выходит, от узла к первой по "
        "списку ветви в него;\n"
        "Home, End — первый и последний; F2 — изменить вес ветви, Delete — удалить её;\n"
        "Shift+F10 — меню.");
}

std::optional<PictureItem> GraphView::currentItem() const
{
    if (pointedItem_)
        return pointedItem_;
    if (hasFocus())
        return keyboardItem_;
    return std::nullopt;
}

std::optional<std::size_t> GraphView::currentEdgeLine() const
{
    const auto item = currentItem();
    if (item && item->kind == PictureItem::Kind::Edge)
        return item->line;
    return std::nullopt;
}

std::optional<std::int32_t> GraphView::currentNode() const
{
    const auto item = currentItem();
    if (item && item->kind == PictureItem::Kind::Node)
        return item->node;
    return std::nullopt;
}

void GraphView::setLinkedLine(std::optional<std::size_t> line)
{
    if (line == linkedLine_)
        return;
    linkedLine_ = line;
    update();
    emit linkedLineChanged(line);
}

PictureEmphasis GraphView::emphasis() const
{
    PictureEmphasis emphasis;
    const route::EdgeListGraph& graph = shown_.graph;
    const auto add = [&](const PictureItem& item, bool focused) {
        if (item.kind == PictureItem::Kind::Node) {
            (focused ? emphasis.focusedNodes : emphasis.nodes).push_back(item.node);
        } else if (const auto edge = EdgeIndexOfLine(graph, item.line)) {
            (focused ? emphasis.focusedEdges : emphasis.edges).push_back(*edge);
        }
    };
    const bool ringShown = hasFocus() && keyboardItem_.has_value();
    if (ringShown)
        add(*keyboardItem_, true);
    if (pointedItem_ && !(ringShown && *pointedItem_ == *keyboardItem_))
        add(*pointedItem_, false);
    if (linkedLine_) {
        const PictureItem linked = PictureItem::ofLine(*linkedLine_);
        if (!(ringShown && linked == *keyboardItem_) && !(pointedItem_ && linked == *pointedItem_))
            add(linked, false);
    }
    return emphasis;
}

bool GraphView::moveKeyboardItem(const QKeyEvent& event)
{
    const auto move = moveFor(event);
    if (!move)
        return false;
    // A key that leads nowhere (Right on the last edge, Down from a node no edge leaves)
    // keeps the item where it is.
    if (const auto next = MoveFocus(shown_.graph, keyboardItem_, *move))
        keyboardItem_ = next;
    announceKeyboardItem();
    currentMayHaveChanged();
    return true;
}

void GraphView::announceKeyboardItem()
{
    if (!keyboardItem_ || !hasFocus())
        return;
    const auto index = FocusIndex(shown_.graph, *keyboardItem_);
    if (!index)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(static_cast<int>(*index));
    QAccessible::updateAccessibility(&focus);
}

void GraphView::followNewDrawing()
{
    // The keyboard stays on a node or a line the new list still has; the pointer points at
    // whatever is under it now.
    if (keyboardItem_ && !FocusIndex(shown_.graph, *keyboardItem_))
        keyboardItem_.reset();
    if (pointer_)
        pointedItem_ = ItemAt(shown_.graph, pictureGeometry(), *pointer_);
    else
        pointedItem_.reset();
    currentMayHaveChanged();
}

void GraphView::currentMayHaveChanged()
{
    update();
    const auto current = currentItem();
    if (current == lastCurrent_)
        return;
    lastCurrent_ = current;
    emit currentItemChanged();
}

void GraphView::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (dragNode(*event))
        return;
    pointer_ = event->position() / zoom_;
    const auto pointed = ItemAt(shown_.graph, pictureGeometry(), *pointer_);
    if (pointed == pointedItem_)
        return;
    pointedItem_ = pointed;
    // The tool tip named the item left: it must not stay over the next one.
    QToolTip::hideText();
    currentMayHaveChanged();
}

void GraphView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    pointer_.reset();
    pointedItem_.reset();
    currentMayHaveChanged();
}

void GraphView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // After the picture's own focus event, which Qt sends once this returns: a screen
    // reader coming back to the picture hears the item the keyboard was on.
    QMetaObject::invokeMethod(this, &GraphView::announceKeyboardItem, Qt::QueuedConnection);
    currentMayHaveChanged();
}

void GraphView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    currentMayHaveChanged();
}

QString GraphView::itemName(const PictureItem& item) const
{
    const auto index = FocusIndex(shown_.graph, item);
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(const_cast<GraphView*>(this));
    QAccessibleInterface* child =
        index && picture ? picture->child(static_cast<int>(*index)) : nullptr;
    return child ? child->text(QAccessible::Name) : QString();
}

QString GraphView::toolTipAt(const QPointF& at) const
{
    // The item's name and what a gesture does with it; over empty space the keys, and how
    // an edge is drawn.
    const QString gesture = drawing_->gestureAt(at);
    if (const auto item = ItemAt(shown_.graph, pictureGeometry(), at))
        return itemName(*item) + u'\n' + gesture;
    return gesture + QStringLiteral("\n\n") + keyboardHelp();
}

bool GraphView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), toolTipAt(QPointF(help->pos()) / zoom_), this);
        return true;
    }
    return QWidget::event(event);
}

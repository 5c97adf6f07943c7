#include "picture_item.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How far from an edge's line the pointer still points at it, beyond half the line's width.
constexpr qreal PointingReach = 4;

qreal distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const qreal squared = QPointF::dotProduct(ab, ab);
    const qreal t =
        squared > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / squared, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}

qreal distanceToEdge(const QPointF& p, const EdgeShape& edge)
{
    qreal nearest = std::numeric_limits<qreal>::infinity();
    for (int i = 0; i + 1 < edge.line.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(p, edge.line[i], edge.line[i + 1]));
    // The arrow head is part of the edge too.
    if (!edge.line.isEmpty())
        nearest = std::min(nearest, distanceToSegment(p, edge.line.back(), edge.tip));
    return nearest;
}

} // namespace

bool operator==(const PictureItem& a, const PictureItem& b)
{
    if (a.kind != b.kind)
        return false;
    return a.kind == PictureItem::Kind::Node ? a.node == b.node : a.line == b.line;
}

std::vector<PictureItem> FocusOrder(const route::EdgeListGraph& graph)
{
    std::vector<PictureItem> items;
    for (const std::int32_t node : graph.nodes)
        items.push_back(PictureItem::ofNode(node));
    for (const route::GraphEdge& edge : graph.edges)
        items.push_back(PictureItem::ofLine(edge.slot));
    return items;
}

std::optional<std::size_t> FocusIndex(const route::EdgeListGraph& graph, const PictureItem& item)
{
    const std::vector<PictureItem> items = FocusOrder(graph);
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - items.begin());
}

std::optional<std::size_t> EdgeIndexOfLine(const route::EdgeListGraph& graph, std::size_t line)
{
    for (std::size_t i = 0; i < graph.edges.size(); ++i) {
        if (graph.edges[i].slot == line)
            return i;
    }
    return std::nullopt;
}

std::optional<PictureItem> ItemAt(const route::EdgeListGraph& graph,
                                  const PictureGeometry& geometry, const QPointF& point)
{
    for (const NodeShape& node : geometry.nodes) {
        if (QLineF(node.centre, point).length() <= node.radius)
            return PictureItem::ofNode(node.number);
    }
    std::optional<std::size_t> nearest;
    qreal nearestDistance = std::numeric_limits<qreal>::infinity();
    const std::size_t count = std::min(geometry.edges.size(), graph.edges.size());
    for (std::size_t i = 0; i < count; ++i) {
        const EdgeShape& edge = geometry.edges[i];
        // A label stands for its edge: pointing at a weight points at the edge it weighs.
        const qreal distance =
            edge.labelRect.contains(point) ? 0 : distanceToEdge(point, edge) - edge.lineWidth / 2;
        if (distance <= PointingReach && distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return std::nullopt;
    return PictureItem::ofLine(graph.edges[*nearest].slot);
}

namespace {

std::optional<PictureItem> firstEdge(const route::EdgeListGraph& graph, std::int32_t node,
                                     bool leaving)
{
    for (const route::GraphEdge& edge : graph.edges) {
        if ((leaving ? edge.source : edge.target) == node)
            return PictureItem::ofLine(edge.slot);
    }
    return std::nullopt;
}

std::optional<PictureItem> endOf(const route::EdgeListGraph& graph, std::size_t line, bool target)
{
    const auto index = EdgeIndexOfLine(graph, line);
    if (!index)
        return std::nullopt;
    const route::GraphEdge& edge = graph.edges[*index];
    return PictureItem::ofNode(target ? edge.target : edge.source);
}

} // namespace

std::optional<PictureItem> MoveFocus(const route::EdgeListGraph& graph,
                                     const std::optional<PictureItem>& current, FocusMove move)
{
    const std::vector<PictureItem> items = FocusOrder(graph);
    if (items.empty())
        return std::nullopt;
    const std::optional<std::size_t> at = current ? FocusIndex(graph, *current) : std::nullopt;
    if (!at)
        return move == FocusMove::Last ? items.back() : items.front();
    const bool onNode = current->kind == PictureItem::Kind::Node;
    switch (move) {
    case FocusMove::Next:
        return *at + 1 < items.size() ? std::optional(items[*at + 1]) : std::nullopt;
    case FocusMove::Previous:
        return *at > 0 ? std::optional(items[*at - 1]) : std::nullopt;
    case FocusMove::First:
        return items.front();
    case FocusMove::Last:
        return items.back();
    case FocusMove::Along:
        return onNode ? firstEdge(graph, current->node, true) : endOf(graph, current->line, true);
    case FocusMove::Against:
        return onNode ? firstEdge(graph, current->node, false) : endOf(graph, current->line, false);
    }
    return std::nullopt;
}

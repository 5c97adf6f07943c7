#include "picture_item.h"

#include "picture_hit.h"

#include <algorithm>

namespace {

// How far from an edge's line the pointer still points at it, beyond half the line's width.
constexpr qreal PointingReach = 4;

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
    if (const auto node = NodeAt(geometry, point))
        return PictureItem::ofNode(*node);
    const std::optional<std::size_t> nearest = NearestEdge(geometry, point, {PointingReach, true});
    if (!nearest || *nearest >= graph.edges.size())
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

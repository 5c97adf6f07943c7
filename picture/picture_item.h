#pragma once

#include "picture_geometry.h"
#include "route/core/graph.h"

#include <QPointF>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// One node or one edge of the picture, as the pointer and the keyboard reach it. An edge
// is known by its line, so that each of two parallel edges is one of its own.
struct PictureItem
{
    enum class Kind { Node, Edge };
    Kind kind = Kind::Node;
    std::int32_t node = 0; // for a node
    std::size_t line = 0;  // for an edge: its line in the list, from 0

    static PictureItem ofNode(std::int32_t number) { return {Kind::Node, number, 0}; }
    static PictureItem ofLine(std::size_t line) { return {Kind::Edge, 0, line}; }
};

bool operator==(const PictureItem& a, const PictureItem& b);
inline bool operator!=(const PictureItem& a, const PictureItem& b)
{
    return !(a == b);
}

// The order the keyboard and screen readers go through the picture in: the nodes by
// number, then the edges by line.
std::vector<PictureItem> FocusOrder(const route::EdgeListGraph& graph);

// The item's place in FocusOrder, which is also its accessible child's index; none for an
// item the graph no longer has.
std::optional<std::size_t> FocusIndex(const route::EdgeListGraph& graph, const PictureItem& item);

// The edge on `line`, as an index into the graph's edges and the picture's edge shapes.
std::optional<std::size_t> EdgeIndexOfLine(const route::EdgeListGraph& graph, std::size_t line);

// What lies under `point`: a node's circle first (an edge's end runs into it), else the
// edge whose line or label is nearest, within a few pixels of its line.
std::optional<PictureItem> ItemAt(const route::EdgeListGraph& graph,
                                  const PictureGeometry& geometry, const QPointF& point);

// Where the keyboard goes from `current` (none: nothing chosen yet).
//   Right / Left: the next / previous item in FocusOrder, stopping at either end;
//   Home / End:   the first / last item;
//   Down:  along the arrows: from a node to the first edge (by line) leaving it, from an
//          edge to the node it leads to;
//   Up:    against them: from an edge to the node it leaves, from a node to the first
//          edge (by line) entering it.
// From nothing every key but End starts at the first item. None where the key moves
// nowhere.
enum class FocusMove { Next, Previous, First, Last, Along, Against };
std::optional<PictureItem> MoveFocus(const route::EdgeListGraph& graph,
                                     const std::optional<PictureItem>& current, FocusMove move);

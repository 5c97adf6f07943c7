#pragma once

#include "picture_geometry.h"

#include <QPointF>

#include <cstddef>
#include <cstdint>
#include <optional>

// The pointer's reach: an edge is hit within this many pixels of its line, a thin line
// being hard to hit exactly.
constexpr qreal EdgeReach = 8;

// How near an edge a point must be to be on it: within `pixels` of the middle of its line,
// or, `beyondWidth`, of the line's side, so that a thick line is as easy to hit as it looks.
struct Reach
{
    qreal pixels;
    bool beyondWidth;
};

// The node whose circle holds `point`.
std::optional<std::int32_t> NodeAt(const PictureGeometry& geometry, const QPointF& point);
// The edge (its index in the geometry, as in the graph) whose line, arrow head or label
// is nearest `point`, within EdgeReach of the line or on the label. A node's circle is
// the node's, not an edge's.
std::optional<std::size_t> EdgeAt(const PictureGeometry& geometry, const QPointF& point);

// The edge (its index in the geometry) whose line or arrow head is nearest `point` within
// `reach`, a point on its label counting as on its line; of equally near ones the first.
// An edge too short to show a line has only its label to be hit on.
std::optional<std::size_t> NearestEdge(const PictureGeometry& geometry, const QPointF& point,
                                       Reach reach);

#pragma once

#include "picture_geometry.h"

#include <QPointF>

#include <cstddef>
#include <cstdint>
#include <optional>

// The pointer's reach: an edge is hit within this many pixels of its line, a thin line
// being hard to hit exactly.
constexpr qreal EdgeReach = 8;

// The node whose circle holds `point`.
std::optional<std::int32_t> NodeAt(const PictureGeometry& geometry, const QPointF& point);
// The edge (its index in the geometry, as in the graph) whose line, arrow head or label
// is nearest `point`, within EdgeReach of the line or on the label. A node's circle is
// the node's, not an edge's.
std::optional<std::size_t> EdgeAt(const PictureGeometry& geometry, const QPointF& point);

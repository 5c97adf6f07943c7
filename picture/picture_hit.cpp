#include "picture_hit.h"

#include <QLineF>

#include <algorithm>
#include <limits>

namespace {

qreal distanceToSegment(const QPointF& point, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const qreal length2 = QPointF::dotProduct(ab, ab);
    const qreal t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / length2, 0.0, 1.0) : 0.0;
    return QLineF(point, a + t * ab).length();
}

// From the middle of the drawn line, the arrow head included; none drawn, out of reach.
qreal distanceToEdge(const EdgeShape& edge, const QPointF& point)
{
    qreal nearest = std::numeric_limits<qreal>::infinity();
    if (edge.line.isEmpty())
        return nearest;
    QPolygonF line = edge.line;
    line.append(edge.tip);
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(point, line[i], line[i + 1]));
    return nearest;
}

} // namespace

std::optional<std::int32_t> NodeAt(const PictureGeometry& geometry, const QPointF& point)
{
    for (const NodeShape& node : geometry.nodes) {
        if (QLineF(node.centre, point).length() <= node.radius)
            return node.number;
    }
    return std::nullopt;
}

std::optional<std::size_t> EdgeAt(const PictureGeometry& geometry, const QPointF& point)
{
    if (NodeAt(geometry, point))
        return std::nullopt;
    return NearestEdge(geometry, point, {EdgeReach, false});
}

std::optional<std::size_t> NearestEdge(const PictureGeometry& geometry, const QPointF& point,
                                       Reach reach)
{
    std::optional<std::size_t> found;
    qreal best = 0;
    for (std::size_t k = 0; k < geometry.edges.size(); ++k) {
        const EdgeShape& edge = geometry.edges[k];
        // A label stands for its edge: its number is what a double click changes.
        qreal distance = 0;
        if (!edge.labelRect.contains(point)) {
            distance = distanceToEdge(edge, point);
            if (reach.beyondWidth)
                distance -= edge.lineWidth / 2;
        }
        if (distance <= reach.pixels && (!found || distance < best)) {
            best = distance;
            found = k;
        }
    }
    return found;
}

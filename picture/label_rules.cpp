#include "label_rules.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// Not std::hypot: its care for overflow costs most of the time spent placing labels, and
// a picture's distances are nowhere near overflowing.
qreal distance(QPointF a, QPointF b)
{
    const qreal dx = a.x() - b.x();
    const qreal dy = a.y() - b.y();
    return std::sqrt(dx * dx + dy * dy);
}

qreal squaredDistance(QPointF a, QPointF b)
{
    const qreal dx = a.x() - b.x();
    const qreal dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

qreal squaredSegmentDistance(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const qreal span = QPointF::dotProduct(ab, ab);
    const qreal t = span > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / span, 0.0, 1.0) : 0;
    return squaredDistance(p, a + ab * t);
}

qreal segmentDistance(QPointF p, QPointF a, QPointF b)
{
    return std::sqrt(squaredSegmentDistance(p, a, b));
}

bool segmentsCross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const auto side = [](QPointF p, QPointF q, QPointF r) {
        return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

qreal squaredBoxToSegment(const QRectF& box, QPointF a, QPointF b)
{
    if (box.contains(a) || box.contains(b))
        return 0;
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    qreal best = std::min(squaredDistance(a, NearestInBox(box, a)),
                          squaredDistance(b, NearestInBox(box, b)));
    for (int side = 0; side < 4; ++side) {
        if (segmentsCross(a, b, corners[side], corners[(side + 1) % 4]))
            return 0;
        best = std::min(best, squaredSegmentDistance(corners[side], a, b));
    }
    return best;
}

qreal boxToCircle(const QRectF& box, QPointF centre, qreal radius)
{
    return distance(NearestInBox(box, centre), centre) - radius;
}

// What an edge paints as lines, head and leader, in one box: no point of them lies nearer.
QRectF paintedBounds(const EdgeShape& edge)
{
    QRectF bounds = edge.line.boundingRect() | edge.head().boundingRect();
    if (!edge.leader.isEmpty())
        bounds |= edge.leader.boundingRect();
    const qreal half = edge.lineWidth / 2;
    return bounds.adjusted(-half, -half, half, half);
}

// The box less the air drawn round the text on either side.
QRectF textBox(const QRectF& box)
{
    return box.adjusted(2, 0, -2, 0);
}

} // namespace

LabelRules::LabelRules(const QFont& font)
{
    const QFontMetricsF metrics(font);
    gap = metrics.horizontalAdvance(QLatin1Char('0'));
    margin = gap * 0.4;
    reach = 3.5 * metrics.height();
}

QPointF NearestInBox(const QRectF& box, QPointF point)
{
    return QPointF(std::clamp(point.x(), box.left(), box.right()),
                   std::clamp(point.y(), box.top(), box.bottom()));
}

qreal BoxToBox(const QRectF& a, const QRectF& b)
{
    const qreal dx = std::max({a.left() - b.right(), b.left() - a.right(), 0.0});
    const qreal dy = std::max({a.top() - b.bottom(), b.top() - a.bottom(), 0.0});
    return std::sqrt(dx * dx + dy * dy);
}

qreal BoxToLine(const QRectF& box, const QPolygonF& line)
{
    if (line.isEmpty())
        return qInf();
    qreal best = squaredDistance(line.front(), NearestInBox(box, line.front()));
    for (int i = 1; i < line.size() && best > 0; ++i) {
        const QPointF a = line[i - 1];
        const QPointF b = line[i];
        // A segment whose own box lies farther off than the nearest found cannot be nearer:
        // most of a long line is passed over so.
        const qreal dx = std::max(
            {std::min(a.x(), b.x()) - box.right(), box.left() - std::max(a.x(), b.x()), 0.0});
        const qreal dy = std::max(
            {std::min(a.y(), b.y()) - box.bottom(), box.top() - std::max(a.y(), b.y()), 0.0});
        if (dx * dx + dy * dy >= best)
            continue;
        best = std::min(best, squaredBoxToSegment(box, a, b));
    }
    return std::sqrt(best);
}

qreal BoxToEdge(const QRectF& box, const EdgeShape& edge)
{
    if (edge.line.size() < 2)
        return qInf();
    qreal best = BoxToLine(box, edge.line) - edge.lineWidth / 2;
    QPolygonF head = edge.head();
    if (!head.isEmpty())
        best = std::min(best, BoxToLine(box, head << head.front()));
    if (!edge.leader.isEmpty())
        best = std::min(best, BoxToLine(box, edge.leader) - 0.5);
    return std::max<qreal>(0, best);
}

int LabelFaults(const PictureGeometry& geometry, std::size_t index, const QRectF& box,
                const LabelRules& rules, const std::vector<bool>& placed, int enough,
                QStringList* words)
{
    int faults = 0;
    // The words are made only when asked for: most calls only count.
    const auto fault = [&](const auto& what) {
        ++faults;
        if (words)
            *words << what();
    };
    const EdgeShape& own = geometry.edges[index];
    if (!geometry.frame.contains(box))
        fault([&] { return QStringLiteral("label outside the frame"); });
    for (const NodeShape& node : geometry.nodes) {
        const bool joins = node.number == own.from || node.number == own.to;
        const qreal apart = boxToCircle(box, node.centre, node.radius);
        if (apart < (joins ? -0.5 : rules.gap))
            fault([&] {
                return QStringLiteral("label %1 node %2")
                    .arg(apart < -0.5 ? QStringLiteral("on") : QStringLiteral("close to"))
                    .arg(node.number);
            });
    }
    for (std::size_t j = 0; j < geometry.edges.size() && faults < enough; ++j) {
        if (j == index || (!placed.empty() && !placed[j]))
            continue;
        if (BoxToBox(textBox(box), textBox(geometry.edges[j].labelRect)) < rules.gap)
            fault([&] { return QStringLiteral("label close to the label of edge %1").arg(j); });
        // Another's leader through this label would read as pointing at it.
        const QPolygonF& leader = geometry.edges[j].leader;
        if (!leader.isEmpty() && BoxToLine(box, leader) < rules.margin)
            fault([&] { return QStringLiteral("label close to the leader of edge %1").arg(j); });
        if (!own.leader.isEmpty() &&
            BoxToLine(geometry.edges[j].labelRect, own.leader) < rules.margin)
            fault([&] { return QStringLiteral("leader close to the label of edge %1").arg(j); });
    }
    if (own.line.size() < 2 || faults >= enough)
        return faults;
    if (!own.leader.isEmpty()) {
        if (BoxToLine(box, own.leader) > 1)
            fault([&] { return QStringLiteral("leader does not reach the label"); });
        qreal length = 0;
        for (int i = 1; i < own.leader.size(); ++i)
            length += distance(own.leader[i - 1], own.leader[i]);
        if (length > rules.reach)
            fault([&] { return QStringLiteral("leader longer than %1 px").arg(rules.reach); });
        for (const NodeShape& node : geometry.nodes) {
            for (int i = 1; i < own.leader.size(); ++i) {
                if (segmentDistance(node.centre, own.leader[i - 1], own.leader[i]) < node.radius)
                    fault(
                        [&] { return QStringLiteral("leader through node %1").arg(node.number); });
            }
        }
    }
    const qreal ownDistance = BoxToEdge(box, own);
    if (own.leader.isEmpty() && ownDistance > rules.gap)
        fault([&] { return QStringLiteral("label %1 px from its line").arg(qRound(ownDistance)); });
    for (std::size_t j = 0; j < geometry.edges.size() && faults < enough; ++j) {
        const EdgeShape& other = geometry.edges[j];
        if (j == index || other.line.size() < 2)
            continue;
        const qreal needed = ownDistance + rules.margin;
        if (BoxToBox(box, paintedBounds(other)) >= needed)
            continue;
        if (BoxToEdge(box, other) < needed)
            fault([&] {
                return QStringLiteral("label not clearly nearer its line than edge %1").arg(j);
            });
    }
    return faults;
}

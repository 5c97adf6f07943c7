#include "label_placement.h"

#include "label_rules.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace {

// Not std::hypot: its care for overflow costs most of the time spent placing labels, and
// a picture's distances are nowhere near overflowing.
qreal distance(QPointF a, QPointF b)
{
    const qreal dx = a.x() - b.x();
    const qreal dy = a.y() - b.y();
    return std::sqrt(dx * dx + dy * dy);
}

// The point `at` of the way along the edge's line, head included, and the direction there.
std::pair<QPointF, QPointF> alongLine(const EdgeShape& edge, qreal at)
{
    QPolygonF line = edge.line;
    line << edge.tip;
    qreal total = 0;
    for (int i = 1; i < line.size(); ++i)
        total += distance(line[i - 1], line[i]);
    qreal remaining = total * at;
    for (int i = 1; i < line.size(); ++i) {
        const qreal step = distance(line[i - 1], line[i]);
        if (step > 0 && (remaining <= step || i == line.size() - 1)) {
            const QPointF direction = (line[i] - line[i - 1]) / step;
            return {line[i - 1] + direction * std::min(remaining, step), direction};
        }
        remaining -= step;
    }
    return {line.isEmpty() ? edge.tip : line.front(), QPointF(1, 0)};
}

// Places along the line, from its middle outwards: a label near an end crowds the node.
std::vector<qreal> stops()
{
    std::vector<qreal> result;
    for (int k = 0; k <= 20; ++k)
        result.push_back(0.5 + (k % 2 == 0 ? 1 : -1) * ((k + 1) / 2) * 0.04);
    return result;
}

} // namespace

void PlaceLabels(PictureGeometry& geometry, const QFont& font)
{
    const LabelRules rules(font);
    const qreal height = QFontMetricsF(font).height();
    const std::vector<qreal> along = stops();
    const std::size_t count = geometry.edges.size();
    std::vector<bool> placed(count, false);
    const auto place = [&](std::size_t i) {
        EdgeShape& edge = geometry.edges[i];
        int best = LabelFaults(geometry, i, edge.labelRect, rules, placed, 1000);
        if (best == 0 || edge.line.size() < 2)
            return;
        QRectF bestRect = edge.labelRect;
        QPolygonF bestLeader = edge.leader;
        const QSizeF size = edge.labelRect.size();
        // A leader, where there is one, from `anchor` on the line to the box; a box past
        // the frame's edge is pushed back inside, where it may still read as its own.
        const auto tryPlace = [&](QPointF centre, std::optional<QPointF> anchor) {
            QRectF rect(QPointF(), size);
            rect.moveCenter(centre);
            const QRectF& frame = geometry.frame;
            rect.moveLeft(std::clamp(rect.left(), frame.left(), frame.right() - size.width()));
            rect.moveTop(std::clamp(rect.top(), frame.top(), frame.bottom() - size.height()));
            QPolygonF leader;
            if (anchor)
                leader << *anchor << NearestInBox(rect, *anchor);
            edge.leader = leader;
            const int faults = LabelFaults(geometry, i, rect, rules, placed, best);
            if (faults < best) {
                best = faults;
                bestRect = rect;
                bestLeader = leader;
            }
            return best == 0;
        };
        const auto finish = [&] {
            edge.labelRect = bestRect;
            edge.leader = bestLeader;
        };
        for (const qreal at : along) {
            const auto [point, direction] = alongLine(edge, at);
            const QPointF normal(-direction.y(), direction.x());
            // Beside the line: far enough for the box to clear it whichever way it runs.
            const qreal aside =
                0.5 * (std::abs(normal.x()) * size.width() + std::abs(normal.y()) * size.height()) +
                edge.lineWidth / 2 + 1;
            for (const qreal side : {0.0, 1.0, -1.0}) {
                if (tryPlace(point + normal * aside * side, std::nullopt))
                    return finish();
            }
        }
        // Off the line, clear of every other, a leader drawn back to it: straight out
        // from the line first, then slanting either way.
        for (const qreal away : {0.75, 1.25, 1.75, 2.5, 3.25}) {
            for (const qreal at : along) {
                const auto [point, direction] = alongLine(edge, at);
                const QPointF normal(-direction.y(), direction.x());
                const qreal slant = 0.5; // tan 26.6°
                for (const QPointF out :
                     {normal, -normal, normal + direction * slant, normal - direction * slant,
                      -normal + direction * slant, -normal - direction * slant, normal + direction,
                      normal - direction, -normal + direction, -normal - direction}) {
                    const QPointF unit = out / std::hypot(out.x(), out.y());
                    const qreal aside = 0.5 * (std::abs(unit.x()) * size.width() +
                                               std::abs(unit.y()) * size.height());
                    if (tryPlace(point + unit * (aside + away * height), point))
                        return finish();
                }
            }
        }
        finish();
    };
    // Short lines first: they have the fewest places to offer, and a long line has room
    // left after them.
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return geometry.edges[a].lineLength() < geometry.edges[b].lineLength();
    });
    for (const std::size_t i : order) {
        geometry.edges[i].leader.clear();
        place(i);
        placed[i] = true;
    }
    for (int round = 0; round < 2; ++round) {
        for (const std::size_t i : order)
            place(i);
    }

    // A label still breaking a rule takes its place before the labels around its line,
    // which then find theirs again: kept only where fewer rules are broken in all.
    const auto faultsInAll = [&] {
        int sum = 0;
        for (std::size_t i = 0; i < count; ++i)
            sum += LabelFaults(geometry, i, geometry.edges[i].labelRect, rules, {}, 1000);
        return sum;
    };
    for (const std::size_t i : order) {
        EdgeShape& edge = geometry.edges[i];
        if (edge.line.size() < 2 || LabelFaults(geometry, i, edge.labelRect, rules, {}, 1) == 0)
            continue;
        const int before = faultsInAll();
        std::vector<std::pair<QRectF, QPolygonF>> kept;
        for (const EdgeShape& other : geometry.edges)
            kept.emplace_back(other.labelRect, other.leader);
        const QRectF around =
            edge.line.boundingRect().adjusted(-rules.reach, -rules.reach, rules.reach, rules.reach);
        std::vector<std::size_t> moved;
        for (const std::size_t j : order) {
            if (j != i && geometry.edges[j].labelRect.intersects(around)) {
                moved.push_back(j);
                placed[j] = false;
            }
        }
        place(i);
        for (const std::size_t j : moved) {
            place(j);
            placed[j] = true;
        }
        if (faultsInAll() >= before) {
            for (std::size_t j = 0; j < count; ++j)
                std::tie(geometry.edges[j].labelRect, geometry.edges[j].leader) = kept[j];
        }
    }
}

#include "kept_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

constexpr double PointsPerInch = 72.0;

const KeptPlace* pinOf(const LayoutRequest& request, std::int32_t number, bool userPlacedOnly)
{
    for (const KeptPlace& place : request.kept) {
        if (place.number == number && (place.placedByUser || !userPlacedOnly))
            return &place;
    }
    return nullptr;
}

QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

// Near the kept nodes it joins, on the free spot inside the view shown before, so that
// it needs no room the picture does not have; else a spring's length beyond them away from
// the others. A node joined to none of them starts right of all, where the walk's end goes.
QPointF startOf(const LayoutRequest& request, std::int32_t node, bool userPlacedOnly,
                double springInches)
{
    std::vector<QPointF> pinned;
    QPointF joined;
    int neighbours = 0;
    for (const KeptPlace& place : request.kept) {
        if (!pinOf(request, place.number, userPlacedOnly))
            continue;
        pinned.push_back(place.centre);
        for (const route::GraphEdge& edge : request.graph.edges) {
            if ((edge.source == node && edge.target == place.number) ||
                (edge.target == node && edge.source == place.number)) {
                joined += place.centre;
                ++neighbours;
                break;
            }
        }
    }
    if (pinned.empty())
        return {};
    QPointF all;
    double right = pinned.front().x();
    for (const QPointF& centre : pinned) {
        all += centre;
        right = std::max(right, centre.x());
    }
    all /= double(pinned.size());
    const double spring = springInches * PointsPerInch;
    if (neighbours == 0)
        return QPointF(right + spring, all.y());
    joined /= neighbours;

    const QRectF view = request.keptBounds.adjusted(request.nodeRadius, request.nodeRadius,
                                                    -request.nodeRadius, -request.nodeRadius);
    std::optional<QPointF> best;
    double bestGap = 0;
    for (const double reach : {spring, 0.7 * spring}) {
        for (int turn = 0; turn < 16; ++turn) {
            const double angle = turn * M_PI / 8;
            const QPointF spot = joined + QPointF(std::cos(angle), std::sin(angle)) * reach;
            if (!view.contains(spot))
                continue;
            double gap = spring;
            for (const QPointF& centre : pinned)
                gap = std::min(gap, std::hypot(spot.x() - centre.x(), spot.y() - centre.y()));
            if (gap > bestGap) {
                bestGap = gap;
                best = spot;
            }
        }
    }
    if (best && bestGap > 3 * request.nodeRadius)
        return *best;
    return joined + unit(joined - all) * spring;
}

QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 2);
}

} // namespace

QByteArray KeptDotSource(const LayoutRequest& request, bool userPlacedOnly)
{
    double widest = 0;
    for (const QSizeF& size : request.labelSizes)
        widest = std::max(widest, size.width());
    // Springs long enough for a label between two circles, as the circle by hand spaces them.
    const double length = std::max(0.9, (4 * request.nodeRadius + widest) / PointsPerInch);
    // No overlap removal: it scales the whole drawing, the pinned nodes too. A new node
    // that lands on another breaks a readability rule, and a fresh arrangement is taken.
    // Kamada–Kawai's springs: stress majorization, neato's default, holds nodes apart by
    // the length of the path between them, and a node new to the list, yet joined to none
    // of the others by a path, would be pushed far off the picture.
    QByteArray dot = "digraph g {\nlayout=neato;\nmode=KK;\ninputscale=72;\nsplines=true;\nlen=" +
                     number(length) + ";\n";
    dot += "node [shape=circle fixedsize=true label=\"\" width=" +
           QByteArray::number(2 * request.nodeRadius / PointsPerInch, 'f', 4) +
           "];\nedge [arrowsize=0.6];\n";
    for (const std::int32_t node : request.graph.nodes) {
        dot += GraphvizNodeName(node);
        // Graphviz counts y upwards. A node not pinned starts where it is likely to stay:
        // springs started elsewhere settle it on whatever spot is free, often on another.
        const KeptPlace* pin = pinOf(request, node, userPlacedOnly);
        const QPointF at = pin ? pin->centre : startOf(request, node, userPlacedOnly, length);
        dot += " [pos=\"" + number(at.x()) + "," + number(-at.y()) + (pin ? "!" : "") + "\"]";
        dot += ";\n";
    }
    const auto& edges = request.graph.edges;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        dot += GraphvizNodeName(edges[i].source) + " -> " + GraphvizNodeName(edges[i].target) +
               " [id=e" + QByteArray::number(static_cast<qulonglong>(i)) + "];\n";
    }
    dot += "}\n";
    return dot;
}

GraphLayout ReadKeptLayout(const QByteArray& json, const LayoutRequest& request,
                           bool userPlacedOnly)
{
    GraphLayout layout = ReadDotJson(json, request);
    QPointF shift;
    int pinned = 0;
    for (const NodePlace& node : layout.nodes) {
        if (const KeptPlace* pin = pinOf(request, node.number, userPlacedOnly)) {
            shift += pin->centre - node.centre;
            ++pinned;
        }
    }
    if (pinned == 0)
        throw std::runtime_error("no pinned node in Graphviz's answer");
    shift /= pinned;
    for (NodePlace& node : layout.nodes) {
        const KeptPlace* pin = pinOf(request, node.number, userPlacedOnly);
        // Exactly where it was, not a rounding of Graphviz's answer away.
        node.centre = pin ? pin->centre : node.centre + shift;
    }
    for (EdgePlace& edge : layout.edges) {
        edge.line.translate(shift);
        edge.labelCentre += shift;
    }
    layout.bounds.translate(shift);
    layout.arrangement = userPlacedOnly ? QStringLiteral("neato, places the user chose")
                                        : QStringLiteral("neato, places kept");
    return layout;
}

Reading ReadingOf(const PictureGeometry& geometry, const QFont& font)
{
    return {ReadabilityFaults(geometry, font).size(), WalkDirectionRank(geometry)};
}

GraphLayout KeptView(const GraphLayout& layout, const QRectF& keptBounds,
                     const std::vector<QString>& labels, const std::vector<qreal>& lineWidths,
                     const QRectF& frame, const QFont& font, PictureGeometry& placed)
{
    GraphLayout same = layout;
    if (keptBounds.isValid())
        same.bounds = keptBounds;
    const PictureGeometry sameView = PlacePicture(same, labels, lineWidths, frame, font);
    const PictureGeometry ownView = PlacePicture(layout, labels, lineWidths, frame, font);
    if (ReadabilityFaults(sameView, font).size() <= ReadabilityFaults(ownView, font).size()) {
        placed = sameView;
        return same;
    }
    placed = ownView;
    return layout;
}

bool KeepPlaces(const Reading& kept, const Reading& fresh)
{
    if (kept.faults != fresh.faults)
        return kept.faults < fresh.faults;
    return kept.direction > 0 || fresh.direction == 0;
}

#include "kept_layout.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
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

// Near the kept nodes it joins, where it needs no room the view shown before lacks, away
// from the other nodes, and on the side the walk goes: right of the nodes its lines come
// from, left of those they go to. A node joined to none of them starts right of all.
QPointF startOf(const LayoutRequest& request, std::int32_t node, bool userPlacedOnly,
                double springInches)
{
    std::vector<QPointF> pinned;
    QPointF joined;
    int neighbours = 0;
    int forward = 0; // lines from kept nodes into it, less lines out of it into kept nodes
    for (const KeptPlace& place : request.kept) {
        if (!pinOf(request, place.number, userPlacedOnly))
            continue;
        pinned.push_back(place.centre);
        bool joins = false;
        for (const route::GraphEdge& edge : request.graph.edges) {
            if (edge.source == place.number && edge.target == node) {
                ++forward;
                joins = true;
            } else if (edge.target == place.number && edge.source == node) {
                --forward;
                joins = true;
            }
        }
        if (joins) {
            joined += place.centre;
            ++neighbours;
        }
    }
    if (pinned.empty())
        return {};
    const double spring = springInches * PointsPerInch;
    if (neighbours == 0) {
        double right = pinned.front().x();
        double middle = 0;
        for (const QPointF& centre : pinned) {
            right = std::max(right, centre.x());
            middle += centre.y() / double(pinned.size());
        }
        return QPointF(right + spring, middle);
    }
    joined /= neighbours;

    const QRectF view = request.keptBounds.adjusted(request.nodeRadius, request.nodeRadius,
                                                    -request.nodeRadius, -request.nodeRadius);
    const double side = forward > 0 ? 1 : forward < 0 ? -1 : 0;
    QPointF best = joined + QPointF(side >= 0 ? spring : -spring, 0);
    double bestScore = -1e9;
    for (const double reach : {spring, 0.7 * spring}) {
        for (int turn = 0; turn < 16; ++turn) {
            const double angle = turn * M_PI / 8;
            const QPointF spot = joined + QPointF(std::cos(angle), std::sin(angle)) * reach;
            double gap = spring;
            for (const QPointF& centre : pinned)
                gap = std::min(gap, std::hypot(spot.x() - centre.x(), spot.y() - centre.y()));
            // Room first, since a spot on another node is read as a fault; then inside the
            // view, since outside it every node moves as the view grows; then the walk's way.
            const double score = 4 * std::min(gap, 4 * request.nodeRadius) +
                                 (view.contains(spot) ? 2 * spring : 0) +
                                 0.3 * spring * side * std::cos(angle);
            if (score > bestScore) {
                bestScore = score;
                best = spot;
            }
        }
    }
    return best;
}

QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 2);
}

// Springs long enough for a label between two circles, as the circle by hand spaces them.
double springInches(const LayoutRequest& request)
{
    double widest = 0;
    for (const QSizeF& size : request.labelSizes)
        widest = std::max(widest, size.width());
    return std::max(0.9, (4 * request.nodeRadius + widest) / PointsPerInch);
}

} // namespace

LayoutRequest WithNewNodesPinned(const LayoutRequest& request)
{
    LayoutRequest pinned = request;
    for (const std::int32_t node : request.graph.nodes) {
        if (!pinOf(request, node, false))
            pinned.kept.push_back(
                {node, startOf(request, node, false, springInches(request)), false});
    }
    return pinned;
}

QByteArray KeptDotSource(const LayoutRequest& request, bool userPlacedOnly)
{
    const double length = springInches(request);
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
    // A line that does not join its nodes where they are pinned (a neato that moved them
    // after all) is drawn by hand between them instead.
    const auto near = [&](QPointF point, std::int32_t number) {
        for (const NodePlace& node : layout.nodes) {
            if (node.number == number)
                return QLineF(point, node.centre).length() <= 2 * request.nodeRadius;
        }
        return false;
    };
    const auto& edges = request.graph.edges;
    for (std::size_t i = 0; i < layout.edges.size() && i < edges.size(); ++i) {
        const QPainterPath& line = layout.edges[i].line;
        if (line.isEmpty() || !near(line.pointAtPercent(0), edges[i].source) ||
            !near(line.pointAtPercent(1), edges[i].target))
            layout.edges[i] = PlaceEdgeByHand(layout, request, i);
    }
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

PictureGeometry PlaceKept(const GraphLayout& layout, const PictureView& view, const QRectF& seen,
                          const std::vector<QString>& labels, const std::vector<qreal>& lineWidths,
                          const QRectF& frame, const QFont& font, const std::vector<QString>& notes)
{
    if (view.held()) {
        PictureGeometry held =
            PlacePictureInView(layout, view, labels, lineWidths, frame, font, notes);
        if (NodesInFrame(held))
            return held;
    }
    GraphLayout zoomed = layout;
    if (seen.isValid())
        zoomed.bounds |= seen;
    return PlacePicture(zoomed, labels, lineWidths, frame, font, notes);
}

#include "picture_emphasis.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>

namespace {

// The band reaches this far beyond the line on either side: wide enough to be seen round
// the walk's thick line, narrow enough to stay off the neighbouring edges.
constexpr qreal BandReach = 4;
constexpr int BandAlpha = 70;

// Cut off at the circles, whose numbers must stay clear.
QPainterPath bandAround(const EdgeShape& edge, const std::vector<NodeShape>& nodes)
{
    QPainterPath path;
    path.addPolygon(edge.line);
    path.lineTo(edge.tip);
    QPainterPathStroker stroker;
    stroker.setWidth(std::max(edge.lineWidth, 2 * edge.headHalfWidth) + 2 * BandReach);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath circles;
    for (const NodeShape& node : nodes)
        circles.addEllipse(node.centre, node.radius, node.radius);
    return stroker.createStroke(path).simplified().subtracted(circles);
}

bool contains(const std::vector<std::size_t>& list, std::size_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool contains(const std::vector<std::int32_t>& list, std::int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void PaintEmphasis(QPainter& painter, const PictureGeometry& geometry,
                   const PictureEmphasis& emphasis, const QColor& colour)
{
    if (emphasis.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor band = colour;
    band.setAlpha(BandAlpha);
    // A dashed outline says "the keyboard is here" apart from the solid one of a link, in
    // grey and without colour too.
    const QPen linked(colour, 1.5);
    QPen focused(colour.darker(130), 2, Qt::DashLine);
    for (std::size_t i = 0; i < geometry.edges.size(); ++i) {
        const bool isFocused = contains(emphasis.focusedEdges, i);
        if (!isFocused && !contains(emphasis.edges, i))
            continue;
        const EdgeShape& edge = geometry.edges[i];
        if (edge.line.size() < 2)
            continue;
        painter.setPen(isFocused ? focused : linked);
        painter.setBrush(band);
        painter.drawPath(bandAround(edge, geometry.nodes));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(edge.labelRect.adjusted(-2, -1, 2, 1), 3, 3);
    }
    for (const NodeShape& node : geometry.nodes) {
        const bool isFocused = contains(emphasis.focusedNodes, node.number);
        if (!isFocused && !contains(emphasis.nodes, node.number))
            continue;
        const qreal outer = node.radius + BandReach + 2;
        QPainterPath ring;
        ring.addEllipse(node.centre, outer, outer);
        ring.addEllipse(node.centre, node.radius, node.radius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(band);
        painter.drawPath(ring);
        painter.setPen(isFocused ? focused : linked);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(node.centre, outer, outer);
    }
    painter.restore();
}

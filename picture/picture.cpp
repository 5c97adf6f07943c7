#include "picture.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr qreal Margin = 6;
// Text on white at 4.5:1 or more, so that labels in the walk's colour stay readable.
const QColor WalkColour(0xb3, 0x40, 0x00);  // orange: the route the walk took
const QColor StoodOnFill(0xff, 0xe2, 0xc4); // the nodes it stood on
// Dark blue, long dashes: the shortest path. Far darker than the walk's orange (grey 41
// against 91), so that where both share an edge a greyscale print still tells them apart.
const QColor ShortestColour(0x0d, 0x2b, 0x66);
const QColor CycleColour(0xb0, 0x00, 0x20);   // red: a negative cycle
const QColor OutsideColour(0x70, 0x78, 0x80); // grey: a node outside 1 to 12
const QColor StepColour(0x1b, 0x6e, 0x20);    // green: a step of the search
const QColor RingColour(0x1c, 0x5a, 0xb8);

constexpr qreal ShortestWidth = 2.5;
// The shortest path's dashes run inside a line the walk shares with it, on a halo of the
// background, and the walk's line is wide enough to show round the halo as well as in
// the gaps between the dashes.
constexpr qreal HaloWidth = ShortestWidth + 1.5;
constexpr qreal SharedWidth = HaloWidth + 1.5;
constexpr qreal DashLength = 9; // of the shortest path's dashes, and their gaps
constexpr qreal DashGap = 5;

QPen dashed(const QColor& colour, qreal width)
{
    QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({DashLength / width, DashGap / width});
    return pen;
}

} // namespace

std::vector<QString> Picture::labels() const
{
    std::vector<QString> texts;
    for (std::size_t i = 0; i < graph.edges.size(); ++i)
        texts.push_back(EdgeLabel(graph.edges[i], overlay.edge(i)));
    return texts;
}

namespace {

qreal widthOf(EdgeLook look)
{
    // Dotted lines keep their width under the dashes: a wide dot would hide them.
    switch (look) {
    case EdgeLook::Walked:
        return 3;
    case EdgeLook::Improved:
        return 2.5;
    case EdgeLook::Examined:
    case EdgeLook::Unimproved:
        return 1.5;
    case EdgeLook::Plain:
        break;
    }
    return 1;
}

bool solid(EdgeLook look)
{
    return look == EdgeLook::Walked || look == EdgeLook::Improved;
}

// The line's width where the shortest path runs along it too.
qreal widthOf(EdgeLook look, bool onPath)
{
    if (!onPath)
        return widthOf(look);
    return solid(look) ? SharedWidth : std::max(widthOf(look), ShortestWidth);
}

QPen penFor(EdgeLook look, const QColor& ink, qreal width)
{
    switch (look) {
    case EdgeLook::Walked:
        return QPen(WalkColour, width, Qt::SolidLine, Qt::FlatCap);
    case EdgeLook::Examined:
        return QPen(WalkColour, width, Qt::DotLine, Qt::FlatCap);
    case EdgeLook::Improved:
        return QPen(StepColour, width, Qt::SolidLine, Qt::FlatCap);
    case EdgeLook::Unimproved:
        return QPen(StepColour, width, Qt::DotLine, Qt::FlatCap);
    case EdgeLook::Plain:
        break;
    }
    return QPen(ink, width, Qt::SolidLine, Qt::FlatCap);
}

QPen penFor(EdgeLook look, const QColor& ink)
{
    return penFor(look, ink, widthOf(look));
}

QColor textColourFor(EdgeLook look, const QColor& ink)
{
    switch (look) {
    case EdgeLook::Walked:
    case EdgeLook::Examined:
        return WalkColour;
    case EdgeLook::Improved:
    case EdgeLook::Unimproved:
        return StepColour;
    case EdgeLook::Plain:
        break;
    }
    return ink;
}

} // namespace

std::vector<qreal> Picture::lineWidths() const
{
    std::vector<qreal> widths;
    for (std::size_t i = 0; i < graph.edges.size(); ++i) {
        // A line that carries the shortest path's dashes or a cycle's dash-dot inside it
        // is drawn wider.
        const bool shared = (i < marks.onPath.size() && marks.onPath[i]) ||
                            (i < marks.onCycle.size() && marks.onCycle[i]);
        widths.push_back(widthOf(overlay.edge(i).look, shared));
    }
    return widths;
}

LayoutRequest Picture::layoutRequest() const
{
    LayoutRequest request;
    request.graph = graph;
    for (const QString& label : labels())
        request.labelSizes.push_back(LabelSizeFor(font, label));
    request.nodeRadius = NodeRadiusFor(font) + 1;
    return request;
}

QString LayoutFailureSentence(const QList<LayoutFailure>& reasons)
{
    QStringList words;
    for (const LayoutFailure& reason : reasons)
        words << reason.text();
    return QCoreApplication::translate("Picture", "Graphviz не смог расположить граф (%1): узлы "
                                                  "по кругу, ветви проведены без него")
        .arg(words.join(QStringLiteral("; ")));
}

void Picture::setLayoutFailures(const QList<LayoutFailure>& reasons)
{
    layoutFailures = reasons;
    layoutFailure = reasons.isEmpty() ? QString() : LayoutFailureSentence(reasons);
}

void Picture::retranslate()
{
    marks.retranslate();
    overlay.retranslate();
    if (!layoutFailures.isEmpty())
        layoutFailure = LayoutFailureSentence(layoutFailures);
}

std::vector<Picture::LegendLine> Picture::legend() const
{
    std::vector<LegendLine> lines;
    if (!layoutFailure.isEmpty())
        lines.push_back({LegendLine::Sample::None, EdgeLook::Plain, layoutFailure});
    // A line sample only where a path is drawn.
    const bool found =
        std::find(marks.onPath.begin(), marks.onPath.end(), true) != marks.onPath.end();
    const LegendLine::Sample sample = found                      ? LegendLine::Sample::ShortestPath
                                      : marks.cycleNodes.empty() ? LegendLine::Sample::None
                                                                 : LegendLine::Sample::Cycle;
    lines.push_back({sample, EdgeLook::Plain, marks.sentence});
    for (const LegendEntry& entry : overlay.legend) {
        lines.push_back({entry.sample ? LegendLine::Sample::Look : LegendLine::Sample::None,
                         entry.sample.value_or(EdgeLook::Plain), entry.text});
    }
    return lines;
}

std::vector<QRectF> Picture::legendRects(const QRectF& area) const
{
    const QFontMetricsF metrics(font);
    const QRectF inner = area.adjusted(Margin, Margin, -Margin, -Margin);
    const qreal sample = metrics.height() * 2;
    std::vector<QRectF> rects;
    qreal height = 0;
    const auto lines = legend();
    for (const LegendLine& line : lines) {
        const QRectF used = metrics.boundingRect(QRectF(0, 0, inner.width() - sample, 10000),
                                                 Qt::TextWordWrap, line.text);
        rects.push_back(QRectF(inner.left() + sample, 0, inner.width() - sample, used.height()));
        height += used.height();
    }
    qreal top = inner.bottom() - height;
    for (QRectF& rect : rects) {
        rect.moveTop(top);
        top += rect.height();
    }
    return rects;
}

QRectF Picture::drawingFrame(const QRectF& area) const
{
    const QRectF inner = area.adjusted(Margin, Margin, -Margin, -Margin);
    const std::vector<QRectF> rects = legendRects(area);
    const qreal legendTop = rects.empty() ? inner.bottom() : rects.front().top();
    return QRectF(inner.topLeft(), QPointF(inner.right(), legendTop - Margin / 2));
}

std::vector<QString> Picture::notes() const
{
    std::vector<QString> texts;
    for (const NodePlace& node : layout.nodes)
        texts.push_back(overlay.node(node.number).note);
    return texts;
}

PictureGeometry Picture::geometry(const QRectF& area) const
{
    return PlacePicture(layout, labels(), lineWidths(), drawingFrame(area), font, notes());
}

QString Picture::description() const
{
    int inside = 0;
    QStringList outside;
    for (const std::int32_t node : graph.nodes) {
        if (route::IsNode(node))
            ++inside;
        else
            outside << QString::number(node);
    }
    const QString nodes = QString::number(inside);
    const QString edges = QString::number(graph.edges.size());
    QString text =
        outside.isEmpty()
            ? QCoreApplication::translate("Picture", "Узлов: %1, ветвей: %2").arg(nodes, edges)
            : QCoreApplication::translate("Picture", "Узлов: %1, ветвей: %2, узлы вне графа: %3")
                  .arg(nodes, edges, outside.join(QStringLiteral(", ")));
    text += QStringLiteral(". ");
    if (!layoutFailure.isEmpty())
        text += layoutFailure + QStringLiteral(". ");
    // A step's sentences end with their own full stop.
    if (!overlay.description.isEmpty())
        text += overlay.description +
                (overlay.description.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". "));
    return text + marks.sentence;
}

void Picture::paint(QPainter& painter, const QRectF& area) const
{
    paint(painter, area, geometry(area));
}

void Picture::paint(QPainter& painter, const QRectF& area, const PictureGeometry& geometry) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.fillRect(area, palette.base());
    const QColor ink = palette.color(QPalette::Text);
    const QColor paper = palette.color(QPalette::Base);

    // Edges: the line, its head, and over it the shortest path's dashes (on a halo of the
    // background where the walk shares the edge, so that both show, in grey too).
    for (std::size_t i = 0; i < geometry.edges.size(); ++i) {
        const EdgeShape& edge = geometry.edges[i];
        if (edge.line.size() < 2)
            continue;
        const EdgeLook look = overlay.edge(i).look;
        const bool onCycle = i < marks.onCycle.size() && marks.onCycle[i];
        const bool onPath = i < marks.onPath.size() && marks.onPath[i];
        QPen pen =
            penFor(look, ink, solid(look) ? widthOf(look, onPath || onCycle) : widthOf(look));
        if (onCycle && look == EdgeLook::Plain)
            pen = QPen(CycleColour, 2, Qt::DashDotLine, Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(edge.line);
        // A label set off its line points back to it, thin and in the line's colour.
        if (!edge.leader.isEmpty()) {
            painter.setPen(QPen(pen.color(), 1));
            painter.drawPolyline(edge.leader);
        }
        if (onPath) {
            painter.setBrush(Qt::NoBrush);
            if (look != EdgeLook::Plain) {
                painter.setPen(dashed(paper, HaloWidth));
                painter.drawPolyline(edge.line);
            }
            painter.setPen(dashed(ShortestColour, ShortestWidth));
            painter.drawPolyline(edge.line);
        }
        // A negative cycle the walk goes round too keeps its dash-dot inside the walk's
        // line, as the shortest path keeps its dashes: the legend's sample must be seen.
        if (onCycle && look != EdgeLook::Plain) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(paper, HaloWidth, Qt::DashDotLine, Qt::FlatCap));
            painter.drawPolyline(edge.line);
            painter.setPen(QPen(CycleColour, ShortestWidth, Qt::DashDotLine, Qt::FlatCap));
            painter.drawPolyline(edge.line);
        }
        // The head last: an exported picture holds each edge's lines and then its head.
        painter.setPen(Qt::NoPen);
        painter.setBrush(pen.color());
        painter.drawPolygon(edge.head());
    }

    for (const NodeShape& node : geometry.nodes) {
        const bool inside = route::IsNode(node.number);
        const NodeMark mark = overlay.node(node.number);
        const bool onCycle = std::find(marks.cycleNodes.begin(), marks.cycleNodes.end(),
                                       node.number) != marks.cycleNodes.end();
        const bool endpoint = node.number == route::StartNode || node.number == route::GoalNode;
        QPen outline(inside ? ink : OutsideColour, endpoint ? 2 : 1,
                     inside ? Qt::SolidLine : Qt::DashLine);
        // Dashed as well as red: printed in grey, a red ring would read as the thick
        // outline of node 1 or 12.
        if (onCycle)
            outline = QPen(CycleColour, 2.5, Qt::DashLine);
        painter.setPen(outline);
        painter.setBrush(mark.filled ? StoodOnFill : paper);
        painter.drawEllipse(node.centre, node.radius, node.radius);
        if (mark.ringed) {
            painter.setPen(QPen(RingColour, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(node.centre, node.radius + 3, node.radius + 3);
        }
        painter.setPen(inside ? ink : OutsideColour);
        const QRectF box(node.centre - QPointF(node.radius, node.radius),
                         QSizeF(2 * node.radius, 2 * node.radius));
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, QString::number(node.number));
    }

    // Notes beside the nodes: their labels in the search, bold so as to stand apart from
    // the weights.
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    for (const NodeShape& node : geometry.nodes) {
        if (node.note.isEmpty())
            continue;
        painter.fillRect(node.noteRect, paper);
        painter.setPen(StepColour);
        painter.drawText(node.noteRect, Qt::AlignCenter, node.note);
    }
    painter.setFont(font);

    // Labels last, over lines and borders, on the background, so that each can be read.
    for (std::size_t i = 0; i < geometry.edges.size(); ++i) {
        const EdgeShape& edge = geometry.edges[i];
        painter.fillRect(edge.labelRect, paper);
        painter.setPen(textColourFor(overlay.edge(i).look, ink));
        painter.drawText(edge.labelRect, Qt::AlignCenter, edge.label);
    }

    const QFontMetricsF metrics(font);
    const auto lines = legend();
    const std::vector<QRectF> rects = legendRects(area);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QRectF& text = rects[i];
        const qreal y = text.top() + metrics.height() / 2;
        const QLineF sample(area.left() + Margin + 2, y, text.left() - 6, y);
        switch (lines[i].sample) {
        case LegendLine::Sample::None:
            break;
        case LegendLine::Sample::Look:
            painter.setPen(penFor(lines[i].look, ink));
            painter.drawLine(sample);
            break;
        case LegendLine::Sample::ShortestPath:
            painter.setPen(dashed(ShortestColour, ShortestWidth));
            painter.drawLine(sample);
            break;
        case LegendLine::Sample::Cycle:
            painter.setPen(QPen(CycleColour, 2, Qt::DashDotLine, Qt::FlatCap));
            painter.drawLine(sample);
            break;
        }
        painter.setPen(ink);
        painter.drawText(text, Qt::TextWordWrap, lines[i].text);
    }
    painter.restore();
}

#include "picture_geometry.h"

#include "label_placement.h"
#include "label_rules.h"

#include <QFontMetricsF>
#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// A small graph is drawn larger than laid out, up to this much; its text stays the same.
constexpr qreal MaxScale = 1.6;
constexpr qreal MinLine = 10;    // of every edge's line, outside the circles
constexpr qreal UsedShare = 0.6; // of the frame's width or height
constexpr int SamplesPerEdge = 48;

// Not std::hypot: its care for overflow costs most of the time spent placing labels, and
// a picture's distances are nowhere near overflowing.
qreal distance(QPointF a, QPointF b)
{
    const qreal dx = a.x() - b.x();
    const qreal dy = a.y() - b.y();
    return std::sqrt(dx * dx + dy * dy);
}

// `count` + 1 points spaced evenly along the path's length, its ends included. Each curve
// is measured once, as a fine polyline: asking the path for each point measures the whole
// path again every time, most of the time a large picture's placing took.
QPolygonF evenSamples(const QPainterPath& path, int count)
{
    constexpr int PiecesPerCurve = 24;
    QPolygonF fine;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isCurveTo() && i + 2 < path.elementCount() && !fine.isEmpty()) {
            const QPointF p0 = fine.back();
            const QPointF p1 = path.elementAt(i);
            const QPointF p2 = path.elementAt(i + 1);
            const QPointF p3 = path.elementAt(i + 2);
            for (int k = 1; k <= PiecesPerCurve; ++k) {
                const qreal t = qreal(k) / PiecesPerCurve;
                const qreal u = 1 - t;
                fine << u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
            }
            i += 2;
        } else {
            fine << QPointF(element);
        }
    }
    std::vector<qreal> along(fine.size(), 0);
    for (int i = 1; i < fine.size(); ++i)
        along[i] = along[i - 1] + distance(fine[i - 1], fine[i]);
    QPolygonF samples;
    int piece = 1;
    for (int s = 0; s <= count; ++s) {
        const qreal wanted = along.back() * s / count;
        while (piece < fine.size() - 1 && along[piece] < wanted)
            ++piece;
        if (fine.size() < 2) {
            samples << fine.front();
            continue;
        }
        const qreal span = along[piece] - along[piece - 1];
        const qreal t = span > 0 ? std::clamp((wanted - along[piece - 1]) / span, 0.0, 1.0) : 1;
        samples << fine[piece - 1] + (fine[piece] - fine[piece - 1]) * t;
    }
    return samples;
}

// Where the segment from `inside` to `outside` crosses the circle.
QPointF crossing(QPointF inside, QPointF outside, QPointF centre, qreal radius)
{
    qreal low = 0;
    qreal high = 1;
    for (int i = 0; i < 30; ++i) {
        const qreal middle = (low + high) / 2;
        if (distance(inside + (outside - inside) * middle, centre) < radius)
            low = middle;
        else
            high = middle;
    }
    return inside + (outside - inside) * high;
}

qreal length(const QPolygonF& line)
{
    qreal total = 0;
    for (int i = 1; i < line.size(); ++i)
        total += distance(line[i - 1], line[i]);
    return total;
}

// The line cut `cut` pixels short of its end.
QPolygonF shortened(const QPolygonF& line, qreal cut)
{
    QPolygonF result = line;
    while (result.size() >= 2 && cut > 0) {
        const QPointF end = result.back();
        const QPointF before = result[result.size() - 2];
        const qreal last = distance(before, end);
        if (last > cut) {
            result.back() = end + (before - end) * (cut / last);
            return result;
        }
        cut -= last;
        result.removeLast();
    }
    return result;
}

// The line with the points that bend it less than `tolerance` left out (Douglas and
// Peucker): a straight edge sampled along its spline becomes one segment, which keeps the
// label rules' many distance checks cheap.
QPolygonF simplified(const QPolygonF& line, qreal tolerance)
{
    if (line.size() <= 2)
        return line;
    std::vector<bool> keep(line.size(), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<int, int>> spans{{0, int(line.size()) - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const QPointF a = line[first];
        const QPointF ab = line[last] - a;
        const qreal span = std::sqrt(QPointF::dotProduct(ab, ab));
        qreal farthest = 0;
        int at = -1;
        for (int i = first + 1; i < last; ++i) {
            const QPointF ap = line[i] - a;
            const qreal off = span > 0 ? std::abs(ab.x() * ap.y() - ab.y() * ap.x()) / span
                                       : std::sqrt(QPointF::dotProduct(ap, ap));
            if (off > farthest) {
                farthest = off;
                at = i;
            }
        }
        if (at >= 0 && farthest > tolerance) {
            keep[at] = true;
            spans.push_back({first, at});
            spans.push_back({at, last});
        }
    }
    QPolygonF result;
    for (int i = 0; i < line.size(); ++i) {
        if (keep[i])
            result << line[i];
    }
    return result;
}

bool rectMeetsCircle(const QRectF& rect, QPointF centre, qreal radius)
{
    const QPointF nearest(std::clamp(centre.x(), rect.left(), rect.right()),
                          std::clamp(centre.y(), rect.top(), rect.bottom()));
    return distance(nearest, centre) < radius - 0.5;
}

bool rectsMeet(const QRectF& a, const QRectF& b)
{
    return a.adjusted(0.5, 0.5, -0.5, -0.5).intersects(b.adjusted(0.5, 0.5, -0.5, -0.5));
}

bool segmentsCross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const auto side = [](QPointF p, QPointF q, QPointF r) {
        return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// How many edge lines pass through `rect`: a note over a line is harder to read.
int linesThrough(const PictureGeometry& geometry, const QRectF& rect)
{
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(),
                               rect.bottomLeft()};
    int count = 0;
    for (const EdgeShape& edge : geometry.edges) {
        if (edge.line.isEmpty() ||
            !(edge.line.boundingRect() | QRectF(edge.tip, QSizeF(0, 0))).intersects(rect))
            continue;
        QPolygonF line = edge.line;
        line << edge.tip;
        bool through = false;
        for (int i = 1; i < line.size() && !through; ++i) {
            through = rect.contains(line[i]);
            for (int side = 0; side < 4 && !through; ++side)
                through =
                    segmentsCross(line[i - 1], line[i], corners[side], corners[(side + 1) % 4]);
        }
        count += through;
    }
    return count;
}

// Each node's note beside its circle, on the side where it meets nothing else, else where
// it crosses fewest lines.
void placeNotes(PictureGeometry& geometry, const QFont& font)
{
    QFont bold = font; // as they are drawn
    bold.setBold(true);
    for (std::size_t i = 0; i < geometry.nodes.size(); ++i) {
        NodeShape& node = geometry.nodes[i];
        if (node.note.isEmpty())
            continue;
        const QSizeF size = LabelSizeFor(bold, node.note);
        int best = 1 << 30;
        for (int direction = 0; direction < 8; ++direction) {
            // Upper right first, going round: where a reader looks for a node's label.
            const qreal angle = -M_PI / 4 + direction * M_PI / 4;
            const QPointF towards(std::cos(angle), -std::sin(angle));
            const qreal reach = node.radius + 2 +
                                0.5 * (std::abs(towards.x()) * size.width() +
                                       std::abs(towards.y()) * size.height());
            QRectF rect(QPointF(), size);
            rect.moveCenter(node.centre + towards * reach);
            int faults = geometry.frame.contains(rect) ? 0 : 1000;
            for (const NodeShape& other : geometry.nodes) {
                if (rectMeetsCircle(rect, other.centre, other.radius))
                    faults += 100;
                if (!other.noteRect.isNull() && rectsMeet(rect, other.noteRect))
                    faults += 100;
            }
            for (const EdgeShape& edge : geometry.edges) {
                if (rectsMeet(rect, edge.labelRect))
                    faults += 100;
            }
            faults += linesThrough(geometry, rect);
            if (faults < best) {
                best = faults;
                node.noteRect = rect;
            }
        }
    }
}

} // namespace

QPolygonF EdgeShape::head() const
{
    const QPointF base = line.isEmpty() ? tip : line.back();
    const qreal along = distance(base, tip);
    if (along < 0.01)
        return {};
    const QPointF across = QPointF(-(tip - base).y(), (tip - base).x()) / along * headHalfWidth;
    return QPolygonF({tip, base + across, base - across});
}

qreal EdgeShape::lineLength() const
{
    return length(line);
}

const NodeShape* PictureGeometry::node(std::int32_t number) const
{
    for (const NodeShape& shape : nodes) {
        if (shape.number == number)
            return &shape;
    }
    return nullptr;
}

qreal NodeRadiusFor(const QFont& font)
{
    // Room for a two-digit number with a little air around it.
    const QFontMetricsF metrics(font);
    return std::max(metrics.height() * 0.8,
                    metrics.horizontalAdvance(QStringLiteral("12")) * 0.5 + 3);
}

QSizeF LabelSizeFor(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    return QSizeF(metrics.horizontalAdvance(text) + 4, metrics.height());
}

namespace {

// Everything but the labels and the notes, which take their places around the rest.
PictureGeometry placeShapes(const GraphLayout& layout, const std::vector<QString>& labels,
                            const std::vector<qreal>& lineWidths, const QRectF& frame,
                            const QFont& font, const std::vector<QString>& notes)
{
    PictureGeometry geometry;
    geometry.frame = frame;
    const qreal readable = NodeRadiusFor(font);

    // Labels and circles are drawn at the window's font whatever the scale, so the
    // layout's bounds are grown by what stands out of them at scale 1.
    const QRectF bounds = layout.bounds;
    qreal widestLabel = 0;
    for (const QString& label : labels)
        widestLabel = std::max(widestLabel, LabelSizeFor(font, label).width());
    const auto fit = [&](qreal pad) {
        const QRectF room = frame.adjusted(pad, pad, -pad, -pad);
        qreal fitted = MaxScale;
        if (bounds.width() > 0)
            fitted = std::min(fitted, room.width() / bounds.width());
        if (bounds.height() > 0)
            fitted = std::min(fitted, room.height() / bounds.height());
        return std::max<qreal>(fitted, 0.05);
    };
    // Below scale 1 the circles and labels, which keep their size, stand out of the
    // scaled bounds: the room left for them grows as the scale shrinks.
    qreal scale = fit(2);
    if (scale < 1)
        scale = fit(2 + (1 - scale) * std::max(readable, widestLabel / 2));
    geometry.scale = scale;
    const QPointF offset = frame.center() - bounds.center() * scale;
    const auto map = [&](QPointF p) { return p * scale + offset; };

    // Circles grow a little with a small graph, never below what holds their number.
    const qreal radius = std::max(readable, readable * std::min(scale, 1.25));
    for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
        NodeShape node{layout.nodes[i].number, map(layout.nodes[i].centre), radius, {}, {}};
        if (i < notes.size())
            node.note = notes[i];
        geometry.nodes.push_back(node);
    }

    const QTransform transform =
        QTransform::fromTranslate(offset.x(), offset.y()).scale(scale, scale);
    for (std::size_t i = 0; i < layout.edges.size(); ++i) {
        EdgeShape edge;
        edge.lineWidth = i < lineWidths.size() ? lineWidths[i] : 1;
        edge.headHalfWidth = std::max<qreal>(3.5, edge.lineWidth * 1.6);
        edge.label = i < labels.size() ? labels[i] : QString();
        const QSizeF labelSize = LabelSizeFor(font, edge.label);
        edge.labelRect = QRectF(QPointF(), labelSize);
        edge.labelRect.moveCenter(map(layout.edges[i].labelCentre));

        const QPainterPath path = transform.map(layout.edges[i].line);
        if (path.isEmpty()) {
            geometry.edges.push_back(edge);
            continue;
        }
        // The ends of the line as laid out lie on circles of the layout's size: going on
        // to the centres lets the line be cut at the circles as drawn, whatever their size.
        const NodeShape* from = nullptr;
        const NodeShape* to = nullptr;
        const QPolygonF samples = evenSamples(path, SamplesPerEdge);
        const QPointF first = samples.front();
        const QPointF last = samples.back();
        for (const NodeShape& node : geometry.nodes) {
            if (!from || distance(node.centre, first) < distance(from->centre, first))
                from = &node;
            if (!to || distance(node.centre, last) < distance(to->centre, last))
                to = &node;
        }
        QPolygonF points;
        points << from->centre;
        points << samples;
        points << to->centre;

        int out = 1;
        while (out < points.size() && distance(points[out], from->centre) <= from->radius)
            ++out;
        int in = points.size() - 2;
        while (in >= 0 && distance(points[in], to->centre) <= to->radius)
            --in;
        if (out >= points.size() || in < 0 || in < out) {
            geometry.edges.push_back(edge); // no line shows outside the circles
            continue;
        }
        edge.from = from->number;
        edge.to = to->number;
        QPolygonF visible;
        visible << crossing(points[out - 1], points[out], from->centre, from->radius);
        for (int s = out; s <= in; ++s)
            visible << points[s];
        edge.tip = crossing(points[in + 1], points[in], to->centre, to->radius);
        visible << edge.tip;
        // The line ends at the head's base, so that a bold line never hides the head.
        const qreal headLength = std::max<qreal>(7, edge.lineWidth * 2.6);
        edge.line = simplified(shortened(visible, headLength), 0.2);
        geometry.edges.push_back(edge);
    }

    return geometry;
}

void finishPlacing(PictureGeometry& geometry, const QFont& font)
{
    PlaceLabels(geometry, font);
    placeNotes(geometry, font);

    QRectF used;
    for (const NodeShape& node : geometry.nodes)
        used |= QRectF(node.centre - QPointF(node.radius, node.radius),
                       QSizeF(2 * node.radius, 2 * node.radius));
    for (const NodeShape& node : geometry.nodes)
        used |= node.noteRect;
    for (const EdgeShape& edge : geometry.edges) {
        used |= edge.labelRect;
        if (!edge.line.isEmpty())
            used |= edge.line.boundingRect() | QRectF(edge.tip, QSizeF(0.1, 0.1));
    }
    geometry.used = used;
}

// The faults of the lines and circles alone, which no place of a label mends.
void shapeFaults(const PictureGeometry& geometry, const QFont& font, QStringList& faults)
{
    const qreal fontHeight = QFontMetricsF(font).height();
    const auto& nodes = geometry.nodes;
    for (std::size_t i = 0; i < geometry.edges.size(); ++i) {
        const EdgeShape& edge = geometry.edges[i];
        const QString name = QStringLiteral("edge %1").arg(i);
        if (edge.line.size() < 2 || edge.lineLength() < MinLine)
            faults << name + QStringLiteral(": line shorter than %1 px").arg(MinLine);
        if (2 * edge.headHalfWidth <= edge.lineWidth)
            faults << name + QStringLiteral(": head no wider than its line");
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            if (distance(nodes[i].centre, nodes[j].centre) <
                nodes[i].radius + nodes[j].radius + fontHeight)
                faults << QStringLiteral("nodes %1 and %2 closer than a font height")
                              .arg(nodes[i].number)
                              .arg(nodes[j].number);
        }
    }
}

} // namespace

PictureGeometry PlacePicture(const GraphLayout& layout, const std::vector<QString>& labels,
                             const std::vector<qreal>& lineWidths, const QRectF& frame,
                             const QFont& font, const std::vector<QString>& notes)
{
    PictureGeometry geometry = placeShapes(layout, labels, lineWidths, frame, font, notes);
    finishPlacing(geometry, font);
    return geometry;
}

QStringList ReadabilityFaults(const PictureGeometry& geometry, const QFont& font)
{
    QStringList faults;
    shapeFaults(geometry, font, faults);
    const auto& edges = geometry.edges;
    const auto& nodes = geometry.nodes;
    const LabelRules rules(font);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const EdgeShape& edge = edges[i];
        const QString name = QStringLiteral("edge %1").arg(i);
        QStringList labelFaults;
        LabelFaults(geometry, i, edge.labelRect, rules, {}, 1000, &labelFaults);
        for (const QString& fault : labelFaults)
            faults << name + QStringLiteral(": ") + fault;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const QRectF& note = nodes[i].noteRect;
        if (!note.isNull()) {
            const QString name = QStringLiteral("note of node %1").arg(nodes[i].number);
            for (const NodeShape& other : nodes) {
                if (rectMeetsCircle(note, other.centre, other.radius))
                    faults << name + QStringLiteral(": on node %1").arg(other.number);
                if (&other != &nodes[i] && !other.noteRect.isNull() &&
                    rectsMeet(note, other.noteRect))
                    faults << name + QStringLiteral(": on the note of node %1").arg(other.number);
            }
            for (const EdgeShape& edge : edges) {
                if (rectsMeet(note, edge.labelRect))
                    faults << name + QStringLiteral(": on an edge's label");
            }
        }
    }
    const QRectF& frame = geometry.frame;
    if (geometry.used.width() < UsedShare * frame.width() &&
        geometry.used.height() < UsedShare * frame.height())
        faults << QStringLiteral("drawing uses under 60 % of the frame");
    if (!frame.adjusted(-1, -1, 1, 1).contains(geometry.used))
        faults << QStringLiteral("drawing leaves the frame");
    return faults;
}

int WalkDirectionRank(const PictureGeometry& geometry)
{
    const NodeShape* start = geometry.node(route::StartNode);
    const NodeShape* goal = geometry.node(route::GoalNode);
    if (!start || !goal)
        return 2;
    // Mostly left to right, or mostly top to bottom: within 45 degrees of either. A goal
    // just right of node 1 but far above it still reads backwards.
    const QPointF step = goal->centre - start->centre;
    if (step.x() > 0 && step.x() >= std::abs(step.y()))
        return 2;
    if (step.y() > 0 && step.y() >= std::abs(step.x()))
        return 1;
    return 0;
}

bool ReadsAsTheWalkGoes(const PictureGeometry& geometry)
{
    return WalkDirectionRank(geometry) > 0;
}

std::size_t ChooseLayout(const std::vector<GraphLayout>& layouts,
                         const std::vector<QString>& labels, const std::vector<qreal>& lineWidths,
                         const QRectF& frame, const QFont& font, PictureGeometry* placed)
{
    std::size_t best = 0;
    qsizetype bestFaults = 0;
    int bestDirection = 0;
    qreal bestScale = 0;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        PictureGeometry geometry = placeShapes(layouts[i], labels, lineWidths, frame, font, {});
        const int direction = WalkDirectionRank(geometry);
        // Placing the labels is most of the work: a layout whose lines and circles alone
        // already lose to the best so far is passed over without it.
        if (i > 0) {
            QStringList lost;
            shapeFaults(geometry, font, lost);
            const qsizetype least = lost.size();
            if (least > bestFaults ||
                (least == bestFaults &&
                 (direction < bestDirection ||
                  (direction == bestDirection && geometry.scale <= bestScale * 1.05))))
                continue;
        }
        finishPlacing(geometry, font);
        const qsizetype faults = ReadabilityFaults(geometry, font).size();
        // Readable first; then one that reads the way the walk goes, left to right before
        // top to bottom, over a larger one that a student must read backwards; then the
        // largest. Earlier arrangements win ties.
        const bool better = faults != bestFaults         ? faults < bestFaults
                            : direction != bestDirection ? direction > bestDirection
                                                         : geometry.scale > bestScale * 1.05;
        if (i == 0 || better) {
            best = i;
            bestFaults = faults;
            bestDirection = direction;
            bestScale = geometry.scale;
            if (placed)
                *placed = geometry;
        }
    }
    return best;
}

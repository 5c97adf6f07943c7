#include "graph_layout.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

QByteArray GraphvizNodeName(std::int32_t number)
{
    // A prefix keeps numbers such as -1 or 100 (nodes outside the graph) plain names.
    return "n" + QByteArray::number(number);
}

namespace {

constexpr double PointsPerInch = 72.0;

QByteArray nodeName(std::int32_t number)
{
    return GraphvizNodeName(number);
}

QByteArray inches(double points)
{
    return QByteArray::number(points / PointsPerInch, 'f', 4);
}

// A label of exactly the size the picture draws it: an empty table of fixed size, so that
// the layout makes room for our text at our font without knowing either.
QByteArray labelOfSize(const QSizeF& size)
{
    return "<<TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\" FIXEDSIZE=\"TRUE\" WIDTH=\"" +
           QByteArray::number(std::ceil(size.width())) + "\" HEIGHT=\"" +
           QByteArray::number(std::ceil(size.height())) + "\"><TR><TD></TD></TR></TABLE>>";
}

} // namespace

bool LayoutRequest::operator==(const LayoutRequest& other) const
{
    const auto sameEdge = [](const route::GraphEdge& a, const route::GraphEdge& b) {
        return a.slot == b.slot && a.source == b.source && a.target == b.target &&
               a.weight == b.weight;
    };
    return graph.nodes == other.graph.nodes &&
           std::equal(graph.edges.begin(), graph.edges.end(), other.graph.edges.begin(),
                      other.graph.edges.end(), sameEdge) &&
           labelSizes == other.labelSizes && nodeRadius == other.nodeRadius && kept == other.kept &&
           keptBounds == other.keptBounds;
}

const char* EngineFor(Arrangement arrangement)
{
    switch (arrangement) {
    case Arrangement::Circle:
        return "circo";
    case Arrangement::Spring:
        return "neato";
    default:
        return "dot";
    }
}

namespace {

// Laid out without room for the labels: tighter, the picture placing them along the lines.
bool compact(Arrangement arrangement)
{
    return arrangement == Arrangement::CompactLeftToRight ||
           arrangement == Arrangement::CompactTopToBottom || arrangement == Arrangement::Circle ||
           arrangement == Arrangement::Spring;
}

} // namespace

QString LayoutFailure::text() const
{
    switch (kind) {
    case Kind::Cancelled:
        return QCoreApplication::translate("LayoutFailure", "отменено");
    case Kind::TimedOut:
        return QCoreApplication::translate("LayoutFailure", "dot не ответил за %1 с").arg(value);
    case Kind::AnswerTooLong:
        return QCoreApplication::translate("LayoutFailure", "dot дал слишком длинный ответ");
    case Kind::FailedToStart:
        return QCoreApplication::translate("LayoutFailure", "dot не запустился");
    case Kind::Crashed:
        return QCoreApplication::translate("LayoutFailure", "dot завершился аварийно");
    case Kind::ExitCode:
        return QCoreApplication::translate("LayoutFailure", "dot завершился с кодом %1").arg(value);
    case Kind::Unreadable:
        break;
    case Kind::NotFound:
        return QCoreApplication::translate("LayoutFailure", "программа dot не найдена");
    }
    return QCoreApplication::translate("LayoutFailure", "dot дал непонятный ответ");
}

QString ArrangementName(Arrangement arrangement)
{
    switch (arrangement) {
    case Arrangement::CompactLeftToRight:
        return QStringLiteral("dot LR, labels along the lines");
    case Arrangement::CompactTopToBottom:
        return QStringLiteral("dot TB, labels along the lines");
    case Arrangement::LeftToRight:
        return QStringLiteral("dot LR");
    case Arrangement::TopToBottom:
        return QStringLiteral("dot TB");
    case Arrangement::Circle:
        return QStringLiteral("circo");
    case Arrangement::Spring:
        return QStringLiteral("neato");
    }
    return {};
}

QByteArray DotSource(const LayoutRequest& request, Arrangement arrangement)
{
    QByteArray dot = "digraph g {\nlayout=" + QByteArray(EngineFor(arrangement)) + ";\n";
    switch (arrangement) {
    case Arrangement::LeftToRight:
        dot += "rankdir=LR;\nnodesep=0.2;\nranksep=0.3;\n";
        break;
    case Arrangement::TopToBottom:
        dot += "rankdir=TB;\nnodesep=0.25;\nranksep=0.25;\n";
        break;
    case Arrangement::CompactLeftToRight:
        dot += "rankdir=LR;\nnodesep=0.3;\nranksep=0.45;\n";
        break;
    case Arrangement::CompactTopToBottom:
        dot += "rankdir=TB;\nnodesep=0.35;\nranksep=0.4;\n";
        break;
    case Arrangement::Circle:
        // All nodes on one circle: a long chain folds round instead of running off the frame.
        dot += "oneblock=true;\nmindist=0.6;\n";
        break;
    case Arrangement::Spring:
        dot += "overlap=false;\nsep=\"+12\";\nsplines=true;\nlen=0.9;\n";
        break;
    }
    dot += "node [shape=circle fixedsize=true label=\"\" width=" + inches(2 * request.nodeRadius) +
           "];\nedge [arrowsize=0.6];\n";
    const auto& nodes = request.graph.nodes;
    for (const std::int32_t number : nodes)
        dot += nodeName(number) + ";\n";
    if (arrangement != Arrangement::Circle && arrangement != Arrangement::Spring) {
        // The start first, the goal last, as the walk goes.
        dot += "{rank=source; " + nodeName(route::StartNode) + ";}\n";
        dot += "{rank=sink; " + nodeName(route::GoalNode) + ";}\n";
    }
    const auto& edges = request.graph.edges;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // An id of its own per line keeps two lines between the same nodes two edges.
        dot += nodeName(edges[i].source) + " -> " + nodeName(edges[i].target) + " [id=e" +
               QByteArray::number(static_cast<qulonglong>(i));
        if (!compact(arrangement))
            dot += " label=" + labelOfSize(request.labelSizes.at(i));
        dot += "];\n";
    }
    dot += "}\n";
    return dot;
}

namespace {

std::vector<double> numbers(const QString& text)
{
    std::vector<double> values;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const double value = part.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            throw std::runtime_error("not a number in Graphviz's answer");
        values.push_back(value);
    }
    return values;
}

QPointF point(const QString& text, double top)
{
    const std::vector<double> xy = numbers(text);
    if (xy.size() != 2)
        throw std::runtime_error("not a point in Graphviz's answer");
    // Graphviz counts y upwards from the bottom; the picture downwards from the top.
    return QPointF(xy[0], top - xy[1]);
}

// "e,x,y p0 p1 p2 p3 ...": a B-spline's control points, an end point with the arrow's tip.
QPainterPath spline(const QString& pos, double top)
{
    QPainterPath path;
    std::vector<QPointF> controls;
    std::optional<QPointF> start;
    std::optional<QPointF> end;
    for (const QString& part : pos.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (part.startsWith(QLatin1String("e,")))
            end = point(part.mid(2), top);
        else if (part.startsWith(QLatin1String("s,")))
            start = point(part.mid(2), top);
        else
            controls.push_back(point(part, top));
    }
    if (controls.size() < 4 || (controls.size() - 1) % 3 != 0)
        return path;
    path.moveTo(start.value_or(controls[0]));
    if (start)
        path.lineTo(controls[0]);
    for (std::size_t i = 1; i + 2 < controls.size(); i += 3)
        path.cubicTo(controls[i], controls[i + 1], controls[i + 2]);
    if (end)
        path.lineTo(*end);
    return path;
}

} // namespace

GraphLayout ReadDotJson(const QByteArray& json, const LayoutRequest& request)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw std::runtime_error("Graphviz's answer is no JSON object");
    const QJsonObject root = document.object();
    const std::vector<double> box = numbers(root.value(QLatin1String("bb")).toString());
    if (box.size() != 4)
        throw std::runtime_error("Graphviz's answer has no bounding box");
    const double top = box[3];

    GraphLayout layout;
    layout.bounds = QRectF(QPointF(box[0], top - box[3]), QPointF(box[2], top - box[1]));
    std::map<QString, NodePlace> placed;
    for (const QJsonValue value : root.value(QLatin1String("objects")).toArray()) {
        const QJsonObject object = value.toObject();
        const QString pos = object.value(QLatin1String("pos")).toString();
        if (pos.isEmpty())
            continue; // a subgraph
        const double width = object.value(QLatin1String("width")).toString().toDouble();
        placed[object.value(QLatin1String("name")).toString()] = {0, point(pos, top),
                                                                  width * PointsPerInch / 2};
    }
    for (const std::int32_t number : request.graph.nodes) {
        const auto found = placed.find(QString::fromLatin1(nodeName(number)));
        if (found == placed.end())
            throw std::runtime_error("Graphviz's answer misses a node");
        NodePlace node = found->second;
        node.number = number;
        layout.nodes.push_back(node);
    }

    layout.edges.resize(request.graph.edges.size());
    std::vector<bool> given(layout.edges.size(), false);
    for (const QJsonValue value : root.value(QLatin1String("edges")).toArray()) {
        const QJsonObject object = value.toObject();
        const QString id = object.value(QLatin1String("id")).toString();
        bool ok = false;
        const std::size_t index = id.mid(1).toULongLong(&ok);
        if (!id.startsWith(QLatin1Char('e')) || !ok || index >= layout.edges.size())
            continue;
        EdgePlace& place = layout.edges[index];
        place.line = spline(object.value(QLatin1String("pos")).toString(), top);
        if (place.line.isEmpty())
            continue;
        // Without a label of its own the picture places the weight along the line.
        const QString label = object.value(QLatin1String("lp")).toString();
        place.labelCentre = label.isEmpty() ? place.line.pointAtPercent(0.5) : point(label, top);
        given[index] = true;
    }
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (!given[i])
            layout.edges[i] = PlaceEdgeByHand(layout, request, i);
    }
    return layout;
}

namespace {

const NodePlace* findNode(const GraphLayout& layout, std::int32_t number)
{
    for (const NodePlace& node : layout.nodes) {
        if (node.number == number)
            return &node;
    }
    return nullptr;
}

QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

} // namespace

EdgePlace PlaceEdgeByHand(const GraphLayout& layout, const LayoutRequest& request,
                          std::size_t index)
{
    const auto& edges = request.graph.edges;
    const route::GraphEdge& edge = edges[index];
    const NodePlace* from = findNode(layout, edge.source);
    const NodePlace* to = findNode(layout, edge.target);
    EdgePlace place;
    if (!from || !to)
        return place;
    const QSizeF label = request.labelSizes.at(index);

    // Lines joining the same two nodes (either way) bend apart, each to its own side.
    int siblings = 0;
    int rank = 0;
    for (std::size_t j = 0; j < edges.size(); ++j) {
        const bool same = (edges[j].source == edge.source && edges[j].target == edge.target) ||
                          (edges[j].source == edge.target && edges[j].target == edge.source);
        if (!same)
            continue;
        if (j < index)
            ++rank;
        ++siblings;
    }

    if (edge.source == edge.target) {
        // A loop standing out of the node, away from the middle of the drawing; loops on
        // the same node take turns round it.
        const QPointF out = unit(from->centre - layout.bounds.center());
        const double turn = rank * 0.9;
        const QPointF dir(out.x() * std::cos(turn) - out.y() * std::sin(turn),
                          out.x() * std::sin(turn) + out.y() * std::cos(turn));
        const QPointF side(-dir.y(), dir.x());
        const double r = from->radius;
        const QPointF a = from->centre + (dir * 0.8 + side * 0.6) * r;
        const QPointF b = from->centre + (dir * 0.8 - side * 0.6) * r;
        place.line.moveTo(a);
        place.line.cubicTo(a + (dir * 2.6 + side * 1.4) * r, b + (dir * 2.6 - side * 1.4) * r, b);
        place.labelCentre =
            from->centre + dir * (3.1 * r + 0.5 * std::max(label.width(), label.height()));
        return place;
    }

    const QPointF along = unit(to->centre - from->centre);
    // The side is taken from the lower node number to the higher one, so that opposite
    // lines between a pair bend to opposite sides.
    const QPointF pairAlong = edge.source < edge.target ? along : -along;
    const QPointF normal(-pairAlong.y(), pairAlong.x());
    const double bend = siblings > 1 ? (rank - (siblings - 1) / 2.0) * 2 * label.height() : 0.0;
    const QPointF start = from->centre + along * from->radius;
    const QPointF end = to->centre - along * to->radius;
    const QPointF middle = (start + end) / 2 + normal * bend;
    place.line.moveTo(start);
    place.line.quadTo(2 * middle - (start + end) / 2, end);
    // Beside the line's middle, on the side it bends to (or the normal side when straight).
    const double aside = 0.5 * std::abs(normal.x() * label.width()) +
                         0.5 * std::abs(normal.y() * label.height()) + 2;
    place.labelCentre = middle + normal * (bend < 0 ? -aside : aside);
    return place;
}

GraphLayout PlaceWithoutGraphviz(const LayoutRequest& request)
{
    GraphLayout layout;
    layout.arrangement = QStringLiteral("circle by hand");
    const auto& numbers = request.graph.nodes;
    const double r = request.nodeRadius;
    double widest = 0;
    for (const QSizeF& size : request.labelSizes)
        widest = std::max(widest, size.width());
    const std::size_t count = numbers.size();
    if (count <= 2) {
        // The start and the goal alone: a row, start on the left. Before anything is typed,
        // as far apart as a walk of three edges between them needs, since the nodes typed
        // next are put between them in this view.
        const double apart = request.graph.edges.empty() ? 24 * r : 8 * r;
        for (std::size_t i = 0; i < count; ++i)
            layout.nodes.push_back({numbers[i], QPointF(r + i * apart, r), r});
    } else {
        // Spaced so that neighbours on the circle stay a label's width apart.
        const double gap = 2 * r + std::max(3 * r, widest + 2 * r);
        const double radius = std::max(4 * r, gap * count / (2 * M_PI));
        for (std::size_t i = 0; i < count; ++i) {
            // Node 1 on the left, going round clockwise.
            const double angle = M_PI + 2 * M_PI * i / count;
            layout.nodes.push_back(
                {numbers[i], QPointF(radius * std::cos(angle), -radius * std::sin(angle)), r});
        }
    }
    QRectF bounds;
    for (const NodePlace& node : layout.nodes)
        bounds |= QRectF(node.centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
    // Room round the row for the nodes typed next, and for the weights and loops beside
    // the start and the goal.
    if (count <= 2 && request.graph.edges.empty())
        bounds.adjust(-3 * r, -6 * r, 3 * r, 6 * r);
    layout.bounds = bounds;
    for (std::size_t i = 0; i < request.graph.edges.size(); ++i) {
        layout.edges.push_back(PlaceEdgeByHand(layout, request, i));
        const EdgePlace& place = layout.edges.back();
        const QSizeF label = request.labelSizes.at(i);
        layout.bounds |= place.line.boundingRect();
        layout.bounds |=
            QRectF(place.labelCentre - QPointF(label.width(), label.height()) / 2, label);
    }
    return layout;
}

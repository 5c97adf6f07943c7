// Each weight read as its own edge's, measured on the exported SVG as a reader sees it
// rather than on the geometry that placed it: its text nearer its own edge's painted
// lines (leader and head included) than any other edge's, a character's width from every
// other weight and from the circles of nodes its edge does not join.
#include "picture/picture_export.h"
#include "picture_corpus.h"
#include "route/core/graph.h"
#include "route/variants/variant_generator.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

std::vector<std::string> linesOf(const QString& text)
{
    std::vector<std::string> lines;
    for (const QString& line : text.split(u'\n'))
        lines.push_back(line.toStdString());
    return lines;
}

struct Stroke
{
    QPolygonF points;
    qreal width; // 0 for a filled shape, measured to its outline
};

struct Text
{
    QString text;
    QRectF box; // the advance and the font's height from the baseline
};

struct Circle
{
    QPointF centre;
    qreal radius;
    int number = 0; // the text written in it
};

// What the SVG paints, in its order: each edge's strokes up to and including its filled
// head, then the circles each with its number, the nodes' notes in bold, then the weights
// and the legend.
struct Painted
{
    std::vector<std::vector<Stroke>> edges;
    std::vector<Circle> circles;
    std::vector<Text> texts; // after the circles' numbers
    qreal charWidth = 0;
};

QPolygonF pointsOf(const QString& list)
{
    QPolygonF points;
    const QStringList numbers = list.split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < numbers.size(); i += 2)
        points << QPointF(numbers[i].toDouble(), numbers[i + 1].toDouble());
    return points;
}

// An SVG path's absolute M, L and C commands as points, each curve cut into short lines.
QPolygonF flattenPath(const QString& data)
{
    QPolygonF points;
    static const QRegularExpression command("([MLCZ])([^MLCZ]*)");
    for (auto match = command.globalMatch(data); match.hasNext();) {
        const auto part = match.next();
        const QPolygonF given = pointsOf(part.captured(2));
        const QChar kind = part.captured(1).at(0);
        if (kind == u'C') {
            for (int i = 0; i + 2 < given.size(); i += 3) {
                const QPointF start = points.isEmpty() ? given[i] : points.back();
                for (int s = 1; s <= 16; ++s) {
                    const qreal t = s / 16.0;
                    const qreal u = 1 - t;
                    points << start * (u * u * u) + given[i] * (3 * u * u * t) +
                                  given[i + 1] * (3 * u * t * t) + given[i + 2] * (t * t * t);
                }
            }
        } else if (kind == u'Z') {
            if (!points.isEmpty())
                points << points.front();
        } else {
            points << given;
        }
    }
    return points;
}

Painted readSvg(const QByteArray& svg)
{
    Painted painted;
    QXmlStreamReader xml(svg);
    std::vector<QXmlStreamAttributes> groups;
    std::vector<Stroke> current;
    QFont font;
    const auto inherited = [&](const QXmlStreamAttributes& own, const QString& name) {
        if (own.hasAttribute(name))
            return own.value(name).toString();
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
            if (group->hasAttribute(name))
                return group->value(name).toString();
        }
        return QString();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"g")
            groups.pop_back();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView name = xml.name();
        const bool beforeNodes = painted.circles.empty();
        if (name == u"g") {
            groups.push_back(attributes);
        } else if ((name == u"polyline" || name == u"path") && beforeNodes) {
            const QPolygonF points = name == u"polyline"
                                         ? pointsOf(attributes.value("points").toString())
                                         : flattenPath(attributes.value("d").toString());
            const bool stroked = inherited(attributes, "stroke") != u"none";
            current.push_back(
                {points, stroked ? inherited(attributes, "stroke-width").toDouble() : 0.0});
            // A filled shape before the circles is an edge's head, its last part.
            if (!stroked) {
                painted.edges.push_back(current);
                current.clear();
            }
        } else if (name == u"circle") {
            const QPointF centre(attributes.value("cx").toDouble(),
                                 attributes.value("cy").toDouble());
            const qreal radius = attributes.value("r").toDouble();
            // A ring round the node just drawn marks it; the node is the inner circle.
            if (!painted.circles.empty() && painted.circles.back().centre == centre)
                continue;
            painted.circles.push_back({centre, radius});
        } else if (name == u"text") {
            font.setFamily(inherited(attributes, "font-family"));
            font.setPixelSize(qRound(inherited(attributes, "font-size").toDouble()));
            const QFontMetricsF metrics(font);
            const QPointF baseline(attributes.value("x").toDouble(),
                                   attributes.value("y").toDouble());
            const QString text = xml.readElementText();
            auto unnumbered = std::find_if(painted.circles.begin(), painted.circles.end(),
                                           [](const Circle& c) { return c.number == 0; });
            if (unnumbered != painted.circles.end()) {
                unnumbered->number = text.toInt();
                continue;
            }
            // Bold: a node's note («стоп», a step's label), not a weight.
            if (inherited(attributes, "font-weight").toInt() > 400)
                continue;
            painted.charWidth = metrics.horizontalAdvance(u'0');
            painted.texts.push_back(
                {text, QRectF(baseline.x(), baseline.y() - metrics.ascent(),
                              metrics.horizontalAdvance(text), metrics.height())});
        }
    }
    return painted;
}

qreal segmentToBox(QPointF a, QPointF b, const QRectF& box)
{
    // Sampled finely enough for a test: a point every half pixel.
    const qreal length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int steps = std::max(1, int(std::ceil(length * 2)));
    qreal best = qInf();
    for (int s = 0; s <= steps; ++s) {
        const QPointF p = a + (b - a) * (qreal(s) / steps);
        const qreal dx = std::max({box.left() - p.x(), p.x() - box.right(), 0.0});
        const qreal dy = std::max({box.top() - p.y(), p.y() - box.bottom(), 0.0});
        best = std::min(best, std::hypot(dx, dy));
    }
    return best;
}

qreal edgeToBox(const std::vector<Stroke>& strokes, const QRectF& box)
{
    qreal best = qInf();
    for (const Stroke& stroke : strokes) {
        for (int i = 1; i < stroke.points.size(); ++i)
            best = std::min(best, segmentToBox(stroke.points[i - 1], stroke.points[i], box) -
                                      stroke.width / 2);
    }
    return std::max<qreal>(best, 0);
}

qreal boxToBox(const QRectF& a, const QRectF& b)
{
    const qreal dx = std::max({a.left() - b.right(), b.left() - a.right(), 0.0});
    const qreal dy = std::max({a.top() - b.bottom(), b.top() - a.bottom(), 0.0});
    return std::hypot(dx, dy);
}

// Every way the SVG of `list` fails a reader, in words; none where each weight reads as
// its own. With `answers` the picture after Execute, walk and shortest path drawn; else
// the graph alone, as an exercise sheet prints it.
QStringList unreadableWeights(const QString& list, bool answers)
{
    const std::vector<std::string> lines = linesOf(list);
    const route::EdgeListGraph graph = route::ReadGraph(lines);
    const Picture picture = answers ? PictureOfEdgeList(lines) : PictureWithoutAnswers(lines);
    const Painted painted = readSvg(PictureSvg(picture, PictureSize));
    const std::size_t count = graph.edges.size();
    if (painted.edges.size() != count || painted.texts.size() < count)
        return {QStringLiteral("%1 edges, %2 drawn, %3 texts")
                    .arg(count)
                    .arg(painted.edges.size())
                    .arg(painted.texts.size())};
    QStringList faults;
    // A hair's breadth for the SVG's rounding of coordinates.
    constexpr qreal Rounding = 0.25;
    for (std::size_t i = 0; i < count; ++i) {
        const route::GraphEdge& edge = graph.edges[i];
        const Text& label = painted.texts[i];
        const QString name =
            QStringLiteral("«%1» of %2 → %3").arg(label.text).arg(edge.source).arg(edge.target);
        const qreal own = edgeToBox(painted.edges[i], label.box);
        for (std::size_t j = 0; j < count; ++j) {
            if (j == i)
                continue;
            const route::GraphEdge& other = graph.edges[j];
            if (edgeToBox(painted.edges[j], label.box) <= own)
                faults << name + QStringLiteral(" nearer the line %1 → %2")
                                     .arg(other.source)
                                     .arg(other.target);
            if (j > i && boxToBox(label.box, painted.texts[j].box) < painted.charWidth - Rounding)
                faults << name + QStringLiteral(" close to «%1»").arg(painted.texts[j].text);
        }
        for (const Circle& circle : painted.circles) {
            if (circle.number == edge.source || circle.number == edge.target)
                continue;
            const QPointF nearest(
                std::clamp(circle.centre.x(), label.box.left(), label.box.right()),
                std::clamp(circle.centre.y(), label.box.top(), label.box.bottom()));
            const QPointF apart = nearest - circle.centre;
            if (std::hypot(apart.x(), apart.y()) - circle.radius < painted.charWidth - Rounding)
                faults << name + QStringLiteral(" close to node %1").arg(circle.number);
        }
    }
    // What the rules that placed them say, to tell a fault of theirs from one of the
    // placement's.
    if (!faults.isEmpty())
        faults << QStringLiteral("(%1: %2)")
                      .arg(picture.layout.arrangement,
                           ReadabilityFaults(picture.geometry(QRectF(QPointF(0, 0), PictureSize)),
                                             picture.font)
                               .join(QStringLiteral(", ")));
    return faults;
}

} // namespace

class PictureSvgTest : public QObject
{
    Q_OBJECT

private slots:
    void weightsReadAsTheirOwn_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::newRow("ten-edge example") << corpus::TenEdgeExample;
        QTest::newRow("chain of eleven") << corpus::chain();
        QTest::newRow("ring of twelve") << corpus::ring();
        QTest::newRow("star") << corpus::star();
        QTest::newRow("twenty-five crossing edges") << corpus::dense();
        QTest::newRow("parallel edges and self-loops") << corpus::ParallelAndLoops;
        QTest::newRow("bouncing walk") << corpus::Bouncing;
        QTest::newRow("self-loops on the walk") << corpus::SelfLoops;
        QTest::newRow("negative cycle") << corpus::NegativeCycle;
    }

    void weightsReadAsTheirOwn()
    {
        QFETCH(QString, edges);
        const QStringList faults = unreadableWeights(edges, true);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void weightsReadAsTheirOwnOnRandomLists()
    {
        int failed = 0;
        QStringList first;
        int index = 0;
        for (const QString& list : corpus::randomLists(400, 25)) {
            const QStringList faults = unreadableWeights(list, false);
            if (!faults.isEmpty()) {
                ++failed;
                if (first.size() < 3)
                    first << QStringLiteral("list %1: %2").arg(index).arg(faults.join("; "));
            }
            ++index;
        }
        QVERIFY2(failed == 0,
                 qPrintable(QString::number(failed) + " unreadable: " + first.join(" | ")));
    }

    // A variant has one drawing: its key draws the answers on the sheet's arrangement, node
    // for node, and reads as well as the sheet. Hard variants whose walk differs from the
    // shortest path, where the walk's longer labels once turned the key's drawing round.
    void keyDrawnAsTheSheet()
    {
        const route::VariantOptions options{route::Difficulty::Hard, false, true};
        QStringList differing;
        for (const std::uint64_t seed : route::VariantSeeds(7, 12)) {
            const route::Variant variant = route::GenerateVariant(seed, options);
            const Picture sheet = PictureWithoutAnswers(variant.lines);
            const Picture key = PictureOfEdgeList(variant.lines);
            const QRectF area(QPointF(0, 0), PictureSize);
            QVERIFY(ReadabilityFaults(key.geometry(area), key.font).isEmpty());
            const auto centres = [](const Picture& picture) {
                std::vector<QPointF> found;
                for (const NodePlace& node : picture.layout.nodes)
                    found.push_back(node.centre);
                return found;
            };
            if (key.layout.arrangement != sheet.layout.arrangement ||
                centres(key) != centres(sheet))
                differing << QStringLiteral("%1: sheet %2, key %3")
                                 .arg(seed)
                                 .arg(sheet.layout.arrangement, key.layout.arrangement);
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join("; ")));
    }
};

QTEST_MAIN(PictureSvgTest)

#include "picture_svg_test.moc"

// What a point over the picture is on: for a gesture (within 8 pixels of an edge's middle,
// however thick it is drawn) and for pointing and the keyboard (within 4 pixels of its
// side, so a thick line reaches further), on lines 1 → 2 drawn thin and thick, two edges
// side by side, and an edge too short to show a line.
#include "picture/picture_hit.h"
#include "picture/picture_item.h"

#include <QtTest>

namespace {

EdgeShape edgeAlong(qreal y, qreal lineWidth, QRectF label = {})
{
    return {QPolygonF({QPointF(0, y), QPointF(100, y)}),
            QPointF(110, y),
            lineWidth,
            4,
            "7",
            label,
            {},
            1,
            2};
}

// Nodes 1 and 2 either side of the edges, the edges on lines 0 and 3 of the list.
PictureGeometry geometryOf(std::vector<EdgeShape> edges)
{
    PictureGeometry geometry;
    geometry.nodes = {{1, QPointF(-10, 0), 10, {}, {}}, {2, QPointF(120, 0), 10, {}, {}}};
    geometry.edges = std::move(edges);
    return geometry;
}

route::EdgeListGraph graphOf(std::size_t edges)
{
    route::EdgeListGraph graph;
    graph.nodes = {1, 2};
    const std::size_t lines[] = {0, 3};
    for (std::size_t k = 0; k < edges; ++k)
        graph.edges.push_back({lines[k], 1, 2, 7});
    return graph;
}

// "node N", "line N", or "none".
QString pointedAt(const route::EdgeListGraph& graph, const PictureGeometry& geometry, QPointF point)
{
    const auto item = ItemAt(graph, geometry, point);
    if (!item)
        return QStringLiteral("none");
    return item->kind == PictureItem::Kind::Node ? QStringLiteral("node %1").arg(item->node)
                                                 : QStringLiteral("line %1").arg(item->line);
}

} // namespace

class PictureHitTest : public QObject
{
    Q_OBJECT

private slots:
    void oneEdge_data()
    {
        QTest::addColumn<qreal>("lineWidth");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("gesture");
        QTest::addColumn<QString>("pointed");
        QTest::newRow("thin, on it") << 1.0 << QPointF(50, 0) << true << "line 0";
        QTest::newRow("thin, 4.5 beside") << 1.0 << QPointF(50, 4.5) << true << "line 0";
        QTest::newRow("thin, 5 beside") << 1.0 << QPointF(50, -5) << true << "none";
        QTest::newRow("thick, 7 beside") << 6.0 << QPointF(50, 7) << true << "line 0";
        QTest::newRow("thick, 7.5 beside") << 6.0 << QPointF(50, 7.5) << true << "none";
        QTest::newRow("thick, 9 beside") << 6.0 << QPointF(50, 9) << false << "none";
        QTest::newRow("beside the arrow head") << 1.0 << QPointF(108, 3) << true << "line 0";
        QTest::newRow("past the tip") << 1.0 << QPointF(112, 9) << false << "none";
        QTest::newRow("on the label, off the line") << 1.0 << QPointF(45, 14) << true << "line 0";
        QTest::newRow("in a circle") << 6.0 << QPointF(-5, 0) << false << "node 1";
    }

    void oneEdge()
    {
        QFETCH(qreal, lineWidth);
        QFETCH(QPointF, point);
        QFETCH(bool, gesture);
        QFETCH(QString, pointed);
        const PictureGeometry geometry =
            geometryOf({edgeAlong(0, lineWidth, QRectF(40, 10, 10, 8))});
        QCOMPARE(EdgeAt(geometry, point).has_value(), gesture);
        QCOMPARE(pointedAt(graphOf(1), geometry, point), pointed);
    }

    // Of two edges 6 pixels apart the nearer is the one, the first of them at equal
    // distance, whichever reach is asked.
    void nearerOfTwo_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<std::size_t>("edge");
        QTest::newRow("nearer the first") << QPointF(50, 2.9) << std::size_t(0);
        QTest::newRow("midway") << QPointF(50, 3) << std::size_t(0);
        QTest::newRow("nearer the second") << QPointF(50, 3.1) << std::size_t(1);
        QTest::newRow("beyond the second") << QPointF(50, 9) << std::size_t(1);
    }

    void nearerOfTwo()
    {
        QFETCH(QPointF, point);
        QFETCH(std::size_t, edge);
        const PictureGeometry geometry = geometryOf({edgeAlong(0, 1), edgeAlong(6, 1)});
        QCOMPARE(NearestEdge(geometry, point, {EdgeReach, false}), std::optional(edge));
        QCOMPARE(NearestEdge(geometry, point, {4, true}), std::optional(edge));
        QCOMPARE(pointedAt(graphOf(2), geometry, point),
                 QStringLiteral("line %1").arg(edge == 0 ? 0 : 3));
    }

    // An edge whose nodes nearly touch shows no line and no head: only its label is there
    // to be hit.
    void edgeWithoutLine()
    {
        EdgeShape edge = edgeAlong(0, 1, QRectF(40, 10, 10, 8));
        edge.line.clear();
        const PictureGeometry geometry = geometryOf({edge});
        QVERIFY(!EdgeAt(geometry, QPointF(109, 1)));
        QCOMPARE(pointedAt(graphOf(1), geometry, QPointF(109, 1)), QStringLiteral("none"));
        QCOMPARE(EdgeAt(geometry, QPointF(45, 14)), std::optional<std::size_t>(0));
        QCOMPARE(pointedAt(graphOf(1), geometry, QPointF(45, 14)), QStringLiteral("line 0"));
    }
};

QTEST_MAIN(PictureHitTest)

#include "picture_hit_test.moc"

// When a weight reads as its own edge's, on two lines that cross: 1 → 2 across the middle
// and 3 → 4 down through it, the weight of 1 → 2 put in each place a reader would stumble
// over, and in the places that read well.
#include "picture/label_rules.h"
#include "picture/picture_export.h"

#include <QFontMetricsF>
#include <QtTest>

#include <tuple>

namespace {

// The line stops 7 short of the tip, along the edge's own direction, leaving room for the head:
// from (30, 100) to (270, 100) it ends at (263, 100). Start and tip must differ, since their
// distance is the divisor.
EdgeShape straight(std::int32_t from, std::int32_t to, QPointF start, QPointF tip, QRectF label)
{
    EdgeShape edge;
    edge.from = from;
    edge.to = to;
    edge.line = QPolygonF({start, tip + (start - tip) * (7 / QLineF(start, tip).length())});
    edge.tip = tip;
    edge.lineWidth = 1;
    edge.headHalfWidth = 3.5;
    edge.labelRect = label;
    return edge;
}

} // namespace

// Each row gives the box centres of both weights. The test builds the whole geometry anew from
// them and compares the words LabelFaults reports with the row's.
class LabelRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void weightReadsAsItsOwn_data()
    {
        // Measured with the same font and text as in the test body, so that gaps worked out here
        // from the box size hold for the boxes built there.
        const QFont font = WindowFont();
        const QSizeF size = LabelSizeFor(font, QStringLiteral("15"));
        const qreal h = QFontMetricsF(font).height();
        const qreal beside = 100 - size.height() / 2 - 1.5;
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<bool>("leader"); // drawn from (80, 100) on its line to the box
        QTest::addColumn<QPointF>("otherLabel");
        QTest::addColumn<QString>("fault"); // part of the fault found; empty: none

        const QPointF away(250, 180); // where the other weight troubles nobody
        QTest::newRow("on its line") << QPointF(80, 100) << false << away << QString();
        QTest::newRow("beside its line") << QPointF(80, beside) << false << away << QString();
        QTest::newRow("off its line with a short leader")
            << QPointF(80, 100 - 2.5 * h) << true << away << QString();
        QTest::newRow("at the crossing")
            << QPointF(150, 100) << false << away << "not clearly nearer its line than edge 1";
        // The left side of the box is at x = 152, 2 from the other line against 1.5 from its own:
        // nearer its own, but not clearly.
        QTest::newRow("just beside the other line")
            << QPointF(150 + size.width() / 2 + 2, beside) << false << away
            << "not clearly nearer its line than edge 1";
        QTest::newRow("floating away from its line")
            << QPointF(80, 100 - 3 * h) << false << away << "px from its line";
        QTest::newRow("leader too long")
            << QPointF(80, 100 - 5.5 * h) << true << away << "leader longer";
        // Both boxes sit at the same height with a gap of 2 between them.
        QTest::newRow("side by side with the other weight")
            << QPointF(80, beside) << false << QPointF(80 + size.width() + 2, beside)
            << "close to the label of edge 1";
        // Node 3 reaches to x = 160 and the box starts at 162.
        QTest::newRow("beside a node it does not join")
            << QPointF(150 + 10 + 2 + size.width() / 2, 20) << false << away << "close to node 3";
        // Node 1 spans x from 10 to 30, so the centre of the box lies inside it.
        QTest::newRow("on a node it joins") << QPointF(28, 100) << false << away << "on node 1";
    }

    void weightReadsAsItsOwn()
    {
        QFETCH(QPointF, centre);
        QFETCH(bool, leader);
        QFETCH(QPointF, otherLabel);
        QFETCH(QString, fault);
        const QFont font = WindowFont();
        const QSizeF size = LabelSizeFor(font, QStringLiteral("15"));
        QRectF box(QPointF(), size);
        box.moveCenter(centre);
        QRectF other(QPointF(), size);
        other.moveCenter(otherLabel);

        PictureGeometry geometry;
        geometry.frame = QRectF(0, 0, 300, 200);
        for (const auto& [number, x, y] :
             {std::tuple{1, 20.0, 100.0}, {2, 280.0, 100.0}, {3, 150.0, 20.0}, {4, 150.0, 180.0}})
            geometry.nodes.push_back({number, QPointF(x, y), 10, {}, {}});
        // The order matters: index 0 is the edge under test, and index 1 is the "edge 1" of the
        // expected messages.
        geometry.edges.push_back(straight(1, 2, QPointF(30, 100), QPointF(270, 100), box));
        geometry.edges.push_back(straight(3, 4, QPointF(150, 30), QPointF(150, 170), other));
        if (leader)
            geometry.edges[0].leader = QPolygonF({QPointF(80, 100), NearestInBox(box, {80, 100})});

        QStringList words;
        LabelFaults(geometry, 0, box, LabelRules(font), {}, 1000, &words);
        // A good place must give no words at all. A bad one needs only the expected words among
        // those found, so further faults in the same place don't fail the row.
        if (fault.isEmpty())
            QVERIFY2(words.isEmpty(), qPrintable(words.join("; ")));
        else
            QVERIFY2(words.join("; ").contains(fault), qPrintable(words.join("; ")));
    }
};

QTEST_MAIN(LabelRulesTest)

#include "label_rules_test.moc"

// The picture holds still while the list is edited: the nodes keep their places while the
// picture stays readable, a node dragged by the user stays where it was dropped, and a
// fresh arrangement comes only when asked for, when another list is opened or when the
// kept places would read badly.
#include "form_test.h"
#include "picture/graph_view.h"
#include "picture/kept_layout.h"
#include "picture/layout_process.h"
#include "picture_corpus.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <map>

namespace {

using corpus::TenEdgeExample;

// The picture's own arrangements, as against one laid out round kept places.
bool fresh(const GraphLayout& layout)
{
    return !layout.arrangement.startsWith(QStringLiteral("neato, place"));
}

QPointF centreOf(const GraphLayout& layout, std::int32_t number)
{
    for (const NodePlace& node : layout.nodes) {
        if (node.number == number)
            return node.centre;
    }
    return {};
}

} // namespace

class NodePlacesTest : public FormTest
{
    Q_OBJECT

public:
    explicit NodePlacesTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    GraphView* view() const { return form_->GraphView1; }

    // Types a new edge list and waits for its picture.
    bool typeEdgeList(const QString& text)
    {
        form_->Memo1->setPlainText(text);
        std::vector<std::string> list;
        for (const QString& line : text.split('\n'))
            list.push_back(line.toStdString());
        const route::EdgeListGraph graph = route::ReadGraph(list);
        const auto same = [](const route::GraphEdge& a, const route::GraphEdge& b) {
            return a.source == b.source && a.target == b.target && a.weight == b.weight;
        };
        return QTest::qWaitFor([&] {
            const route::EdgeListGraph& shown = view()->graph();
            return view()->upToDate() && shown.nodes == graph.nodes &&
                   std::equal(shown.edges.begin(), shown.edges.end(), graph.edges.begin(),
                              graph.edges.end(), same);
        });
    }

    std::map<std::int32_t, QPointF> centres() const
    {
        std::map<std::int32_t, QPointF> found;
        for (const NodeShape& node : view()->pictureGeometry().nodes)
            found[node.number] = node.centre;
        return found;
    }

    // The point of the picture's frame farthest from every node but `node`: a drop there
    // leaves the picture readable.
    QPoint freeSpot(std::int32_t node) const
    {
        const PictureGeometry geometry = view()->pictureGeometry();
        const QRectF room = geometry.frame.adjusted(30, 30, -30, -30);
        QPointF best = room.center();
        qreal bestGap = -1;
        for (qreal x = room.left(); x <= room.right(); x += 5) {
            for (qreal y = room.top(); y <= room.bottom(); y += 5) {
                qreal gap = 1e9;
                for (const NodeShape& other : geometry.nodes) {
                    if (other.number != node)
                        gap = std::min(gap, QLineF(other.centre, QPointF(x, y)).length());
                }
                if (gap > bestGap) {
                    bestGap = gap;
                    best = QPointF(x, y);
                }
            }
        }
        return best.toPoint();
    }

    // Drags `node` with the left button by its centre to `to`, and waits for the lines to
    // be routed round it.
    bool drag(std::int32_t node, QPoint to)
    {
        const QPoint from = view()->nodeRect(node).center().toPoint();
        QTest::mousePress(view(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(view(), from + (to - from) * step / 5);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, to);
        return QTest::qWaitFor([&] { return view()->upToDate(); });
    }

    static bool near(QPointF a, QPointF b) { return QLineF(a, b).length() < 1; }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { form_.reset(); }

    // An edit whose picture reads well around the nodes already drawn moves none of them,
    // and a node new to the list is placed round them.
    void editKeepsNodes_data()
    {
        QTest::addColumn<QString>("edited");
        QTest::addColumn<std::int32_t>("newNode");
        QTest::newRow("weight changed")
            << QString(TenEdgeExample).replace(QStringLiteral("4,5=6;"), QStringLiteral("4,5=60;"))
            << 0;
        QTest::newRow("line between nodes already drawn")
            << TenEdgeExample + QStringLiteral("\n2,5=3;") << 0;
        QTest::newRow("line deleted")
            << QString(TenEdgeExample).remove(QStringLiteral("3,6=2;\n")) << 0;
        QTest::newRow("new node") << TenEdgeExample + QStringLiteral("\n5,7=4;") << 7;
        // Where the springs take it past the nodes at the sides of the picture.
        QTest::newRow("new node beyond the goal")
            << TenEdgeExample + QStringLiteral("\n10,12=4;") << 10;
        QTest::newRow("new node before the start")
            << TenEdgeExample + QStringLiteral("\n7,1=4;") << 7;
        QTest::newRow("two new nodes") << TenEdgeExample + QStringLiteral("\n6,7=1;\n7,8=2;") << 8;
    }
    void editKeepsNodes()
    {
        QFETCH(QString, edited);
        QFETCH(std::int32_t, newNode);
        QVERIFY(typeEdgeList(TenEdgeExample));
        const auto before = centres();
        QVERIFY(typeEdgeList(edited));
        QVERIFY2(!fresh(view()->picture().layout),
                 qPrintable(view()->picture().layout.arrangement));
        QCOMPARE(ReadabilityFaults(view()->pictureGeometry(), view()->font()), QStringList());
        const auto after = centres();
        for (const auto& [number, centre] : before) {
            QVERIFY2(near(after.at(number), centre), qPrintable(QString::number(number)));
        }
        if (newNode)
            QVERIFY(after.count(newNode));
    }

    // A node dropped where the user wants it stays there, edits and all; a press that does
    // not move is a click on the node and moves nothing.
    void draggedNodeStays()
    {
        QVERIFY(typeEdgeList(TenEdgeExample));
        QSignalSpy clicked(view(), &GraphView::nodeClicked);
        const QPoint to = freeSpot(3);
        QVERIFY(drag(3, to));
        QCOMPARE(clicked.count(), 0);
        QVERIFY(near(view()->nodeRect(3).center(), to));
        QVERIFY(view()->nodePlaces().placedByUser(3));
        // Not an edit of the list: nothing to undo.
        QVERIFY(!form_->Memo1->document()->isUndoAvailable() ||
                form_->Memo1->toPlainText() == TenEdgeExample);

        QVERIFY(typeEdgeList(TenEdgeExample + QStringLiteral("\n3,12=5;")));
        QVERIFY(near(view()->nodeRect(3).center(), to));

        const QPointF two = view()->nodeRect(2).center();
        QTest::mouseClick(view(), Qt::LeftButton, {}, two.toPoint());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().value<std::int32_t>(), 2);
        QVERIFY(near(view()->nodeRect(2).center(), two));
    }

    // «Расположить заново» (from the menu or Ctrl+R) and opening a file forget every place:
    // the picture is laid out afresh, the dragged node no longer where it was dropped.
    void placesForgotten_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu") << QStringLiteral("menu");
        QTest::newRow("Ctrl+R") << QStringLiteral("key");
        QTest::newRow("another file opened") << QStringLiteral("open");
    }
    void placesForgotten()
    {
        QFETCH(QString, how);
        QVERIFY(typeEdgeList(TenEdgeExample));
        const QPoint to = freeSpot(3);
        QVERIFY(drag(3, to));
        QVERIFY(near(view()->nodeRect(3).center(), to));
        QTemporaryDir folder;
        if (how == QStringLiteral("menu")) {
            QAction* afresh = nullptr;
            for (QAction* action : view()->findChild<QMenu*>()->actions()) {
                if (action->text() == QStringLiteral("Расположить заново"))
                    afresh = action;
            }
            QVERIFY(afresh);
            afresh->trigger();
        } else if (how == QStringLiteral("key")) {
            form_->Memo1->setFocus();
            QTest::keyClick(form_.get(), Qt::Key_R, Qt::ControlModifier);
        } else {
            const QString path = folder.filePath(QStringLiteral("other.dey"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QString(TenEdgeExample).replace('\n', QStringLiteral("\r\n")).toUtf8());
            file.close();
            form_->openEdgeListFile(path);
        }
        QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }));
        QVERIFY(!view()->nodePlaces().placedByUser(3));
        QVERIFY2(fresh(view()->picture().layout), qPrintable(view()->picture().layout.arrangement));
        QVERIFY(!near(view()->nodeRect(3).center(), to));
    }

    // Which layout the kept places give way to: a fresh arrangement wherever keeping them
    // would break a readability rule or turn the walk backwards, but never a node the
    // user placed.
    void keptPlacesGiveWay_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("keptWins");
        QTest::newRow("as drawn") << QStringLiteral("none") << true;
        QTest::newRow("two nodes on one spot") << QStringLiteral("stack") << false;
        QTest::newRow("node 12 left of node 1") << QStringLiteral("mirror") << false;
        QTest::newRow("user put a node on another") << QStringLiteral("user stack") << true;
    }
    void keptPlacesGiveWay()
    {
        QFETCH(QString, change);
        QFETCH(bool, keptWins);
        QVERIFY(typeEdgeList(TenEdgeExample));
        const Picture& picture = view()->picture();
        LayoutRequest request = picture.layoutRequest();
        const GraphLayout& shown = picture.layout;
        const QPointF two = centreOf(shown, 2);
        for (const NodePlace& node : shown.nodes) {
            KeptPlace place{node.number, node.centre};
            if (change == QStringLiteral("mirror"))
                place.centre.setX(-place.centre.x());
            if (change.endsWith(QStringLiteral("stack")) && node.number == 3) {
                place.centre = two + QPointF(1, 1);
                place.placedByUser = change.startsWith(QStringLiteral("user"));
            }
            request.kept.push_back(place);
        }
        request.keptBounds = shown.bounds;
        if (change == QStringLiteral("mirror"))
            request.keptBounds = QRectF(-shown.bounds.right(), shown.bounds.top(),
                                        shown.bounds.width(), shown.bounds.height());
        const QRectF frame = picture.drawingFrame(view()->rect());
        const LayoutOutcome outcome = LayoutProcess::layOut(
            {request, picture.labels(), picture.lineWidths(), frame, picture.font});
        QVERIFY(outcome.laidOut());
        const GraphLayout& chosen = outcome.layouts[outcome.chosen];
        QCOMPARE(!fresh(chosen), keptWins);
        if (!keptWins) {
            QCOMPARE(ReadabilityFaults(outcome.placed, picture.font), QStringList());
            QVERIFY(ReadsAsTheWalkGoes(outcome.placed));
        }
        if (change == QStringLiteral("user stack"))
            QCOMPARE(centreOf(chosen, 3), two + QPointF(1, 1));
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<NodePlacesTest>(argc, argv);
}

#include "node_places_test.moc"

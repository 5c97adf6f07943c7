// The picture holds still while the list is edited: the nodes keep their places on the
// screen, the view and all, a node dragged by the user stays where it was dropped, and a
// fresh arrangement comes only when asked for or when another list is opened.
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

    static route::EdgeListGraph graphOf(const QString& text)
    {
        std::vector<std::string> lines;
        for (const QString& line : text.split('\n'))
            lines.push_back(line.toStdString());
        return route::ReadGraph(lines);
    }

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
        QTest::newRow("another list pasted over") << QStringLiteral("paste");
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
        } else if (how == QStringLiteral("paste")) {
            QVERIFY(typeEdgeList(QStringLiteral("1,4=5;\n4,3=2;\n3,7=1;\n7,12=4;")));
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

    // The kept places hold whatever the picture round them reads like: mending a broken
    // rule would move what the reader has seen, and «Расположить заново» is there for a
    // fresh arrangement. Every node stays exactly where it was kept.
    void keptPlacesHold_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("as drawn") << QStringLiteral("none");
        QTest::newRow("two nodes on one spot") << QStringLiteral("stack");
        QTest::newRow("node 12 left of node 1") << QStringLiteral("mirror");
        QTest::newRow("user put a node on another") << QStringLiteral("user stack");
    }
    void keptPlacesHold()
    {
        QFETCH(QString, change);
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
        QVERIFY2(!fresh(chosen), qPrintable(chosen.arrangement));
        for (const KeptPlace& place : request.kept)
            QCOMPARE(centreOf(chosen, place.number), place.centre);
    }

    // The view holds too: a new line whose shortest path sentence changes the legend, a
    // walk's labels, a new node — the nodes seen stay on their pixels, and a new node
    // comes inside the picture clear of the others.
    void viewHolds_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("typed from the empty picture")
            << QString()
            << QStringList{QStringLiteral("1,2=7;"), QStringLiteral("1,2=7;\n2,12=3;"),
                           QStringLiteral("1,2=7;\n2,12=3;\n1,3=1;\n3,12=30;")};
        // The example pasted whole is a graph of its own, laid out afresh; lines added to
        // it after are edits.
        QTest::newRow("ten-edge example, node after node")
            << TenEdgeExample
            << QStringList{TenEdgeExample + QStringLiteral("\n5,7=4;"),
                           TenEdgeExample + QStringLiteral("\n5,7=4;\n7,8=1;\n8,12=2;")};
    }
    void viewHolds()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, edits);
        if (!start.isEmpty())
            QVERIFY(typeEdgeList(start));
        std::map<std::int32_t, QPointF> before = centres();
        for (const QString& edit : edits) {
            QVERIFY(typeEdgeList(edit));
            const auto after = centres();
            for (const auto& [number, centre] : before)
                QVERIFY2(near(after.at(number), centre),
                         qPrintable(edit + ": node " + QString::number(number)));
            const PictureGeometry geometry = view()->pictureGeometry();
            QVERIFY(NodesInFrame(geometry));
            for (const NodeShape& node : geometry.nodes) {
                for (const NodeShape& other : geometry.nodes)
                    QVERIFY(&node == &other ||
                            QLineF(node.centre, other.centre).length() > 2 * node.radius);
            }
            before = after;
        }
    }

    // Which edits replace the graph drawn, to be laid out afresh as an opened file is.
    void replaces_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("replaces");
        QTest::newRow("a line typed") << TenEdgeExample << TenEdgeExample + "\n5,7=4;" << false;
        QTest::newRow("a line deleted")
            << TenEdgeExample << QString(TenEdgeExample).replace("1,3=9;\n", "") << false;
        QTest::newRow("weights changed") << "1,2=7;\n2,3=1;\n3,12=4;"
                                         << "1,2=8;\n2,3=2;\n3,12=5;" << false;
        QTest::newRow("two lines into an empty box") << ""
                                                     << "1,2=7;\n2,12=3;" << false;
        QTest::newRow("a list pasted into an empty box") << "" << TenEdgeExample << true;
        QTest::newRow("another list pasted over")
            << TenEdgeExample << "1,7=3;\n7,8=1;\n8,9=2;\n9,12=4;" << true;
        QTest::newRow("half the edges new")
            << "1,2=1;\n2,3=1;\n3,4=1;"
            << "1,2=1;\n2,3=1;\n3,4=1;\n4,5=1;\n5,6=1;\n6,12=1;" << false;
        QTest::newRow("the same pair twice counts once")
            << "1,2=1;\n2,12=1;"
            << "1,2=1;\n2,12=1;\n1,5=1;\n1,5=2;\n5,12=1;" << false;
    }
    void replaces()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, replaces);
        QCOMPARE(ReplacesGraph(graphOf(before), graphOf(after)), replaces);
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<NodePlacesTest>(argc, argv);
}

#include "node_places_test.moc"

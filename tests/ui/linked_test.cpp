// The edge list and its picture linked both ways: the edge pointed at marks its line, the
// caret's line emphasises its edge, a pass or a step chosen marks the lines it names, and
// the arrow keys walk the picture's nodes and edges with the screen reader following.
#include "form_test.h"
#include "picture/graph_view.h"
#include "picture_corpus.h"
#include "ui/edge_list_links.h"
#include "ui/pass_table.h"
#include "ui/step_window.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QTableView>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

using corpus::TenEdgeExample;

// Two parallel edges 1 → 2 on lines 1 and 2, a self-loop on line 3, and line 4 to the goal.
const QString ParallelAndLoop = QStringLiteral("1,2=7;\n1,2=3;\n2,2=4;\n2,12=5;");

using Marks = QList<QPair<int, QColor>>; // line from 0, tint

// The point halfway along a polyline, where no other edge or circle is near.
QPointF halfway(const QPolygonF& line)
{
    qreal total = 0;
    for (int i = 0; i + 1 < line.size(); ++i)
        total += QLineF(line[i], line[i + 1]).length();
    qreal left = total / 2;
    for (int i = 0; i + 1 < line.size(); ++i) {
        const QLineF segment(line[i], line[i + 1]);
        if (left <= segment.length())
            return segment.pointAt(segment.length() > 0 ? left / segment.length() : 0);
        left -= segment.length();
    }
    return line.isEmpty() ? QPointF() : line.back();
}

QString itemText(const PictureItem& item)
{
    return item.kind == PictureItem::Kind::Node ? QStringLiteral("node %1").arg(item.node)
                                                : QStringLiteral("line %1").arg(item.line + 1);
}

} // namespace

class LinkedTest : public FormTest
{
    Q_OBJECT

public:
    explicit LinkedTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    GraphView* view() const { return form_->GraphView1; }

    // Types the list and waits for its layout, so that the geometry is the one drawn.
    bool typeEdgeList(const QString& text)
    {
        form_->Memo1->setPlainText(text);
        form_->refreshGraph();
        return QTest::qWaitFor([&] { return view()->upToDate(); });
    }

    // The lines the edge list tints now, with their tints.
    Marks marks() const
    {
        Marks found;
        for (const QTextEdit::ExtraSelection& selection : form_->Memo1->extraSelections())
            found.append({selection.cursor.blockNumber(), selection.format.background().color()});
        return found;
    }

    QList<int> markedLines() const
    {
        QList<int> lines;
        for (const auto& mark : marks())
            lines << mark.first;
        return lines;
    }

    // The lines of the edges the picture emphasises, focus ring or not.
    QList<int> emphasisedLines() const
    {
        const PictureEmphasis emphasis = view()->emphasis();
        QList<int> lines;
        for (const auto* edges : {&emphasis.edges, &emphasis.focusedEdges}) {
            for (const std::size_t edge : *edges)
                lines << static_cast<int>(view()->graph().edges.at(edge).slot);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    QPoint pointOnLine(int line) const
    {
        const auto index = EdgeIndexOfLine(view()->graph(), static_cast<std::size_t>(line));
        if (!index)
            return {};
        return halfway(view()->pictureGeometry().edges.at(*index).line).toPoint();
    }

    bool focusPicture()
    {
        form_->activateWindow();
        view()->setFocus(Qt::TabFocusReason);
        return QTest::qWaitForWindowActive(form_.get()) && view()->hasFocus();
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { form_.reset(); }

    void pointingAtAnEdgeMarksItsLine_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("line");

        QTest::newRow("first edge") << TenEdgeExample << 0;
        QTest::newRow("edge into the goal") << TenEdgeExample << 8;
        QTest::newRow("first of two parallel edges") << ParallelAndLoop << 0;
        QTest::newRow("second of two parallel edges") << ParallelAndLoop << 1;
        QTest::newRow("self-loop") << ParallelAndLoop << 2;
        QTest::newRow("after an empty line") << QStringLiteral("1,2=7;\n\n2,12=5;") << 2;
    }

    void pointingAtAnEdgeMarksItsLine()
    {
        QFETCH(QString, list);
        QFETCH(int, line);
        QVERIFY(typeEdgeList(list));
        const QPoint point = pointOnLine(line);
        QVERIFY(!point.isNull());

        QTest::mouseMove(view(), point);
        QVERIFY(QTest::qWaitFor([&] { return view()->currentEdgeLine().has_value(); }));
        QCOMPARE(static_cast<int>(*view()->currentEdgeLine()), line);
        QCOMPARE(markedLines(), QList<int>{line});
        QCOMPARE(emphasisedLines(), QList<int>{line});
        // The text and its undo stack are the user's: a mark is no edit.
        QCOMPARE(form_->Memo1->toPlainText(), list);
        QVERIFY(!form_->Memo1->document()->isUndoAvailable());

        // Off every edge and then out of the picture, the marks go.
        QTest::mouseMove(view(), QPoint(2, 2));
        QVERIFY(QTest::qWaitFor([&] { return !view()->currentItem().has_value(); }));
        QCOMPARE(markedLines(), QList<int>{});
        QTest::mouseMove(view(), point);
        QVERIFY(QTest::qWaitFor([&] { return view()->currentEdgeLine().has_value(); }));
        QTest::mouseMove(form_->Button1);
        QVERIFY(QTest::qWaitFor([&] { return !view()->currentItem().has_value(); }));
        QCOMPARE(markedLines(), QList<int>{});
        QCOMPARE(emphasisedLines(), QList<int>{});
    }

    void pointingAtANodeMarksNoLine()
    {
        QVERIFY(typeEdgeList(TenEdgeExample));
        QTest::mouseMove(view(), view()->nodeRect(3).center().toPoint());
        QVERIFY(QTest::qWaitFor([&] { return view()->currentNode() == 3; }));
        QVERIFY(!view()->currentEdgeLine());
        QCOMPARE(markedLines(), QList<int>{});
    }

    void toolTipNamesWhatIsUnderIt_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("tip");

        QTest::newRow("second of two parallel edges")
            << "line 2" << QStringLiteral("Ветвь 1 → 2, вес 3, строка 2");
        QTest::newRow("self-loop") << "line 3" << QStringLiteral("Ветвь 2 → 2, вес 4, строка 3");
        QTest::newRow("node") << "node 12" << QStringLiteral("Узел 12");
        QTest::newRow("nothing: the keys") << "corner" << GraphView::keyboardHelp();
    }

    void toolTipNamesWhatIsUnderIt()
    {
        QFETCH(QString, where);
        QFETCH(QString, tip);
        QVERIFY(typeEdgeList(ParallelAndLoop));
        const int number = where.section(' ', 1).toInt();
        const QPoint point = where.startsWith("line") ? pointOnLine(number - 1)
                             : where.startsWith("node")
                                 ? view()->nodeRect(number).center().toPoint()
                                 : QPoint(3, 3);
        QHelpEvent help(QEvent::ToolTip, point, view()->mapToGlobal(point));
        QApplication::sendEvent(view(), &help);
        // The name first, then what a gesture does there; over empty space the keys last.
        const QString shown = QToolTip::text();
        QVERIFY2(shown.section(u'\n', 0, 0) == tip || shown.endsWith(tip), qPrintable(shown));
        QToolTip::hideText();
    }

    // Under a pointer that stays put, a new drawing points at what is there now.
    void pointedItemFollowsANewDrawing()
    {
        QVERIFY(typeEdgeList(ParallelAndLoop));
        const QPoint point = pointOnLine(3);
        QTest::mouseMove(view(), point);
        QVERIFY(QTest::qWaitFor([&] { return view()->currentEdgeLine() == std::size_t(3); }));
        QVERIFY(typeEdgeList(QStringLiteral("1,12=5;")));
        QVERIFY(view()->currentEdgeLine() != std::size_t(3));
        // Nodes 1 and 12 keep their places, so the one edge left may now run under the
        // pointer: the line marked is that edge's or none.
        const auto now = view()->currentEdgeLine();
        QCOMPARE(markedLines(), now ? QList<int>{int(*now)} : QList<int>{});
    }

    void caretLinksItsEdge_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QList<int>>("emphasised");

        QTest::newRow("first line") << TenEdgeExample << 0 << QList<int>{0};
        QTest::newRow("last line") << TenEdgeExample << 9 << QList<int>{9};
        QTest::newRow("second of two parallel edges") << ParallelAndLoop << 1 << QList<int>{1};
        QTest::newRow("self-loop") << ParallelAndLoop << 2 << QList<int>{2};
        QTest::newRow("empty line") << QStringLiteral("1,2=7;\n\n2,12=5;") << 1 << QList<int>{};
        QTest::newRow("line with no edge")
            << QStringLiteral("1,2=7;\nЧетыре\n2,12=5;") << 1 << QList<int>{};
    }

    void caretLinksItsEdge()
    {
        QFETCH(QString, list);
        QFETCH(int, caret);
        QFETCH(QList<int>, emphasised);
        QVERIFY(typeEdgeList(list));
        form_->activateWindow();
        form_->Memo1->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTextCursor cursor(form_->Memo1->document()->findBlockByNumber(caret));
        form_->Memo1->setTextCursor(cursor);
        QCOMPARE(emphasisedLines(), emphasised);

        // The caret links only while it is there to be seen.
        form_->Button1->setFocus();
        QCOMPARE(emphasisedLines(), QList<int>{});
        QVERIFY(!view()->linkedLine());
    }

    void chosenRowMarksItsLines_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<Marks>("expected");

        const QColor examined = EdgeListLinks::Examined;
        const QColor taken = EdgeListLinks::Taken;
        const QColor relaxed = EdgeListLinks::Relaxed;
        const QColor lowered = EdgeListLinks::Lowered;
        // 1,2=7 taken from node 1; from node 2 then, 2,3 (17) and 2,4 (22) lose to Best 7.
        QTest::newRow("pass 1") << TenEdgeExample << QStringList{"pass 0"}
                                << Marks{{0, taken}, {3, examined}, {4, examined}};
        // From node 2: 2,3 taken for 17; from node 3, 3,4 (28) and 3,6 (19) lose to 17.
        QTest::newRow("pass 2") << TenEdgeExample << QStringList{"pass 1"}
                                << Marks{{3, taken}, {5, examined}, {6, examined}};
        // Node 1 permanent: all three lines out of it lower a label from ∞.
        QTest::newRow("step 0") << TenEdgeExample << QStringList{"step 1", "step 0"}
                                << Marks{{0, lowered}, {1, lowered}, {2, lowered}};
        // Node 2 permanent at 7: 2,3 gives 17, not below 9; 2,4 gives 22, below ∞.
        QTest::newRow("step 1") << TenEdgeExample << QStringList{"step 1"}
                                << Marks{{3, relaxed}, {4, lowered}};
        QTest::newRow("pass after step") << TenEdgeExample << QStringList{"step 1", "pass 1"}
                                         << Marks{{3, taken}, {5, examined}, {6, examined}};
        // The pass shown already is chosen again by a click on it.
        QTest::newRow("click on the current pass after a step")
            << TenEdgeExample << QStringList{"step 1", "click pass 0"}
            << Marks{{0, taken}, {3, examined}, {4, examined}};
        QTest::newRow("click on the current step after a pass")
            << TenEdgeExample << QStringList{"step 1", "pass 1", "click step 1"}
            << Marks{{3, relaxed}, {4, lowered}};
        QTest::newRow("step after pass") << TenEdgeExample << QStringList{"pass 0", "step 1"}
                                         << Marks{{3, relaxed}, {4, lowered}};
        QTest::newRow("step window closed")
            << TenEdgeExample << QStringList{"step 1", "pass 0", "close steps"}
            << Marks{{0, taken}, {3, examined}, {4, examined}};
        QTest::newRow("pass table closed after it was chosen")
            << TenEdgeExample << QStringList{"step 1", "pass 0", "close passes"}
            << Marks{{3, relaxed}, {4, lowered}};
        QTest::newRow("both closed")
            << TenEdgeExample << QStringList{"step 1", "pass 0", "close passes", "close steps"}
            << Marks{};
        // 1,2 taken; then 2,13 leaves node 2 for no node and stops the walk: named too.
        QTest::newRow("pass that stops")
            << QStringLiteral("1,2=7;\n2,13=1;\n2,12=5;") << QStringList{"pass 0"}
            << Marks{{0, taken}, {1, examined}};
        // Node 2 on the way: its self-loop relaxed without lowering, 2,12 lowering.
        QTest::newRow("step over a self-loop and a parallel edge")
            << ParallelAndLoop << QStringList{"step 1"} << Marks{{2, relaxed}, {3, lowered}};
        QTest::newRow("step 0 over two parallel edges")
            << ParallelAndLoop << QStringList{"step 1", "step 0"}
            << Marks{{0, lowered}, {1, lowered}};
    }

    void chosenRowMarksItsLines()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, choices);
        QFETCH(Marks, expected);
        QVERIFY(typeEdgeList(list));
        // The pass table opened last: its first pass is the row chosen last.
        form_->showStepTable();
        form_->showPassTable();
        PassWindow* passes = form_->passWindow();
        StepWindow* steps = form_->stepWindow();
        QVERIFY(QTest::qWaitForWindowExposed(passes));
        QVERIFY(QTest::qWaitForWindowExposed(steps));

        for (const QString& choice : choices) {
            const int row = choice.section(' ', -1).toInt();
            QTableView* table = passes->table();
            if (choice.startsWith("pass"))
                table->setCurrentIndex(passes->model()->index(row, 0));
            else if (choice.startsWith("click pass"))
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                                  table->visualRect(passes->model()->index(row, 0)).center());
            else if (choice.startsWith("click step"))
                QTest::mouseClick(
                    steps->table()->viewport(), Qt::LeftButton, {},
                    steps->table()->visualRect(steps->model()->index(row, 0)).center());
            else if (choice.startsWith("step"))
                steps->showStep(row);
            else
                (choice == "close passes" ? static_cast<QWidget*>(passes) : steps)->close();
        }
        QCOMPARE(marks(), expected);
    }

    // The lines a row names agree with the picture's highlight of the same row, for every
    // pass and every step of a walk that goes round and a graph with a self-loop.
    void rowMarksAgreeWithThePicture_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("ten edges") << TenEdgeExample;
        QTest::newRow("self-loops") << corpus::SelfLoops;
        QTest::newRow("parallel edges and a loop") << ParallelAndLoop;
    }

    void rowMarksAgreeWithThePicture()
    {
        QFETCH(QString, list);
        QVERIFY(typeEdgeList(list));
        form_->showPassTable();
        PassWindow* passes = form_->passWindow();
        QVERIFY(QTest::qWaitForWindowExposed(passes));
        const int rows = std::min(passes->model()->rowCount(), 12);
        for (int row = 0; row < rows; ++row) {
            const auto pass = passes->model()->passAt(row);
            if (!pass)
                continue;
            passes->table()->setCurrentIndex(passes->model()->index(row, 0));
            QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }));
            QList<int> drawn;
            const PictureOverlay& overlay = view()->picture().overlay;
            for (std::size_t i = 0; i < view()->graph().edges.size(); ++i) {
                if (overlay.edge(i).look != EdgeLook::Plain)
                    drawn << static_cast<int>(view()->graph().edges[i].slot);
            }
            QList<int> lines = markedLines();
            std::sort(lines.begin(), lines.end());
            QCOMPARE(lines, drawn);
        }
    }

    // Right from nothing visits every node by number, then every edge by line, each once,
    // and stops on the last; the accessible focus is on the item's child all the way.
    void arrowKeysVisitEveryItemOnce()
    {
        QVERIFY(typeEdgeList(ParallelAndLoop));
        QVERIFY(focusPicture());
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(view());
        QVERIFY(!picture->focusChild());

        QStringList visited;
        QStringList announced;
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(view(), Qt::Key_Right);
            const auto item = view()->currentItem();
            QVERIFY(item.has_value());
            QAccessibleInterface* focused = picture->focusChild();
            QVERIFY(focused);
            QVERIFY(focused->state().focused);
            QCOMPARE(picture->indexOfChild(focused),
                     static_cast<int>(*FocusIndex(view()->graph(), *item)));
            visited << itemText(*item);
            announced << focused->text(QAccessible::Name);
        }
        QCOMPARE(visited, (QStringList{"node 1", "node 2", "node 12", "line 1", "line 2", "line 3",
                                       "line 4", "line 4", "line 4"}));
        QCOMPARE(
            announced.mid(2, 5),
            (QStringList{"Узел 12", "Ветвь 1 → 2, вес 7, строка 1", "Ветвь 1 → 2, вес 3, строка 2",
                         "Ветвь 2 → 2, вес 4, строка 3", "Ветвь 2 → 12, вес 5, строка 4"}));
        int focusedChildren = 0;
        for (int i = 0; i < picture->childCount(); ++i)
            focusedChildren += picture->child(i)->state().focused ? 1 : 0;
        QCOMPARE(focusedChildren, 1);

        // Back the same way, the edit box marking each edge's line as it goes.
        QTest::keyClick(view(), Qt::Key_Left);
        QCOMPARE(view()->currentEdgeLine(), std::optional<std::size_t>(2));
        QCOMPARE(markedLines(), QList<int>{2});
        QCOMPARE(view()->emphasis().focusedEdges, std::vector<std::size_t>{2});
        QTest::keyClick(view(), Qt::Key_Home);
        QCOMPARE(view()->currentNode(), std::optional<std::int32_t>(1));
        QCOMPARE(markedLines(), QList<int>{});
    }

    void focusLeavingHidesTheRing()
    {
        QVERIFY(typeEdgeList(ParallelAndLoop));
        QVERIFY(focusPicture());
        QTest::keyClick(view(), Qt::Key_End);
        QCOMPARE(view()->currentEdgeLine(), std::optional<std::size_t>(3));
        QCOMPARE(markedLines(), QList<int>{3});

        form_->Button1->setFocus();
        QVERIFY(!view()->currentItem());
        QVERIFY(view()->emphasis().empty());
        QCOMPARE(markedLines(), QList<int>{});
        // Coming back, the keyboard is where it was.
        QVERIFY(focusPicture());
        QCOMPARE(view()->currentEdgeLine(), std::optional<std::size_t>(3));
    }

    void keyboardItemOutlivesOnlyWhatStays_data()
    {
        QTest::addColumn<QString>("newList");
        QTest::addColumn<QString>("kept");

        QTest::newRow("its line still an edge")
            << QStringLiteral("1,2=7;\n1,3=3;\n3,12=5;\n2,12=5;") << "line 4";
        QTest::newRow("its line gone") << QStringLiteral("1,2=7;") << "";
    }

    void keyboardItemOutlivesOnlyWhatStays()
    {
        QFETCH(QString, newList);
        QFETCH(QString, kept);
        QVERIFY(typeEdgeList(ParallelAndLoop));
        QVERIFY(focusPicture());
        QTest::keyClick(view(), Qt::Key_End);
        QVERIFY(typeEdgeList(newList));
        QVERIFY(focusPicture());
        const auto item = view()->currentItem();
        QCOMPARE(item ? itemText(*item) : QString(), kept);
    }

    // Up and Down follow the arrows, on the graph alone.
    void upAndDownFollowTheArrows_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");

        const auto down = static_cast<int>(FocusMove::Along);
        const auto up = static_cast<int>(FocusMove::Against);
        QTest::newRow("node to the first line leaving it") << "node 1" << down << "line 1";
        QTest::newRow("edge to the node it leads to") << "line 2" << down << "node 2";
        QTest::newRow("self-loop back to its node") << "line 3" << down << "node 2";
        QTest::newRow("node no edge leaves stays") << "node 12" << down << "node 12";
        QTest::newRow("edge to the node it leaves") << "line 4" << up << "node 2";
        QTest::newRow("node to the first line entering it") << "node 2" << up << "line 1";
        QTest::newRow("node no edge enters stays") << "node 1" << up << "node 1";
        QTest::newRow("nothing yet: the first item") << "" << down << "node 1";
    }

    void upAndDownFollowTheArrows()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        route::EdgeListGraph graph;
        std::vector<std::string> list;
        for (const QString& line : ParallelAndLoop.split('\n'))
            list.push_back(line.toStdString());
        graph = route::ReadGraph(list);

        std::optional<PictureItem> start;
        for (const PictureItem& item : FocusOrder(graph)) {
            if (itemText(item) == from)
                start = item;
        }
        QCOMPARE(start.has_value(), !from.isEmpty());
        const auto moved = MoveFocus(graph, start, static_cast<FocusMove>(key));
        const QString reached = moved ? itemText(*moved) : from;
        QCOMPARE(reached, to);
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<LinkedTest>(argc, argv);
}

#include "linked_test.moc"

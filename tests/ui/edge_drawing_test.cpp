// The edge list drawn on its picture: edges drawn by dragging, weights changed in place,
// edges deleted and added from the keyboard, each one step of the edge list's undo, and
// what the format cannot hold refused with nothing written.
#include "form_test.h"
#include "picture/edge_drawing.h"
#include "picture/graph_view.h"
#include "picture/picture_hit.h"
#include "picture/weight_editor.h"
#include "platform/edge_dialog.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

std::vector<std::string> linesOf(const QString& text)
{
    std::vector<std::string> lines;
    for (const QString& line : text.split('\n'))
        lines.push_back(line.toStdString());
    return lines;
}

} // namespace

class EdgeDrawingTest : public FormTest
{
    Q_OBJECT

public:
    explicit EdgeDrawingTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    GraphView* view() const { return form_->GraphView1; }
    EdgeDrawing* drawing() const { return view()->edgeDrawing(); }
    WeightEditor* editor() const { return drawing()->weightEditor(); }
    QString text() const { return form_->Memo1->toPlainText(); }

    // Puts `text` in the edge list and waits until the picture draws it.
    bool showList(const QString& text)
    {
        form_->Memo1->setPlainText(text);
        return waitForPicture();
    }

    bool waitForPicture()
    {
        const auto expected = route::ReadGraph(linesOf(text())).edges.size();
        return QTest::qWaitFor(
            [&] { return view()->graph().edges.size() == expected && view()->upToDate(); });
    }

    QPoint nodeCentre(std::int32_t node) const
    {
        const PictureGeometry geometry = view()->pictureGeometry();
        const NodeShape* shape = geometry.node(node);
        return shape ? shape->centre.toPoint() : QPoint(-1, -1);
    }

    // The middle of the label of the edge on `line`.
    QPoint edgeLabel(std::size_t line) const
    {
        const PictureGeometry geometry = view()->pictureGeometry();
        const auto& edges = view()->graph().edges;
        for (std::size_t k = 0; k < edges.size(); ++k) {
            if (edges[k].slot == line)
                return geometry.edges[k].labelRect.center().toPoint();
        }
        return {-1, -1};
    }

    // A point on the line of the edge on `line`, off its label.
    QPoint edgeLine(std::size_t line) const
    {
        const PictureGeometry geometry = view()->pictureGeometry();
        const auto& edges = view()->graph().edges;
        for (std::size_t k = 0; k < edges.size(); ++k) {
            const EdgeShape& shape = geometry.edges[k];
            if (edges[k].slot != line)
                continue;
            for (qreal t = 0.1; t < 1; t += 0.1) {
                const QPointF p = shape.line.first() + t * (shape.tip - shape.line.first());
                if (!shape.labelRect.contains(p) && EdgeAt(geometry, p) == k)
                    return p.toPoint();
            }
        }
        return {-1, -1};
    }

    // A point of the picture away from every node and edge and from the hint strip.
    QPoint emptyPoint() const
    {
        const PictureGeometry geometry = view()->pictureGeometry();
        for (int y = 10; y < view()->height() - 40; y += 5) {
            for (int x = 10; x < view()->width() - 10; x += 5) {
                const QPointF p(x, y);
                bool clear = !NodeAt(geometry, p) && !EdgeAt(geometry, p);
                for (const NodeShape& node : geometry.nodes)
                    clear = clear && QLineF(node.centre, p).length() > node.radius + 12;
                if (clear)
                    return p.toPoint();
            }
        }
        return {-1, -1};
    }

    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers)
    {
        QTest::mousePress(view(), Qt::LeftButton, modifiers, from);
        QTest::mouseMove(view(), (from + to) / 2);
        QTest::mouseMove(view(), to);
        QTest::mouseRelease(view(), Qt::LeftButton, modifiers, to);
    }

    void typeWeight(const QString& weight)
    {
        QTest::keyClicks(editor(), weight);
        QTest::keyClick(editor(), Qt::Key_Return);
    }

    void undoInPicture() { QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier); }

private slots:
    void init() { QVERIFY(openWindow()); }

    void dragDrawsAnEdge_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // 0: empty space
        QTest::addColumn<bool>("tool");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("written");

        QTest::newRow("shift-drag node to node, after the last line")
            << "1,2=7;" << 2 << 12 << false << "Отпустите — ветвь 2 → 12"
            << "1,2=7;\n2,12=5;";
        QTest::newRow("the tool on, a plain drag")
            << "1,2=7;" << 2 << 12 << true << "Отпустите — ветвь 2 → 12"
            << "1,2=7;\n2,12=5;";
        QTest::newRow("into the first empty line")
            << "1,2=7;\n\n2,3=1;" << 3 << 12 << false << "Отпустите — ветвь 3 → 12"
            << "1,2=7;\n3,12=5;\n2,3=1;";
        QTest::newRow("a two-digit node to a one-digit one")
            << "1,10=1;\n1,2=1;" << 10 << 2 << false << "Отпустите — ветвь 10 → 2"
            << "1,10=1;\n1,2=1;\n10, 2=5;";
        QTest::newRow("into empty space: a new node, the smallest free")
            << "1,2=7;\n1,4=1;" << 1 << 0 << false << "Отпустите — ветвь 1 → 3 к новому узлу 3"
            << "1,2=7;\n1,4=1;\n1,3=5;";
    }

    void dragDrawsAnEdge()
    {
        QFETCH(QString, list);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, tool);
        QFETCH(QString, hint);
        QFETCH(QString, written);
        QVERIFY(showList(list));
        view()->drawEdgeAction()->setChecked(tool);
        const QPoint start = nodeCentre(from);
        const QPoint end = to ? nodeCentre(to) : emptyPoint();
        QVERIFY(start.x() >= 0);
        QVERIFY(end.x() >= 0);

        QTest::mousePress(view(), Qt::LeftButton, tool ? Qt::NoModifier : Qt::ShiftModifier, start);
        QTest::mouseMove(view(), (start + end) / 2);
        QTest::mouseMove(view(), end);
        QCOMPARE(drawing()->dragSource(), std::optional<std::int32_t>(from));
        QCOMPARE(drawing()->hint(), hint);
        QTest::mouseRelease(view(), Qt::LeftButton, tool ? Qt::NoModifier : Qt::ShiftModifier, end);
        QVERIFY(editor()->isVisible());
        QCOMPARE(editor()->selectedText(), editor()->text()); // one key replaces it
        QCOMPARE(text(), list);                               // nothing before Enter
        typeWeight("5");
        QCOMPARE(text(), written);
        QVERIFY(!editor()->isVisible());
        if (!to)
            QCOMPARE(drawing()->lastDropPoint(), std::optional<QPointF>(QPointF(end)));
        // One step of the list's undo takes the whole edit back.
        undoInPicture();
        QCOMPARE(text(), list);
    }

    void escapeWritesNothing()
    {
        QVERIFY(showList("1,2=7;"));
        drag(nodeCentre(2), nodeCentre(12), Qt::ShiftModifier);
        QVERIFY(editor()->isVisible());
        QTest::keyClick(editor(), Qt::Key_Escape);
        QVERIFY(!editor()->isVisible());
        QCOMPARE(text(), QString("1,2=7;"));
        QVERIFY(!form_->Memo1->document()->isUndoAvailable() ||
                (form_->Memo1->undo(), text().isEmpty()));
    }

    void plainDragWithoutToolDrawsNothing()
    {
        QVERIFY(showList("1,2=7;"));
        drag(nodeCentre(2), nodeCentre(12), Qt::NoModifier);
        QVERIFY(!editor()->isVisible());
        QCOMPARE(text(), QString("1,2=7;"));
    }

    void refusedEditWritesNothing_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("to"); // 0: empty space
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("reason");

        QTest::newRow("weight 150") << "1,2=7;" << 12 << "150"
                                    << "Вес 150 не поместится в строку: читаются веса "
                                       "от -9 до 99.";
        QTest::newRow("weight -10") << "1,2=7;" << 12 << "-10"
                                    << "Вес -10 не поместится в строку: читаются веса "
                                       "от -9 до 99.";
        QTest::newRow("no number") << "1,2=7;" << 12 << "7a"
                                   << "Вес «7a» — не целое число: читаются веса от -9 "
                                      "до 99.";
        QString everyNode;
        for (int node = 2; node <= 11; ++node)
            everyNode += QStringLiteral("1,%1=1;\n").arg(node);
        QTest::newRow("a 13th node")
            << everyNode << 0 << ""
            << "Новый узел не добавить: в графе уже все 12 узлов, больше их не бывает.";
    }

    void refusedEditWritesNothing()
    {
        QFETCH(QString, list);
        QFETCH(int, to);
        QFETCH(QString, weight);
        QFETCH(QString, reason);
        QVERIFY(showList(list));
        const QPoint end = to ? nodeCentre(to) : emptyPoint();
        QVERIFY(end.x() >= 0);
        drag(nodeCentre(2), end, Qt::ShiftModifier);
        if (!weight.isEmpty()) {
            QVERIFY(editor()->isVisible());
            typeWeight(weight);
            // The editor stays for the weight to be typed again.
            QVERIFY(editor()->isVisible());
            QCOMPARE(editor()->selectedText(), weight);
        }
        QCOMPARE(drawing()->lastRefusal(), reason);
        QCOMPARE(text(), list);
        QVERIFY(!form_->Memo1->document()->isUndoAvailable() ||
                (form_->Memo1->undo(), text().isEmpty()));
    }

    void weightChangedInPlace_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("double click on the weight") << "label";
        QTest::newRow("double click on the line") << "line";
        QTest::newRow("F2 on the edge clicked") << "F2";
    }

    void weightChangedInPlace()
    {
        QFETCH(QString, how);
        const QString list = "1,2=7; to B\n2,12=5;";
        QVERIFY(showList(list));
        const QPoint at = how == "label" ? edgeLabel(0) : edgeLine(0);
        QVERIFY(at.x() >= 0);
        QSignalSpy passTable(view(), &GraphView::passTableRequested);
        if (how == "F2") {
            QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, at);
            QCOMPARE(view()->currentEdgeLine(), std::optional<std::size_t>(0));
            QTest::keyClick(view(), Qt::Key_F2);
        } else {
            QTest::mouseDClick(view(), Qt::LeftButton, Qt::NoModifier, at);
        }
        QVERIFY(editor()->isVisible());
        QCOMPARE(editor()->text(), QString("7"));
        QCOMPARE(editor()->selectedText(), QString("7"));
        typeWeight("42");
        QCOMPARE(text(), QString("1,2=42; to B\n2,12=5;"));
        QCOMPARE(passTable.count(), 0);
        QTest::keyClick(form_->Memo1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), list);
    }

    void doubleClickElsewhereOpensThePassTable()
    {
        QVERIFY(showList("1,2=7;\n2,12=5;"));
        QSignalSpy passTable(view(), &GraphView::passTableRequested);
        const QPoint empty = emptyPoint();
        QVERIFY(empty.x() >= 0);
        QTest::mouseDClick(view(), Qt::LeftButton, Qt::NoModifier, empty);
        QCOMPARE(passTable.count(), 1);
        QVERIFY(!editor()->isVisible());
    }

    void deleteRemovesTheLine_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("left");
        QTest::newRow("a middle line, those after it move up") << 1 << "1,2=7;\n3,12=5;";
        QTest::newRow("the first line") << 0 << "2,3=1;\n3,12=5;";
        QTest::newRow("the last line") << 2 << "1,2=7;\n2,3=1;";
    }

    void deleteRemovesTheLine()
    {
        QFETCH(int, line);
        QFETCH(QString, left);
        const QString list = "1,2=7;\n2,3=1;\n3,12=5;";
        QVERIFY(showList(list));
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, edgeLine(line));
        QCOMPARE(view()->currentEdgeLine(), std::optional<std::size_t>(line));
        QTest::keyClick(view(), Qt::Key_Delete);
        QCOMPARE(text(), left);
        QVERIFY(waitForPicture());
        // The tool tips name the lines as they are now.
        QCOMPARE(view()->graph().edges.size(), std::size_t(2));
        undoInPicture();
        QCOMPARE(text(), list);
    }

    void addEdgeDialog_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("an edge after the last line")
            << "1,2=7;" << 2 << 12 << 5 << true << "1,2=7;\n2,12=5;"
            << "";
        QTest::newRow("cancelled") << "1,2=7;" << 2 << 12 << 5 << false << "1,2=7;"
                                   << "";
        QString full;
        for (int k = 0; k < 25; ++k)
            full += "1,2=7;\n";
        full.chop(1);
        // Refused before the dialog opens: nothing typed into it could be written.
        QTest::newRow("all 25 lines taken")
            << full << 2 << 12 << 5 << false << full
            << "Ветвь некуда записать: все 25 читаемых строк заняты, а строки после 25-й не "
               "читаются.";
        QTest::newRow("25 lines, one of them empty")
            << QString(full).replace(7 * 3, 6, QString()) << 2 << 12 << 5 << true
            << QString(full).replace(7 * 3, 6, QStringLiteral("2,12=5;")) << "";
    }

    void addEdgeDialog()
    {
        QFETCH(QString, list);
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(int, weight);
        QFETCH(bool, answered);
        QFETCH(QString, written);
        QFETCH(QString, refusal);
        QVERIFY(showList(list));
        if (answered)
            prompter_.edgeAnswers.append(platform::EdgeAnswer{source, target, weight});
        QAction* add = drawing()->addEdgeAction();
        QVERIFY(view()->findChild<QMenu*>()->actions().contains(add));
        add->trigger();
        QCOMPARE(prompter_.edgeRequests.size(), refusal.isEmpty() ? 1 : 0);
        QCOMPARE(text(), written);
        QCOMPARE(drawing()->lastRefusal(), refusal);
    }

    void dialogOffersAFreeNode()
    {
        QVERIFY(showList("1,2=7;\n2,3=4;"));
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, edgeLine(1));
        drawing()->addEdgeAction()->trigger();
        QCOMPARE(prompter_.edgeRequests.size(), 1);
        // On from the edge chosen, to the first node not yet drawn.
        QCOMPARE(prompter_.edgeRequests[0].source, 3);
        QCOMPARE(prompter_.edgeRequests[0].target, 4);
    }

    void hintStrip_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("edited"); // an edge written from the picture before
        QTest::addColumn<bool>("tool");
        QTest::addColumn<QString>("over"); // "empty", "node" (node 2) or "edge" (line 1)
        QTest::addColumn<QString>("hint"); // empty: no strip

        const QString first = "Shift + перетаскивание от узла к узлу — новая ветвь";
        QTest::newRow("an empty list, over empty space")
            << "" << false << false << "empty" << first;
        QTest::newRow("the tool on") << "" << false << true << "empty"
                                     << "Перетаскивание от узла к узлу — новая ветвь";
        QTest::newRow("a typed graph, over empty space") << "1,2=7;" << false << false << "empty"
                                                         << "";
        QTest::newRow("once known, empty space keeps the legend")
            << "1,2=7;" << true << false << "empty"
            << "";
        QTest::newRow("over a node, the legend kept") << "1,2=7;" << true << false << "node"
                                                      << "";
        QTest::newRow("over an edge, the legend kept") << "1,2=7;" << true << false << "edge"
                                                       << "";
        QTest::newRow("over a node before any edge is drawn")
            << "1,2=7;" << false << false << "node"
            << "";
    }

    void hintStrip()
    {
        QFETCH(QString, list);
        QFETCH(bool, edited);
        QFETCH(bool, tool);
        QFETCH(QString, over);
        QFETCH(QString, hint);
        QVERIFY(showList(list));
        if (edited) {
            prompter_.edgeAnswers.append(platform::EdgeAnswer{2, 12, 5});
            drawing()->addEdgeAction()->trigger();
            QVERIFY(waitForPicture());
            form_->Memo1->setFocus(); // the strip for the current edge aside
        }
        view()->drawEdgeAction()->setChecked(tool);
        const QPoint at = over == "node"   ? nodeCentre(2)
                          : over == "edge" ? edgeLine(0)
                                           : emptyPoint();
        QVERIFY(at.x() >= 0);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(view(), &enter);
        QTest::mouseMove(view(), at);
        QCOMPARE(drawing()->hintShown(), !hint.isEmpty());
        if (!hint.isEmpty())
            QCOMPARE(drawing()->hint(), hint);
    }

    // Over a node or an edge the tool tip says what a gesture does there.
    void toolTipSaysWhatAGestureDoes_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<bool>("tool");
        QTest::addColumn<QString>("tip");
        QTest::newRow("a node") << "node" << false
                                << "Узел 2\nShift + перетаскивание от узла 2 — новая ветвь из него";
        QTest::newRow("a node, the tool on")
            << "node" << true << "Узел 2\nПеретаскивание от узла 2 — новая ветвь из него";
        QTest::newRow("an edge") << "edge" << false
                                 << "Ветвь 1 → 2, вес 7, строка 1\nДвойной щелчок — изменить вес "
                                    "ветви 1 → 2; щелчок, Delete — удалить";
    }

    void toolTipSaysWhatAGestureDoes()
    {
        QFETCH(QString, over);
        QFETCH(bool, tool);
        QFETCH(QString, tip);
        QVERIFY(showList("1,2=7;"));
        view()->drawEdgeAction()->setChecked(tool);
        const QPoint at = over == "node" ? nodeCentre(2) : edgeLine(0);
        QCOMPARE(view()->toolTipAt(QPointF(at) / view()->zoom()), tip);
    }

    // The dialog offers what it was asked with and lets through only what a line holds.
    void edgeDialogHoldsWhatALineReads()
    {
        EdgeDialog dialog(platform::EdgeRequest{nullptr, 10, 2, 5});
        const QList<QSpinBox*> boxes = dialog.findChildren<QSpinBox*>();
        QCOMPARE(boxes.size(), 3);
        QCOMPARE(dialog.answer().source, 10);
        QCOMPARE(dialog.answer().target, 2);
        QCOMPARE(dialog.answer().weight, 5);
        // Whatever is typed past either end, the answer is a line the reader reads back.
        for (const int typed : {150, -10}) {
            for (QSpinBox* box : boxes)
                box->setValue(typed);
            const platform::EdgeAnswer answer = dialog.answer();
            const route::EditOutcome written =
                route::AddEdgeLine({}, {answer.source, answer.target, answer.weight});
            QVERIFY2(written.edit, written.refusal.c_str());
        }
    }

    // The pointer's reach over an edge from (0, 0) to (100, 0), its label at (40, 10).
    void edgeHit_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hit");
        QTest::newRow("on the line") << QPointF(50, 0) << true;
        QTest::newRow("8 px beside it") << QPointF(50, 8) << true;
        QTest::newRow("9 px beside it") << QPointF(50, -9) << false;
        QTest::newRow("near the arrow's tip") << QPointF(108, 3) << true;
        QTest::newRow("past the tip") << QPointF(115, 0) << false;
        QTest::newRow("on the label, away from the line") << QPointF(45, 14) << true;
        QTest::newRow("in a node's circle") << QPointF(-5, 0) << false;
    }

    void edgeHit()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, hit);
        PictureGeometry geometry;
        geometry.nodes = {{1, QPointF(-10, 0), 10, {}, {}}, {2, QPointF(120, 0), 10, {}, {}}};
        geometry.edges = {{QPolygonF({QPointF(0, 0), QPointF(100, 0)}),
                           QPointF(110, 0),
                           1,
                           4,
                           "7",
                           QRectF(40, 10, 10, 8),
                           {},
                           1,
                           2}};
        QCOMPARE(EdgeAt(geometry, point).has_value(), hit);
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<EdgeDrawingTest>(argc, argv);
}

#include "edge_drawing_test.moc"

// The picture in English: its legend, its description, what screen readers find in it, its
// menu, buttons, hints and messages, said at once when the language changes, with the nodes
// where they stood; and the Russian texts given back exactly on the way back.
#include "form_test.h"
#include "picture/edge_drawing.h"
#include "picture/graph_view.h"
#include "picture/picture_hit.h"
#include "picture/picture_tools.h"
#include "picture/weight_editor.h"
#include "platform/language.h"
#include "route/route.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <map>

namespace {

const QString TenEdgeExample = QStringLiteral(
    "1,2=7;\n1,3=9;\n1,6=14;\n2,3=10;\n2,4=15;\n3,4=11;\n3,6=2;\n4,5=6;\n5,12=9;\n6,12=9;");

bool hasCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// Each text the picture shows or gives a screen reader, named by where it is.
using Texts = std::map<QString, QString>;

} // namespace

class PictureEnglishTest : public FormTest
{
    Q_OBJECT

public:
    explicit PictureEnglishTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    GraphView* view() const { return form_->GraphView1; }
    EdgeDrawing* drawing() const { return view()->edgeDrawing(); }

    bool showList(const QString& text)
    {
        form_->Memo1->setPlainText(text);
        form_->refreshGraph();
        return QTest::qWaitFor([&] { return view()->upToDate(); }, 10000);
    }

    void execute()
    {
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }));
    }

    static void speak(platform::Language language)
    {
        platform::UseLanguage(language);
        // The widgets are told by events posted to them.
        QCoreApplication::processEvents();
    }

    QPoint nodeCentre(std::int32_t node) const
    {
        const PictureGeometry geometry = view()->pictureGeometry();
        const NodeShape* shape = geometry.node(node);
        return shape ? shape->centre.toPoint() : QPoint(-1, -1);
    }

    QPoint edgeLabel(std::size_t index) const
    {
        return view()->pictureGeometry().edges.at(index).labelRect.center().toPoint();
    }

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

    Texts texts() const
    {
        Texts said;
        const auto legend = view()->picture().legend();
        for (std::size_t i = 0; i < legend.size(); ++i)
            said[QStringLiteral("legend %1").arg(i)] = legend[i].text;
        said[QStringLiteral("description")] = view()->accessibleDescription();
        said[QStringLiteral("name")] = view()->accessibleName();
        said[QStringLiteral("keys")] = view()->whatsThis();
        for (QAction* action : view()->contextMenu()->actions()) {
            if (!action->isSeparator())
                said[QStringLiteral("menu ") + action->text()] = action->text();
        }
        said[QStringLiteral("draw edge tip")] = view()->drawEdgeAction()->toolTip();
        for (QToolButton* button : view()->tools()->buttons())
            said[QStringLiteral("button ") + button->toolTip()] = button->toolTip();
        said[QStringLiteral("buttons")] = view()->tools()->accessibleName();
        said[QStringLiteral("weight box")] = drawing()->weightEditor()->accessibleName();
        said[QStringLiteral("hint")] = drawing()->hint();
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(view());
        const auto& graph = view()->graph();
        for (std::size_t i = 0; i < graph.nodes.size() + graph.edges.size(); ++i) {
            QAccessibleInterface* item = picture->child(static_cast<int>(i));
            said[QStringLiteral("item %1").arg(i)] = item->text(QAccessible::Name);
            said[QStringLiteral("item %1 state").arg(i)] = item->text(QAccessible::Description);
        }
        if (!graph.edges.empty()) {
            said[QStringLiteral("tip at a node")] = view()->toolTipAt(nodeCentre(1));
            said[QStringLiteral("tip at an edge")] = view()->toolTipAt(edgeLabel(0));
        }
        said[QStringLiteral("tip elsewhere")] = view()->toolTipAt(QPointF(-10, -10));
        return said;
    }

    // Where each node is drawn: a language changes no place.
    std::map<std::int32_t, QRectF> places() const
    {
        std::map<std::int32_t, QRectF> at;
        for (const std::int32_t node : view()->graph().nodes)
            at[node] = view()->nodeRect(node);
        return at;
    }

    void verifyEnglish(const Texts& said) const
    {
        for (const auto& [where, text] : said)
            QVERIFY2(!hasCyrillic(text), qPrintable(where + ": " + text));
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup()
    {
        speak(platform::Language::Russian);
        form_.reset();
    }

    // After Execute: every text in English at once, nothing laid out again, nothing moved;
    // and back in Russian every text as it was.
    void pictureSwitchesLanguageInPlace()
    {
        QVERIFY(showList(TenEdgeExample));
        execute();
        const Texts russian = texts();
        const auto placed = places();
        const QString arrangement = view()->picture().layout.arrangement;
        QCOMPARE(russian.at("legend 1"), QStringLiteral("Обход: 1 2 3 4 5 12, стоимость 43"));

        speak(platform::Language::English);
        QVERIFY(view()->upToDate());
        QCOMPARE(view()->picture().layout.arrangement, arrangement);
        QCOMPARE(places(), placed);
        const Texts english = texts();
        verifyEnglish(english);
        QCOMPARE(english.at("legend 0"), QStringLiteral("Shortest path: 1 3 6 12, cost 20"));
        QCOMPARE(english.at("legend 1"), QStringLiteral("The walk: 1 2 3 4 5 12, cost 43"));
        QCOMPARE(english.at("description"),
                 QStringLiteral("Nodes: 7, edges: 10. Path walked: 1 2 3 4 5 12, cost 43. "
                                "Shortest path: 1 3 6 12, cost 20"));
        QCOMPARE(english.at("name"), QStringLiteral("Graph"));
        QVERIFY(english.at("keys").startsWith(QStringLiteral("Keys while the picture has the "
                                                             "focus:\n")));
        QCOMPARE(english.at("item 0"), QStringLiteral("Node 1"));
        QCOMPARE(english.at("item 0 state"), QStringLiteral("filled"));
        QCOMPARE(english.at("item 7"), QStringLiteral("Edge 1 → 2, weight 7, line 1"));
        QCOMPARE(english.at("item 7 state"), QStringLiteral("taken"));
        QCOMPARE(english.at("item 5 state"), QString());
        QCOMPARE(english.at("item 8 state"), QStringLiteral("on the shortest path"));
        QCOMPARE(english.at("item 10"), QStringLiteral("Edge 2 → 3, weight 10, line 4"));
        QCOMPARE(english.at("item 10 state"), QStringLiteral("taken"));
        QCOMPARE(english.at("buttons"), QStringLiteral("Picture commands"));
        QCOMPARE(english.at("weight box"), QStringLiteral("Edge weight"));
        QCOMPARE(english.at("hint"), QStringLiteral("Shift + drag from node to node — a new edge"));
        QCOMPARE(english.at("tip at a node"),
                 QStringLiteral("Node 1\nShift + drag from node 1 — a new edge out of it"));
        QCOMPARE(english.at("tip at an edge"),
                 QStringLiteral("Edge 1 → 2, weight 7, line 1\nDouble-click — change the weight "
                                "of edge 1 → 2; click, Delete — remove it"));
        QCOMPARE(english.at("draw edge tip"),
                 QStringLiteral("Dragging from node to node draws an edge"));
        QStringList menu;
        for (QAction* action : view()->menuActions()) {
            if (!action->isSeparator() && !action->menu())
                menu << action->text();
        }
        QCOMPARE(menu, (QStringList{"The walk pass by pass…", "The shortest path step by step…",
                                    "Test yourself…", "Save picture…", "Copy picture",
                                    "Picture in a separate window", "Lay out again", "Save report…",
                                    "Edge", "Add edge…", "New variant"}));
        QVERIFY(english.count("button The shortest path step by step (F7)"));
        QVERIFY(english.count("button Test yourself (F8)"));

        speak(platform::Language::Russian);
        QCOMPARE(places(), placed);
        QCOMPARE(view()->picture().layout.arrangement, arrangement);
        QCOMPARE(texts(), russian);
    }

    // Every kind of highlight made in Russian, then said in English with its numbers, and
    // given back.
    void highlightsAreSaidAgain_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("shown"); // "walk", "pass 2", "step 1", "part 1 2"
        QTest::addColumn<QStringList>("english");

        QTest::newRow("a pass") << TenEdgeExample << "pass 2"
                                << QStringList{"Pass 2: from node 2 to node 3, Best 17"};
        QTest::newRow("two moves in a pass")
            << "1,2=5;\n2,3=-1\n3,12=2;"
            << "walk"
            << QStringList{"The walk: 1 2 3 12, cost 6",
                           "Path walked: 1 2 3 12, cost 6. The result box shows the node where "
                           "each pass ended: "};
        QTest::newRow("the box cut")
            << "1,2=1;\n2,3=1;\n3,4=1;\n4,5=1;\n5,6=1;\n6,7=1;\n7,8=1;\n8,9=1;\n9,10=1;\n10,11=1;"
               "\n11,12=1;"
            << "walk"
            << QStringList{"The result box shows the first 20 characters of the path: "
                           "1 2 3 4 5 6 7 8 9 10…"};
        QTest::newRow("a line to no node")
            << "1,2=1;\n2,13=1;"
            << "walk"
            << QStringList{"The walk: 1 2. The walk stops at node 2. Line 2: node 13 is outside "
                           "the range 1 to 12",
                           "label stop, filled, circled",
                           "Nodes: 3, edges: 2, nodes outside the graph: 13. "};
        QTest::newRow("node 12 out of reach")
            << "1,2=1;\n2,1=1;"
            << "walk" << QStringList{"Node 12 cannot be reached from node 1. The walk "};
        QTest::newRow("a step") << TenEdgeExample << "step 1"
                                << QStringList{"label 7, filled", "lowered the label"};
        QTest::newRow("a part of a step")
            << TenEdgeExample << "part 1 1" << QStringList{"did not lower the label"};
    }

    void highlightsAreSaidAgain()
    {
        QFETCH(QString, list);
        QFETCH(QString, shown);
        QFETCH(QStringList, english);
        QVERIFY(showList(list));
        const QStringList how = shown.split(' ');
        std::vector<std::string> lines;
        for (const QString& line : list.split('\n'))
            lines.push_back(line.toStdString());
        const route::EdgeListGraph graph = view()->graph();
        if (how[0] == "walk") {
            execute();
        } else if (how[0] == "pass") {
            view()->showPass(route::WalkTrace(graph.table).pass(how[1].toULongLong()));
        } else {
            const auto trace = route::TraceShortestPath(route::ReadEdgeList(lines));
            view()->showOverlay(
                how[0] == "step" ? StepOverlay(graph, trace, how[1].toUInt())
                                 : SubStepOverlay(graph, trace, how[1].toUInt(), how[2].toUInt()));
        }
        QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }));
        const Texts russian = texts();
        const auto placed = places();

        speak(platform::Language::English);
        const Texts said = texts();
        QStringList all;
        for (const auto& [where, text] : said)
            all << text;
        const QString joined = all.join('\n');
        for (const QString& text : english)
            QVERIFY2(joined.contains(text), qPrintable(joined));
        verifyEnglish(said);
        QCOMPARE(places(), placed);

        speak(platform::Language::Russian);
        QCOMPARE(texts(), russian);
        QCOMPARE(places(), placed);
    }

    // Graphviz not there: the sentence that says so, made before the switch, said again.
    void layoutFailureIsSaidAgain()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir nothing;
        qputenv("PATH", nothing.path().toLocal8Bit());
        const bool shown = showList(TenEdgeExample);
        qputenv("PATH", path);
        QVERIFY(shown);
        const QString russian = view()->accessibleDescription();
        QVERIFY2(russian.contains(QStringLiteral("Graphviz не смог расположить граф (программа "
                                                 "dot не найдена)")),
                 qPrintable(russian));

        speak(platform::Language::English);
        QVERIFY2(view()->accessibleDescription().startsWith(
                     QStringLiteral("Nodes: 7, edges: 10. Graphviz could not lay the graph out "
                                    "(the dot program was not found): the nodes are placed on "
                                    "a circle, the edges drawn without it. ")),
                 qPrintable(view()->accessibleDescription()));
        QCOMPARE(view()->picture().legend().front().text, view()->picture().layoutFailure);
        // Each reason, with its numbers.
        const struct
        {
            LayoutFailure failure;
            const char* said;
        } reasons[] = {
            {{LayoutFailure::Kind::TimedOut, 2}, "dot did not answer within 2 s"},
            {{LayoutFailure::Kind::ExitCode, 139}, "dot exited with code 139"},
            {{LayoutFailure::Kind::Crashed}, "dot crashed"},
            {{LayoutFailure::Kind::FailedToStart}, "dot did not start"},
            {{LayoutFailure::Kind::AnswerTooLong}, "dot gave too long an answer"},
            {{LayoutFailure::Kind::Unreadable}, "dot gave an answer that cannot be read"},
            {{LayoutFailure::Kind::Cancelled}, "cancelled"},
        };
        QList<LayoutFailure> all;
        QStringList words;
        for (const auto& reason : reasons) {
            QCOMPARE(reason.failure.text(), QString::fromUtf8(reason.said));
            all << reason.failure;
            words << QString::fromUtf8(reason.said);
        }
        QCOMPARE(LayoutFailureSentence(all),
                 QStringLiteral("Graphviz could not lay the graph out (%1): the nodes are placed "
                                "on a circle, the edges drawn without it")
                     .arg(words.join("; ")));

        speak(platform::Language::Russian);
        QCOMPARE(view()->accessibleDescription(), russian);
    }

    // What the strip and the tool tips say a gesture does, and why an edit is refused.
    void gesturesInEnglish()
    {
        QVERIFY(showList(QStringLiteral("1,2=7;\n1,4=1;")));
        speak(platform::Language::English);

        view()->drawEdgeAction()->setChecked(true);
        QCOMPARE(drawing()->gestureAt(nodeCentre(2)),
                 QStringLiteral("Drag from node 2 — a new edge out of it"));
        QCOMPARE(drawing()->gestureAt(QPointF(-10, -10)),
                 QStringLiteral("Drag from node to node — a new edge"));
        view()->drawEdgeAction()->setChecked(false);

        const QPoint from = nodeCentre(1);
        QTest::mousePress(view(), Qt::LeftButton, Qt::ShiftModifier, from);
        QTest::mouseMove(view(), (from + nodeCentre(4)) / 2);
        QTest::mouseMove(view(), nodeCentre(4));
        QCOMPARE(drawing()->hint(), QStringLiteral("Release — edge 1 → 4"));
        QTest::mouseMove(view(), from);
        QCOMPARE(drawing()->hint(), QStringLiteral("Drag on to another node or into empty space"));
        const QPoint empty = emptyPoint();
        QVERIFY(empty.x() >= 0);
        QTest::mouseMove(view(), empty);
        QCOMPARE(drawing()->hint(), QStringLiteral("Release — edge 1 → 3 to the new node 3"));
        QTest::mouseRelease(view(), Qt::LeftButton, Qt::ShiftModifier, empty);
        QVERIFY(drawing()->weightEditor()->isVisible());
        QCOMPARE(drawing()->hint(), QStringLiteral("Enter — set the weight, Escape — cancel"));
        QTest::keyClick(drawing()->weightEditor(), Qt::Key_Escape);

        // The list changed and not yet drawn: its edge is not the one to edit.
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, edgeLabel(0));
        QVERIFY(view()->currentEdgeLine().has_value());
        form_->Memo1->setPlainText(QStringLiteral("1,2=8;\n1,4=1;"));
        drawing()->editCurrentWeight();
        QCOMPARE(drawing()->lastRefusal(),
                 QStringLiteral("Line 1 has changed since the picture was drawn: wait for the "
                                "new picture."));
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<PictureEnglishTest>(argc, argv);
}

#include "picture_english_test.moc"

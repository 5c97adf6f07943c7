// The picture on hard graphs: readable by the geometry rules, its words agreeing with
// what it draws. DEYROUTE_PICTURE_DIR, when set, keeps a PNG of every case for a look.
#include "form_test.h"
#include "picture/graph_view.h"
#include "picture_corpus.h"
#include "ui/step_window.h"

#include <cmath>

#include <cmath>

#include <QDir>
#include <QImage>
#include <QPushButton>

class PictureTest : public FormTest
{
    Q_OBJECT

public:
    explicit PictureTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    GraphView* view() const { return form_->GraphView1; }

    // Types the list, executes where asked, and waits for the picture to show it.
    bool draw(const QString& text, bool executed)
    {
        form_->Memo1->setPlainText(text);
        if (executed)
            QTest::mouseClick(form_->Button1, Qt::LeftButton);
        else
            form_->refreshGraph();
        // False means the view did not catch up within ten seconds. Callers wrap the call in
        // QVERIFY, so a timeout ends the test there instead of judging an outdated picture.
        return QTest::qWaitFor([&] { return view()->upToDate(); }, 10000);
    }

    // Grabs the whole form, not the view alone, so the list and the legend's surroundings can be
    // seen with the graph. Without a directory it does nothing.
    void keep(const QString& name)
    {
        const QString dir = qEnvironmentVariable("DEYROUTE_PICTURE_DIR");
        if (!dir.isEmpty())
            form_->grab().save(QDir(dir).filePath(name + ".png"));
    }

    // Judges the geometry together with the view's own font. The joined text doubles as the
    // failure message.
    QString faults() const
    {
        return ReadabilityFaults(view()->pictureGeometry(), view()->font()).join("; ");
    }

private slots:
    // Qt Test runs init() before and cleanup() after each data row, so a row starts with a new
    // window and nothing left over from the row before.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { form_.reset(); }

    void readableOnHardGraphs_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<bool>("executed");
        // Whether some readable arrangement has node 12 right of or below node 1: the chain,
        // the ring and the star read well only round a circle.
        QTest::addColumn<bool>("forward");
        QTest::newRow("ten-edge example") << corpus::TenEdgeExample << true << true;
        QTest::newRow("chain of eleven") << corpus::chain() << true << false;
        QTest::newRow("ring of twelve") << corpus::ring() << false << false;
        QTest::newRow("star") << corpus::star() << false << false;
        QTest::newRow("twenty-five crossing edges") << corpus::dense() << false << true;
        QTest::newRow("parallel edges and self-loops") << corpus::ParallelAndLoops << false << true;
        QTest::newRow("bouncing walk") << corpus::Bouncing << true << true;
        QTest::newRow("self-loops on the walk") << corpus::SelfLoops << true << true;
        QTest::newRow("negative cycle") << corpus::NegativeCycle << false << true;
    }

    void readableOnHardGraphs()
    {
        QFETCH(QString, edges);
        QFETCH(bool, executed);
        QFETCH(bool, forward);
        QVERIFY(draw(edges, executed));
        // Kept before the check: a failing QVERIFY2 returns from the test, and the failing case is
        // the one worth looking at.
        keep(QTest::currentDataTag());
        QVERIFY2(faults().isEmpty(),
                 qPrintable(view()->picture().layout.arrangement + ": " + faults()));
        // The picture reads the way the walk goes where it can: node 12 right of node 1 or
        // below it, more so than above or below, left or right of it.
        if (!forward)
            return;
        const PictureGeometry geometry = view()->pictureGeometry();
        const NodeShape* start = geometry.node(1);
        const NodeShape* goal = geometry.node(12);
        QVERIFY(start && goal);
        const qreal across = goal->centre.x() - start->centre.x();
        const qreal down = goal->centre.y() - start->centre.y();
        // Qt's y grows downwards, so a positive down means below. With node 12 at 30 across and
        // -20 down from node 1 the first half holds; at 10 and -20 neither does, as the goal lies
        // mainly above. An exact diagonal such as 20 and 20 passes.
        QVERIFY2((across > 0 && across >= std::abs(down)) || (down > 0 && down >= std::abs(across)),
                 qPrintable(view()->picture().layout.arrangement +
                            QStringLiteral(": 1 at %1, %2; 12 at %3, %4")
                                .arg(start->centre.x())
                                .arg(start->centre.y())
                                .arg(goal->centre.x())
                                .arg(goal->centre.y())));
    }

    // The legend gives the walk's real route, every move, repeats written once, never
    // short of 12; the weights drawn on the walk add up to the cost it gives.
    void legendTellsTheWalk_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("legend");
        QTest::newRow("ten-edge example")
            << corpus::TenEdgeExample << "Обход: 1 2 3 4 5 12, стоимость 43";
        QTest::newRow("chain of eleven")
            << corpus::chain() << "Обход: 1 2 3 4 5 6 7 8 9 10 11 12, стоимость 11";
        QTest::newRow("bouncing walk") << corpus::Bouncing << "Обход: (1 2)×667 12, стоимость 9996";
        // A negative weight counts like any other: 5 - 1 + 2 = 6.
        QTest::newRow("two moves in one pass")
            << corpus::lines({"1,2=5;", "2,3=-1", "3,12=2;"}) << "Обход: 1 2 3 12, стоимость 6";
        QTest::newRow("self-loops add their weight")
            << corpus::SelfLoops << "Обход: 1 2 3 12, стоимость 30";
    }

    void legendTellsTheWalk()
    {
        QFETCH(QString, edges);
        QFETCH(QString, legend);
        QVERIFY(draw(edges, true));
        const Picture& picture = view()->picture();
        QStringList texts;
        for (const auto& line : picture.legend())
            texts << line.text;
        QVERIFY2(texts.contains(legend), qPrintable(texts.join(" | ")));
        // Cuts the legend's first word off, leaving for instance "1 2 3 12, стоимость 6": the
        // description must carry the same route and cost but may introduce them differently.
        QVERIFY(picture.description().contains(legend.mid(legend.indexOf(' ') + 1)));

        qint64 drawn = 0;
        for (std::size_t i = 0; i < picture.graph.edges.size(); ++i) {
            // Overlay marks and graph edges share one index, so mark i belongs to edge i.
            const EdgeMark mark = picture.overlay.edge(i);
            if (mark.look != EdgeLook::Walked)
                continue;
            // A badge is one sign followed by the number of times the edge is walked; mid(1) drops
            // the sign. An edge without a badge counts once.
            const qint64 times = mark.badge.isEmpty() ? 1 : mark.badge.mid(1).toLongLong();
            drawn += times * picture.graph.edges[i].weight;
        }
        // The cost is the legend's last word, so it is compared as text.
        QCOMPARE(QString::number(drawn), legend.section(' ', -1));
    }

    // Each step of the search on the picture: its labels beside the nodes, as readable as
    // the rest, the description naming the step; closing the window gives the picture back.
    void stepsOfTheSearchFollowOnThePicture_data()
    {
        QTest::addColumn<QString>("edges");
        // Expected number of steps, step 0 included; a 0 here leaves the count unchecked.
        QTest::addColumn<int>("steps");
        QTest::newRow("ten-edge example") << corpus::TenEdgeExample << 7;
        QTest::newRow("negative edge")
            << corpus::lines({"1,2=4;", "1,3=2;", "3,2=-3;", "2,12=1;"}) << 3;
        QTest::newRow("twenty-five crossing edges") << corpus::dense() << 0;
    }

    void stepsOfTheSearchFollowOnThePicture()
    {
        QFETCH(QString, edges);
        QFETCH(int, steps);
        QVERIFY(draw(edges, false));
        form_->showStepTable();
        StepWindow* window = form_->stepWindow();
        QVERIFY(window);
        if (steps > 0)
            QCOMPARE(window->stepCount(), steps);
        for (int step = 0; step < window->stepCount(); ++step) {
            window->showStep(step);
            // Checked without waiting: showing a step must leave the picture up to date at once.
            QVERIFY(view()->upToDate());
            // Step 0 has no number to look for: a null QString is contained in any text, so the
            // check below passes for it.
            const QString title = step == 0 ? QString() : QStringLiteral(" %1:").arg(step);
            QVERIFY2(view()->accessibleDescription().contains(title),
                     qPrintable(view()->accessibleDescription()));
            QVERIFY2(faults().isEmpty(),
                     qPrintable(QStringLiteral("step %1: ").arg(step) + faults()));
            // Each shape whose number route::IsNode accepts needs a note at every step; others may
            // go without.
            for (const NodeShape& node : view()->pictureGeometry().nodes)
                QVERIFY2(!node.note.isEmpty() || !route::IsNode(node.number),
                         qPrintable(QString::number(node.number)));
            // The seven-step row runs from 0 to 6 and is kept; the three-step row ends at 2 and is
            // not.
            if (step == 3)
                keep(QStringLiteral("step 3 of ") + QTest::currentDataTag());
        }
        window->close();
        QTRY_VERIFY(!view()->accessibleDescription().contains(QStringLiteral("постоянный")));
        for (const NodeShape& node : view()->pictureGeometry().nodes)
            QVERIFY(node.note.isEmpty());
    }

    void readableOnRandomLists()
    {
        int failed = 0;
        QStringList first;
        int index = 0;
        for (const QString& list : corpus::randomLists(400, 25)) {
            // Each list as opened: its own arrangement, not one held round the last list's.
            view()->forgetPlaces();
            QVERIFY(draw(list, false));
            const QString broken = faults();
            if (!broken.isEmpty()) {
                ++failed;
                keep(QStringLiteral("random-%1").arg(index));
                if (qEnvironmentVariableIsSet("DEYROUTE_PICTURE_DIR"))
                    qInfo("list %d (%s): %s", index,
                          qPrintable(view()->picture().layout.arrangement), qPrintable(broken));
                if (first.size() < 3)
                    first << QStringLiteral("list %1 (%2): %3")
                                 .arg(index)
                                 .arg(view()->picture().layout.arrangement, broken);
            }
            ++index;
        }
        QVERIFY2(failed == 0,
                 qPrintable(QString::number(failed) + " unreadable: " + first.join(" | ")));
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<PictureTest>(argc, argv);
}

#include "picture_test.moc"

// A variant has one drawing: «Новый вариант» shows the graph in the window as its task
// sheet and answer key draw it, node for node, whatever the window's own highlights would
// have chosen; the window never waits for it.
#include "form_test.h"
#include "picture/graph_view.h"
#include "picture/picture_export.h"
#include "route/route.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>

#include <cmath>
#include <map>

namespace {

struct Fit
{
    double scale = 0;
    double worst = 1e9; // the farthest a node stands from where the sheet's places put it
};

// The window's node centres against the sheet's, up to a scale and a shift: the least
// squares fit and its worst miss, in the window's pixels.
Fit fitOf(const std::map<std::int32_t, QPointF>& sheet,
          const std::map<std::int32_t, QPointF>& window)
{
    Fit fit;
    if (sheet.size() != window.size() || sheet.size() < 2)
        return fit;
    QPointF p0, q0;
    for (const auto& [number, centre] : sheet) {
        if (!window.count(number))
            return fit;
        p0 += centre / double(sheet.size());
        q0 += window.at(number) / double(sheet.size());
    }
    double across = 0, spread = 0;
    for (const auto& [number, centre] : sheet) {
        const QPointF p = centre - p0, q = window.at(number) - q0;
        across += p.x() * q.x() + p.y() * q.y();
        spread += p.x() * p.x() + p.y() * p.y();
    }
    fit.scale = across / spread;
    fit.worst = 0;
    for (const auto& [number, centre] : sheet) {
        const QPointF miss = (centre - p0) * fit.scale + q0 - window.at(number);
        fit.worst = std::max(fit.worst, std::hypot(miss.x(), miss.y()));
    }
    return fit;
}

} // namespace

class VariantDrawingTest : public FormTest
{
    Q_OBJECT

public:
    explicit VariantDrawingTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    GraphView* view() const { return form_->GraphView1; }

    bool shows(const route::Variant& variant) const
    {
        const route::EdgeListGraph graph = route::ReadGraph(variant.lines);
        const route::EdgeListGraph& shown = view()->graph();
        return view()->upToDate() && shown.nodes == graph.nodes &&
               std::equal(
                   shown.edges.begin(), shown.edges.end(), graph.edges.begin(), graph.edges.end(),
                   [](const route::GraphEdge& a, const route::GraphEdge& b) {
                       return a.source == b.source && a.target == b.target && a.weight == b.weight;
                   });
    }

    std::map<std::int32_t, QPointF> windowCentres() const
    {
        std::map<std::int32_t, QPointF> found;
        for (const NodeShape& node : view()->pictureGeometry().nodes)
            found[node.number] = node.centre;
        return found;
    }

    // Where the sheet draws the nodes, in a picture of the window's size.
    static std::map<std::int32_t, QPointF> sheetCentres(const route::Variant& variant)
    {
        const Picture sheet = PictureWithoutAnswers(variant.lines);
        std::map<std::int32_t, QPointF> centres;
        for (const NodeShape& node : sheet.geometry(QRectF(QPointF(0, 0), PictureSize)).nodes)
            centres[node.number] = node.centre;
        return centres;
    }

    QString path_;

private slots:
    void initTestCase() { path_ = qEnvironmentVariable("PATH"); }
    void init() { QVERIFY(openWindow()); }
    void cleanup()
    {
        form_.reset();
        qputenv("PATH", path_.toLocal8Bit());
    }

    // Variant after variant in one window, as a teacher goes through a set: some, hard ones
    // whose walk differs from the shortest path among them, once came out turned round
    // (left to right on the sheet, top to bottom in the window). The walk Execute draws
    // over it leaves every node where it stood beside the others.
    void windowDrawsTheSheet_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<bool>("walkDiffers");
        QTest::newRow("лёгкий") << int(route::Difficulty::Easy) << false;
        QTest::newRow("средний") << int(route::Difficulty::Medium) << false;
        QTest::newRow("трудный") << int(route::Difficulty::Hard) << false;
        QTest::newRow("трудный, обход дороже") << int(route::Difficulty::Hard) << true;
    }

    void windowDrawsTheSheet()
    {
        QFETCH(int, difficulty);
        QFETCH(bool, walkDiffers);
        const route::VariantOptions options{route::Difficulty(difficulty), false, walkDiffers};
        QStringList differing;
        for (const std::uint64_t seed : route::VariantSeeds(7, 12)) {
            const route::Variant variant = route::GenerateVariant(seed, options);
            form_->newVariant(seed, options);
            QVERIFY(QTest::qWaitFor([&] { return shows(variant); }, 10000));
            const std::map<std::int32_t, QPointF> sheet = sheetCentres(variant);
            const std::map<std::int32_t, QPointF> drawn = windowCentres();
            const Fit fit = fitOf(sheet, drawn);
            if (!(fit.scale > 0 && fit.worst <= 1.5))
                differing << QStringLiteral("%1: a node %2 px off (%3 in the window)")
                                 .arg(seed)
                                 .arg(fit.worst, 0, 'f', 1)
                                 .arg(view()->picture().layout.arrangement);

            form_->Button1->click();
            QVERIFY(view()->showsWalk());
            QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }, 10000));
            // The legend grows by the walk's lines, and the view may zoom out for them.
            const Fit walked = fitOf(sheet, windowCentres());
            if (!(walked.scale > 0 && walked.worst <= 1.5))
                differing << QStringLiteral("%1: a node %2 px off with the walk")
                                 .arg(seed)
                                 .arg(walked.worst, 0, 'f', 1);
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join("; ")));
    }

    // The window goes on while the sheet's layout is made: the last drawing stays until
    // it is there, whatever is asked meanwhile. Replaced by another list and brought back
    // by Undo, the variant is drawn as its sheet again.
    void windowNeverWaits()
    {
        const route::VariantOptions options{route::Difficulty::Hard, false, true};
        const std::uint64_t seed = 171083; // once turned round in the window
        const route::Variant variant = route::GenerateVariant(seed, options);
        form_->newVariant(seed, options);
        form_->refreshGraph();
        QVERIFY(!view()->upToDate());
        QVERIFY(view()->graph().edges.empty()); // the empty list's drawing, still
        QVERIFY(QTest::qWaitFor([&] { return shows(variant); }, 10000));
        const Fit fit = fitOf(sheetCentres(variant), windowCentres());
        QVERIFY2(fit.scale > 0 && fit.worst <= 1.5, qPrintable(QString::number(fit.worst)));

        QTextCursor all(form_->Memo1->document());
        all.select(QTextCursor::Document);
        all.insertText(QStringLiteral("1,2=1;\n2,3=1;\n3,12=1;\n1,4=1;\n4,12=1;"));
        form_->refreshGraph();
        QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }, 10000));
        form_->Memo1->undo();
        form_->refreshGraph();
        QVERIFY(QTest::qWaitFor([&] { return shows(variant); }, 10000));
        const Fit back = fitOf(sheetCentres(variant), windowCentres());
        QVERIFY2(back.scale > 0 && back.worst <= 1.5, qPrintable(QString::number(back.worst)));

        // Execute before the next variant's layout came: drawn over it once it is there.
        const std::uint64_t next = 248305;
        const route::Variant other = route::GenerateVariant(next, options);
        form_->newVariant(next, options);
        form_->Button1->click();
        QVERIFY(view()->showsWalk());
        QVERIFY(!view()->upToDate());
        QVERIFY(QTest::qWaitFor([&] { return shows(other); }, 10000));
        QVERIFY(view()->showsWalk());
        const Fit walked = fitOf(sheetCentres(other), windowCentres());
        QVERIFY2(walked.scale > 0 && walked.worst <= 1.5,
                 qPrintable(QString::number(walked.worst)));
    }

    // Graphviz failing for the sheet fails here too: the picture says why and draws the
    // graph without it, the window stays up, and the next edit tries Graphviz again.
    void graphvizFailsForTheVariant()
    {
        QTemporaryDir bin;
        QFile script(bin.filePath(QStringLiteral("dot")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nkill -SEGV $$\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.path().toLocal8Bit());

        // A seed no other test draws: its layout is not kept from another test.
        const std::uint64_t seed = 123457;
        const route::Variant variant = route::GenerateVariant(seed, {});
        form_->newVariant(seed);
        QVERIFY(QTest::qWaitFor([&] { return shows(variant); }, 10000));
        QVERIFY2(view()->accessibleDescription().contains(
                     QStringLiteral("Graphviz не смог расположить граф (dot завершился аварийно)")),
                 qPrintable(view()->accessibleDescription()));
        QCOMPARE(view()->pictureGeometry().nodes.size(), view()->graph().nodes.size());
        QVERIFY(form_->isVisible());

        qputenv("PATH", path_.toLocal8Bit());
        form_->Button1->click();
        QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }, 10000));
        QVERIFY2(!view()->accessibleDescription().contains(QStringLiteral("Graphviz")),
                 qPrintable(view()->accessibleDescription()));
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<VariantDrawingTest>(argc, argv);
}

#include "variant_drawing_test.moc"

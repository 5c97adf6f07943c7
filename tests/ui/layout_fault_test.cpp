// Graphviz failing in every way a process can: the window stays up, the picture still
// draws every node and every edge and says why Graphviz could not lay it out, and the
// next edit tries again. And the long stretch of typing that crashed Graphviz when it ran
// inside the program, through the program's own layout path.
#include "form_test.h"
#include "picture/graph_view.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

namespace {

const QString TenEdgeExample = QStringLiteral(
    "1,2=7;\n1,3=9;\n1,6=14;\n2,3=10;\n2,4=15;\n3,4=11;\n3,6=2;\n4,5=6;\n5,12=9;\n6,5=9;");

} // namespace

class LayoutFaultTest : public FormTest
{
    Q_OBJECT

public:
    explicit LayoutFaultTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    GraphView* view() const { return form_->GraphView1; }

    bool draw(const QString& text)
    {
        form_->Memo1->setPlainText(text);
        form_->refreshGraph();
        return QTest::qWaitFor([&] { return view()->upToDate(); }, 10000);
    }

    // Every node of the list and every edge drawn, each edge with a line and a head.
    QString incomplete() const
    {
        const PictureGeometry geometry = view()->pictureGeometry();
        const route::EdgeListGraph& graph = view()->graph();
        if (geometry.nodes.size() != graph.nodes.size())
            return QStringLiteral("%1 of %2 nodes")
                .arg(geometry.nodes.size())
                .arg(graph.nodes.size());
        if (geometry.edges.size() != graph.edges.size())
            return QStringLiteral("%1 of %2 edges")
                .arg(geometry.edges.size())
                .arg(graph.edges.size());
        for (std::size_t i = 0; i < geometry.edges.size(); ++i) {
            if (geometry.edges[i].line.size() < 2 || geometry.edges[i].head().isEmpty())
                return QStringLiteral("edge %1 not drawn").arg(i);
        }
        return {};
    }

    QString path_;
    QTemporaryDir standIns_;

private slots:
    void initTestCase() { path_ = qEnvironmentVariable("PATH"); }
    void init() { QVERIFY(openWindow()); }
    void cleanup()
    {
        form_.reset();
        qputenv("PATH", path_.toLocal8Bit());
    }

    void graphvizFailsAndThePictureStillDrawsEverything_data()
    {
        QTest::addColumn<QString>("standIn"); // the `dot` found first on PATH; empty: none at all
        QTest::addColumn<QString>("reason");
        QTest::newRow("crashes") << "kill -SEGV $$"
                                 << "dot завершился аварийно";
        QTest::newRow("killed mid-layout") << "/usr/bin/head -c 100 >/dev/null; kill -KILL $$"
                                           << "dot завершился аварийно";
        QTest::newRow("exits 139") << "exit 139"
                                   << "dot завершился с кодом 139";
        QTest::newRow("hangs") << "exec /bin/sleep 60"
                               << "dot не ответил за 2 с";
        QTest::newRow("prints garbage") << "/bin/cat >/dev/null; echo '{\"bb\": garbage'"
                                        << "dot дал непонятный ответ";
        QTest::newRow("not installed") << ""
                                       << "программа dot не найдена";
    }

    void graphvizFailsAndThePictureStillDrawsEverything()
    {
        QFETCH(QString, standIn);
        QFETCH(QString, reason);
        QVERIFY(draw(QStringLiteral("1,12=5;")));
        QVERIFY2(!view()->accessibleDescription().contains(QStringLiteral("Graphviz")),
                 "laid out by the real Graphviz first");

        QTemporaryDir bin;
        if (!standIn.isEmpty()) {
            QFile script(bin.filePath(QStringLiteral("dot")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n" + standIn.toUtf8() + "\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Only the stand-in, or no dot at all, can be found.
        qputenv("PATH", bin.path().toLocal8Bit());

        form_->Memo1->setPlainText(TenEdgeExample);
        form_->refreshGraph();
        // The last drawing stays until the new one is there; the window goes on meanwhile.
        QCOMPARE(view()->graph().edges.size(), std::size_t{1});
        QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }, 10000));
        QCOMPARE(view()->graph().edges.size(), std::size_t{10});
        QVERIFY2(view()->accessibleDescription().contains(
                     QStringLiteral("Graphviz не смог расположить граф (") + reason + ")"),
                 qPrintable(view()->accessibleDescription()));
        QVERIFY2(incomplete().isEmpty(), qPrintable(incomplete()));
        QVERIFY(form_->isVisible());

        // Graphviz back: the next edit lays out again.
        qputenv("PATH", path_.toLocal8Bit());
        QVERIFY(draw(TenEdgeExample + QStringLiteral("\n7,8=1;")));
        QVERIFY2(!view()->accessibleDescription().contains(QStringLiteral("Graphviz")),
                 qPrintable(view()->accessibleDescription()));
        QVERIFY2(incomplete().isEmpty(), qPrintable(incomplete()));
    }

    // An edge Graphviz gives no line for is drawn all the same.
    void edgeWithoutALineIsDrawnAllTheSame()
    {
        QTemporaryDir bin;
        QFile script(bin.filePath(QStringLiteral("dot")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nPATH=/usr/bin:/bin\n\"" +
                     QStandardPaths::findExecutable("dot").toUtf8() +
                     "\" \"$@\" | sed -E 's/\"pos\": \"e,[^\"]*\"/\"pos\": \"\"/g'\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.path().toLocal8Bit());
        QVERIFY(draw(TenEdgeExample));
        QVERIFY2(!view()->accessibleDescription().contains(QStringLiteral("Graphviz")),
                 qPrintable(view()->accessibleDescription()));
        QVERIFY2(incomplete().isEmpty(), qPrintable(incomplete()));
    }

    // The layout round the kept places comes back unreadable (the new nodes on one spot)
    // and the fresh arrangements are ended at the deadline, as on a busy machine: the
    // picture shown still breaks no rule.
    void unreadableKeptLayoutNeverShownWhenTheRestAreLate()
    {
        QVERIFY(draw(TenEdgeExample));
        QTemporaryDir bin;
        QFile script(bin.filePath(QStringLiteral("dot")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nPATH=/usr/bin:/bin\nsource=$(cat)\ncase \"$source\" in\n"
                     "*mode=KK*) printf '%s\\n' \"$source\" | sed -E "
                     "'s/pos=\"[^\"]*\"/pos=\"0,0!\"/g' | \"" +
                     QStandardPaths::findExecutable("dot").toUtf8() +
                     "\" \"$@\" ;;\n*) exec /bin/sleep 60 ;;\nesac\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.path().toLocal8Bit());
        QVERIFY(draw(TenEdgeExample + QStringLiteral("\n5,7=4;\n7,8=1;\n8,12=2;")));
        QCOMPARE(view()->graph().nodes.size(), std::size_t{9});
        const QStringList faults = ReadabilityFaults(view()->pictureGeometry(), view()->font());
        QVERIFY2(faults.isEmpty(),
                 qPrintable(view()->picture().layout.arrangement + ": " + faults.join("; ")));
    }

    // The 95 lists that crashed Graphviz run inside the program, one after another.
    void longStretchOfTypingLeavesEveryPictureComplete()
    {
        QFile file(QStringLiteral(DEYROUTE_TEST_DATA "/layout-sequence-crash.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lists = QString::fromUtf8(file.readAll()).split(QStringLiteral("====\n"));
        QCOMPARE(lists.size(), 95);
        int index = 0;
        for (const QString& list : lists) {
            QVERIFY2(draw(list.trimmed()), qPrintable(QString::number(index)));
            QVERIFY2(!view()->accessibleDescription().contains(QStringLiteral("Graphviz")),
                     qPrintable(QString::number(index) + ": " + view()->accessibleDescription()));
            QVERIFY2(incomplete().isEmpty(),
                     qPrintable(QString::number(index) + ": " + incomplete()));
            ++index;
        }
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<LayoutFaultTest>(argc, argv);
}

#include "layout_fault_test.moc"

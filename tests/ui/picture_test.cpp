// The picture on hard graphs: readable by the geometry rules, its words agreeing with
// what it draws. DEYROUTE_PICTURE_DIR, when set, keeps a PNG of every case for a look.
#include "form_test.h"
#include "picture_corpus.h"
#include "ui/graph_view.h"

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
        return QTest::qWaitFor([&] { return view()->upToDate(); }, 10000);
    }

    void keep(const QString& name)
    {
        const QString dir = qEnvironmentVariable("DEYROUTE_PICTURE_DIR");
        if (!dir.isEmpty())
            form_->grab().save(QDir(dir).filePath(name + ".png"));
    }

    QString faults() const
    {
        return ReadabilityFaults(view()->pictureGeometry(), view()->font()).join("; ");
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { form_.reset(); }

    void readableOnHardGraphs_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<bool>("executed");
        QTest::newRow("ten-edge example") << corpus::TenEdgeExample << true;
        QTest::newRow("chain of eleven") << corpus::chain() << true;
        QTest::newRow("ring of twelve") << corpus::ring() << false;
        QTest::newRow("star") << corpus::star() << false;
        QTest::newRow("twenty-five crossing edges") << corpus::dense() << false;
        QTest::newRow("parallel edges and self-loops") << corpus::ParallelAndLoops << false;
        QTest::newRow("bouncing walk") << corpus::Bouncing << true;
        QTest::newRow("self-loops on the walk") << corpus::SelfLoops << true;
        QTest::newRow("negative cycle") << corpus::NegativeCycle << false;
    }

    void readableOnHardGraphs()
    {
        QFETCH(QString, edges);
        QFETCH(bool, executed);
        QVERIFY(draw(edges, executed));
        keep(QTest::currentDataTag());
        QVERIFY2(faults().isEmpty(),
                 qPrintable(view()->picture().layout.arrangement + ": " + faults()));
    }

    void readableOnRandomLists()
    {
        int failed = 0;
        QStringList first;
        int index = 0;
        for (const QString& list : corpus::randomLists(400, 25)) {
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

// Random edge lists written as DOT and read back by Graphviz: the same edges, in the order
// Graphviz gives them. The lists go to one `dot` process together, as the files would one
// by one.
#include "formats/dot_reader.h"
#include "route/core/edge_line_format.h"
#include "route/formats/graph_export.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <random>

namespace {

constexpr int RandomLists = 2000;

std::vector<std::string> randomList(std::mt19937& random)
{
    std::uniform_int_distribution<int> count(0, 25);
    std::uniform_int_distribution<int> node(1, 12);
    std::uniform_int_distribution<int> weight(-9, 99);
    std::uniform_int_distribution<int> kind(0, 4);
    std::vector<std::string> lines;
    const int edges = count(random);
    for (int k = 0; k < edges; ++k) {
        const int what = kind(random);
        const route::TEdge edge{node(random), node(random),
                                what == 0   ? 0
                                : what == 1 ? -(weight(random) + 9) % 10
                                            : weight(random)};
        lines.push_back(route::FormatEdgeLine(edge));
    }
    return lines;
}

} // namespace

class DotRoundTripTest : public QObject
{
    Q_OBJECT

private slots:
    void randomListsComeBackThroughGraphviz()
    {
        std::mt19937 random(1215);
        std::vector<std::vector<route::ListedEdge>> lists;
        QByteArray source;
        for (int n = 0; n < RandomLists; ++n) {
            lists.push_back(route::ListedEdges(randomList(random)));
            source += QByteArray::fromStdString(route::WriteDot(lists.back()));
        }
        QProcess dot;
        dot.start(QStandardPaths::findExecutable(QStringLiteral("dot")),
                  {QStringLiteral("-Tjson0")});
        QVERIFY(dot.waitForStarted());
        dot.write(source);
        dot.closeWriteChannel();
        QVERIFY(dot.waitForFinished(120000));
        QCOMPARE(dot.exitCode(), 0);
        const QByteArray answer = dot.readAllStandardOutput();

        qsizetype begin = 0;
        for (const auto& listed : lists) {
            const qsizetype end = answer.indexOf("\n}\n", begin);
            QVERIFY(end > 0);
            const route::ImportedLines read =
                route::WriteImportedLines(formats::ReadDotJson(answer.mid(begin, end + 3 - begin)));
            begin = end + 3;
            std::vector<std::string> expected;
            for (const std::size_t k : route::DotReadingOrder(listed))
                expected.push_back(route::FormatEdgeLine(listed[k].edge));
            QCOMPARE(read.lines, expected);
            QCOMPARE(read.goal, 12);
        }
    }
};

QTEST_GUILESS_MAIN(DotRoundTripTest)
#include "dot_round_trip_test.moc"

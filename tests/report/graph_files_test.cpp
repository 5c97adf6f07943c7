// The report on a folder mixing edge lists, weight matrices, CSV edge lists and DOT files
// of the same graphs: each graph's files give the same line, whatever their format.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Program = QStringLiteral(DEYROUTE_PROGRAM);

struct Run
{
    // Keeps -1 if the program did not start, timed out or crashed, which matches none of the codes
    // expected below.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The report's lines without their first field, the file's name, and their last, how the
// file was read: what the walk and the shortest path are.
QList<QByteArray> resultsOf(const QByteArray& out)
{
    QList<QByteArray> results;
    const QList<QByteArray> lines = out.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty()) {
            const QByteArray result = lines[i].mid(lines[i].indexOf('\t') + 1);
            results.append(result.left(result.lastIndexOf('\t')));
        }
    }
    return results;
}

// The last field of each line.
QList<QByteArray> notesOf(const QByteArray& out)
{
    QList<QByteArray> notes;
    const QList<QByteArray> lines = out.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            notes.append(lines[i].mid(lines[i].lastIndexOf('\t') + 1));
    }
    return notes;
}

} // namespace

class GraphFilesReportTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;

    Run run(const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Reading the graph formats must work without a display, whatever session the tests are
        // started from.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_.path());
        process.start(Program, arguments);
        Run result;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        // Kept unfiltered, so a test that expects it empty also fails on a stray warning from a
        // library.
        result.err = process.readAllStandardError();
        return result;
    }

private slots:
    // Copies the sample files into the temporary directory, where run() starts the program, so the
    // tests can name them without a path and the originals stay untouched.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        const QDir data(QStringLiteral(DEYROUTE_FORMATS_DATA));
        for (const QString& name : data.entryList(QDir::Files))
            QVERIFY(QFile::copy(data.filePath(name), dir_.filePath(name)));
    }

    void eachFormatGivesTheEdgeListsLines_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("ten-edge example")
            << QStringList{"ten.dey", "ten-matrix.csv", "ten-edges.csv",
                           "ten.dot", "ten-matrix.txt", "ten-matrix-utf16.csv"}
            << QByteArray("1 2 3 4 5 12\t43\tдошёл\t1 3 6 5 12\t29");
        QTest::newRow("walk that goes round, zero weights")
            << QStringList{"circle.dey", "circle-matrix.csv", "circle-edges.csv", "circle.gv"}
            << QByteArray("\t\tОбход не доходит до узла 12: он ходит по кругу 1 → 2 → 1 (сумма "
                          "весов 0)\t1 2 12\t5");
    }

    void eachFormatGivesTheEdgeListsLines()
    {
        QFETCH(QStringList, files);
        QFETCH(QByteArray, result);
        const Run report = run(QStringList{"--report"} + files);
        QCOMPARE(report.exitCode, 0);
        QCOMPARE(report.err, QByteArray());
        // Expects the same line once per file, so one format read differently from the others is
        // enough to fail.
        QCOMPARE(resultsOf(report.out), QList<QByteArray>(files.size(), result));
    }

    // What no edge list can hold is that file's line, and the run says it failed.
    void fileThatCannotBecomeAnEdgeList_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("weight of three digits")
            << "heavy.csv"
            << QByteArray("Строка 3, столбец 4: вес 150 не помещается в два знака (от −9 до 99)");
        // A fragment is enough here, because the messages are looked for with contains().
        QTest::newRow("DOT Graphviz rejects")
            << "broken.dot" << QByteArray("syntax error in line 3");
    }

    void fileThatCannotBecomeAnEdgeList()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, message);
        // The good file comes first: two result lines show that the failing file gets a line of
        // its own beside it.
        const Run report = run({"--report", "ten.dey", file});
        QCOMPARE(report.exitCode, 1);
        const QList<QByteArray> results = resultsOf(report.out);
        QCOMPARE(results.size(), 2);
        QVERIFY2(results[1].contains(message), results[1].constData());
        // The reason must reach standard error as well as the report.
        QVERIFY2(report.err.contains(message), report.err.constData());
    }

    // What the walk's column cannot say is said beside it: the matrix's node 7 is the 12 of
    // the path «1 2 3 4 5 12», the DOT file's edges come in Graphviz's order.
    void howEachFileWasRead()
    {
        const Run report = run({"--report", "ten.dey", "ten-matrix.csv", "ten-edges.csv"});
        QCOMPARE(report.exitCode, 0);
        QCOMPARE(notesOf(report.out),
                 (QList<QByteArray>{"",
                                    "ветви записаны по строкам матрицы сверху вниз, каждая строка "
                                    "слева направо; 0 вне диагонали прочитан как «нет ветви», как "
                                    "в учебниках; узел 7 записан как 12",
                                    "ветви записаны в порядке строк файла"}));
    }

    // The goal a course book's matrix means: its node 2 written as 12, not its last.
    void goalNamedOnTheCommandLine()
    {
        const Run report = run({"--report", "--goal", "2", "circle-matrix.csv"});
        QCOMPARE(report.exitCode, 0);
        // With node 2 as the goal, the walk stops after its first move, 1 → 12 at weight 0,
        // instead of going round between 1 and 2.
        QCOMPARE(resultsOf(report.out), QList<QByteArray>{"1 12\t0\tдошёл\t1 12\t0"});
        // A goal outside the range of nodes ends with code 2, apart from the 1 that a file's
        // failure gives.
        QCOMPARE(run({"--report", "--goal", "13", "circle-matrix.csv"}).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(GraphFilesReportTest)
#include "graph_files_test.moc"

// The printed pages' own words in English, with their numbers; and the counts they give in
// Russian's three forms once the language is Russian again.
#include "platform/language.h"
#include "printout/exercise_pdf.h"
#include "printout/report_pdf.h"
#include "printout/report_pdf_parts.h"
#include "printout/report_pdf_practice.h"
#include "printout/report_pdf_tables.h"
#include "route/practice/practice_session.h"
#include "route/practice/practice_step.h"
#include "route/route.h"
#include "tables/step_table_model.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Lines = std::vector<std::string>;

// The greedy walk over this list is not the shortest way: it goes 1 2 3 4 5 12 at 7+10+11+6+9 =
// 43, while 1 3 6 5 12 costs 9+2+9+9 = 29. A sentence that reported the shortest path by mistake
// would therefore not match.
const Lines TenEdgeExample = {"1,2=7;",  "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;",
                              "3,4=11;", "3,6=2;", "4,5=6;",  "5,12=9;", "6,5=9;"};
// A walk of 1333 passes between nodes 1 and 2 before it takes the edge to 12; its table
// has a row more, where the walk ends.
const Lines Bouncing = {"2,1=10;", "1,2=5;", "2,12=1;"};

// `count` lines, each an edge 1 → 12.
Lines edgeLines(int count)
{
    // The weight is the line's own number, so the first edge, 1,12=1, is the cheapest and both the
    // walk and the shortest path cost 1 whatever the count.
    Lines lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("1,12=" + std::to_string(i) + ";");
    return lines;
}

// The model shares ownership of the trace, so the trace may be built here from a temporary graph
// and still outlive this call.
StepTableModel stepsOf(const Lines& lines)
{
    return StepTableModel(std::make_shared<const route::ShortestPathTrace>(
        route::TraceShortestPath(route::ReadGraph(lines).table)));
}

} // namespace

// Needed for Lines to be a test data column and to be fetched by QFETCH. The macro specialises a
// Qt template, so it stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Lines)

class PrintoutEnglishTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // The words of a PDF, on one line.
    QString textOf(const QByteArray& pdf) const
    {
        // Every call reuses the one file name. Opening it with WriteOnly truncates it, so nothing
        // of an earlier PDF remains.
        const QString file = dir_.filePath(QStringLiteral("page.pdf"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size())
            return QString();
        // Closing flushes the buffered bytes to disk; pdftotext is another process and could
        // otherwise read an incomplete file.
        out.close();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        // False if the program can't be started as well as after a minute without an end. The
        // empty text returned then makes the callers' contains() checks fail.
        if (!text.waitForFinished(60000))
            return QString();
        // simplified() turns line breaks and runs of spaces into single spaces, so an expected
        // sentence matches wherever the page wraps it.
        return QString::fromUtf8(text.readAllStandardOutput()).simplified();
    }

    QString reportText(const Lines& lines,
                       const ReportSource& source = ReportSource(QStringLiteral("lab.dey"))) const
    {
        // The time is fixed, which lets reportPage() expect 2027-01-03 09:05 in the heading.
        return textOf(ReportPdf(lines, source, QDateTime(QDate(2027, 1, 3), QTime(9, 5))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The language is set for the whole process, so the slots below rely on it staying English
        // between them; passesLeftOut() changes it and has to put it back.
        platform::UseLanguage(platform::Language::English);
    }

    void cleanupTestCase() { platform::UseLanguage(platform::Language::Russian); }

    void reportPage()
    {
        // The page lists 25 lines and counts the rest: 30 leave 5, and 27 leave 2.
        const QString page = reportText(edgeLines(30));
        for (const QString& said :
             {QStringLiteral("Dijkstra's Algorithm File: lab.dey 2027-01-03 09:05 Edge list"),
              QStringLiteral("… 5 more lines"),
              // The page sets "fi" as one glyph, which pdftotext gives as the ligature.
              QStringLiteral("Grey italic — never read; dotted underline — part of an edge; bold "
                             "underlined — the ﬁeld is not a number."),
              QStringLiteral("Greedy walk (“Execute”): 1 12, cost 1"),
              QStringLiteral("The walk pass by pass"), QStringLiteral("Step"),
              QStringLiteral("The shortest path step by step"), QStringLiteral("Pseudocode: ")})
            QVERIFY2(page.contains(said), qPrintable(said + QStringLiteral("\n") + page));
        QVERIFY(reportText(edgeLines(27)).contains(QStringLiteral("… 2 more lines")));
    }

    void sourceOfTheList_data()
    {
        // Rows must give their values in the order of these columns, and QFETCH must use the same
        // names and types.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("title");

        QTest::newRow("never saved") << QString() << false << false << "File: untitled"
                                     << "untitled";
        QTest::newRow("opened") << "ivanov/lab.dey" << false << false << "File: ivanov/lab.dey"
                                << "ivanov/lab.dey";
        // The saved flag picks the wording for a changed list: "was opened" here, "was saved to"
        // in the next row. The title repeats the heading with a small first letter; for an
        // unchanged list it is the bare name, without "File: ".
        QTest::newRow("changed after opening")
            << "lab.dey" << true << false
            << "The list was changed after the file lab.dey was opened"
            << "the list was changed after the file lab.dey was opened";
        QTest::newRow("changed after saving")
            << "lab.dey" << true << true
            << "The list was changed after it was saved to the file lab.dey"
            << "the list was changed after it was saved to the file lab.dey";
    }

    void sourceOfTheList()
    {
        QFETCH(QString, file);
        QFETCH(bool, changed);
        QFETCH(bool, saved);
        QFETCH(QString, heading);
        QFETCH(QString, title);

        const ReportSource source(file, changed, saved);
        QCOMPARE(source.heading(), heading);
        QCOMPARE(source.title(), title);
    }

    void walkSentence_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QString>("sentence");

        QTest::newRow("arrives") << TenEdgeExample
                                 << "Greedy walk (“Execute”): 1 2 3 4 5 12, cost 43";
        // The edge 1 to 2 is taken 667 times and 2 to 1 666 times, then 2 to 12 once: 667*5 +
        // 666*10 + 1 = 9996. The repeated pair is folded into (1 2)×667.
        QTest::newRow("the result box cut short")
            << Bouncing
            << "Greedy walk (“Execute”): (1 2)×667 12, cost 9996 (in the result box: 1 2 1 2 1 2 1 2 "
               "1 2…)";
        // When the walk can't be made, the sentence carries the error message in place of nodes
        // and cost.
        QTest::newRow("the walk fails")
            << Lines{"10,2=3;"}
            << "Greedy walk (“Execute”) reports: ',2' is not a valid integer value.";
    }

    void walkSentence()
    {
        QFETCH(Lines, lines);
        QFETCH(QString, sentence);
        QCOMPARE(ReportWalkSentence(lines), sentence);
    }

    void stepTableAndItsKey()
    {
        const StepTableModel dijkstra = stepsOf(TenEdgeExample);
        QCOMPARE(ReportStepTable(dijkstra, 8, false).headings.front(), QStringLiteral("Step"));
        QCOMPARE(ReportStepKey(dijkstra),
                 QStringLiteral("Label: distance / predecessor, ∞ — node not reached; ■ bold — "
                                "label made permanent; italic in a frame — label lowered at this "
                                "step; grey background — node already permanent."));
        // The negative weight of 3,2 calls for Bellman-Ford, whose table goes by rounds, so both
        // the first heading and the key must change their words.
        const StepTableModel bellmanFord = stepsOf({"1,2=4;", "1,3=2;", "3,2=-1;", "2,12=1;"});
        QCOMPARE(ReportStepTable(bellmanFord, 8, false).headings.front(), QStringLiteral("Round"));
        QVERIFY2(
            ReportStepKey(bellmanFord)
                .contains(QStringLiteral("italic in a frame — label lowered in this round")),
            qPrintable(ReportStepKey(bellmanFord)));
    }

    void practiceTableHeadings()
    {
        const route::PracticeSession session(
            route::MakePractice(route::ReadEdgeList(TenEdgeExample)), {},
            route::PracticeSession::Mode::EachStep);
        const QStringList headings = ReportPracticeTable(session, 8, false).headings;
        QCOMPARE(headings.mid(0, 3), (QStringList{"Step", "Permanent", "Node 1"}));
        // With the last argument true the headings are the short ones: a mark for "Permanent" and
        // the bare node number.
        QCOMPARE(ReportPracticeTable(session, 8, true).headings.mid(0, 3),
                 (QStringList{"Step", "■", "1"}));
    }

    // The rows a long walk's page leaves out, counted; 1334 rows, so that kept rows of 20
    // down to 1 at each end leave 1294 to 1332 out.
    void passesLeftOut()
    {
        const ReportPassRows rows(route::ReadEdgeList(Bouncing));
        QCOMPARE(rows.rowCount(), 1334);
        // The row at index `kept` follows the kept leading rows and holds the count of those left
        // out, 1334 - 2*kept. The table is built anew at each call, so its words follow the
        // language set at that moment.
        const auto gap = [&](int kept) {
            return rows.table(kept).rows.at(static_cast<std::size_t>(kept)).cells.at(1).text;
        };
        QCOMPARE(gap(1), QStringLiteral("… 1332 passes …"));
        QCOMPARE(gap(20), QStringLiteral("… 1294 passes …"));

        // Only texts are gathered while the language is Russian. A failed QCOMPARE or QVERIFY2
        // returns from the slot at once, and before the switch back it would leave Russian on for
        // the slots that follow.
        platform::UseLanguage(platform::Language::Russian);
        const QStringList russian = {gap(1), gap(2), gap(10), gap(11), gap(15)};
        const QString lines =
            reportText(edgeLines(46)) + reportText(edgeLines(27)) + reportText(edgeLines(30));
        platform::UseLanguage(platform::Language::English);
        // The last digits choose the form: 1332 and 1304 take "прохода", 1330 takes "проходов",
        // and so do 1314 and 1312, because 12 and 14 are exceptions to the rule for 2 to 4.
        QCOMPARE(russian, (QStringList{"… 1332 прохода …", "… 1330 проходов …", "… 1314 проходов …",
                                       "… 1312 проходов …", "… 1304 прохода …"}));
        // 46, 27 and 30 lines leave 21, 2 and 5 over the 25 listed, one for each of the three
        // forms.
        for (const char* said : {"… ещё 21 строка", "… ещё 2 строки", "… ещё 5 строк"})
            QVERIFY2(lines.contains(QString::fromUtf8(said)), said);
    }

    // The key's measures with their numbers, the sheet's lines to fill in.
    void exercisePages()
    {
        const route::Variant variant = route::GenerateVariant(7, {});
        // The expected numbers come from the variant itself, so the test checks the wording and
        // the place of each number, not what the generator makes of seed 7.
        const route::VariantMeasures& m = variant.measures;
        const QString key = textOf(AnswerKeyPdf({variant}, {QStringLiteral("Ann Lee")}));
        const QString measures =
            QStringLiteral("Table rows: %1; labels set or lowered: %2, of them lowered: %3; "
                           "comparisons without improvement: %4; edges in the path: %5.")
                .arg(m.steps)
                .arg(m.improvements)
                .arg(m.lowered)
                .arg(m.nonImproving)
                .arg(m.pathEdges);
        for (const QString& said : {QStringLiteral("Answer key: variant 1 — Ann Lee"),
                                    QStringLiteral("seed %1").arg(variant.seed), measures})
            QVERIFY2(key.contains(said), qPrintable(said + QStringLiteral("\n") + key));
        // The same variant is given twice, so "Variant 2" can only come from its place in the
        // list. Without names the sheet has blanks to fill in; with one, as below, it prints the
        // student.
        const QString sheet = textOf(ExerciseSheetsPdf({variant, variant}));
        for (const QString& said :
             {QStringLiteral("Variant 2"), QStringLiteral("Name: ______________________________"),
              QStringLiteral("Class: __________"),
              QStringLiteral("Shortest path: ____________________________ cost: ________"),
              QStringLiteral("Greedy walk (“Execute”): ____________________________ cost: "
                             "________")})
            QVERIFY2(sheet.contains(said), qPrintable(said + QStringLiteral("\n") + sheet));
        const QString named = textOf(ExerciseSheetsPdf({variant}, {QStringLiteral("Ann Lee")}));
        QVERIFY2(named.contains(QStringLiteral("Student: Ann Lee")), qPrintable(named));
    }
};

// The class has Q_OBJECT in a .cpp file, so its generated .moc must be included after the class
// for the meta-object code to be compiled in.
QTEST_MAIN(PrintoutEnglishTest)
#include "printout_english_test.moc"

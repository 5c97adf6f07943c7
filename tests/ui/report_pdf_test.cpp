// The PDF report read back as its readers get it: the text poppler finds in it, its pages
// and paper size, and a page rendered. DEYROUTE_REPORT_PNG_DIR, when set, keeps the PNG
// of every case for a look.
#include "picture/picture_export.h"
#include "platform/text_file.h"
#include "printout/report_pdf.h"
#include "printout/report_pdf_tables.h"
#include "route/practice/practice_session.h"
#include "route/route.h"
#include "ui/step_window.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDateTime When(QDate(2026, 12, 15), QTime(14, 30));

std::vector<std::string> linesOf(const QString& text)
{
    std::vector<std::string> lines;
    for (const QString& line : text.split(u'\n'))
        lines.push_back(line.toStdString());
    return lines;
}

QString joined(const QStringList& lines)
{
    return lines.join(u'\n');
}

// Twenty-five distinct edges among the twelve nodes, two-digit weights, crossing back and
// forth: the densest list the reader takes.
const QString Dense =
    joined({"1,8=19;",  "8,7=8;",  "5,11=6;", "4,2=20;", "6,9=11;", "11,12=21;", "9,7=21;",
            "1,11=11;", "2,11=6;", "1,9=4;",  "9,5=15;", "1,8=15;", "9,9=29;",   "2,2=13;",
            "4,4=7;",   "8,9=4;",  "5,8=11;", "4,6=8;",  "7,3=23;", "6,4=3;",    "9,1=28;",
            "5,2=11;",  "3,5=14;", "7,8=0;",  "10,12=7;"});

// Twelve steps of twelve columns, labels of four digits: the widest Dijkstra table.
QString chainOfTwelve()
{
    QStringList lines;
    for (int n = 1; n < 12; ++n)
        lines << QStringLiteral("%1,%2=99;").arg(n).arg(n + 1);
    for (int n = 1; n < 12; ++n)
        lines << (n == 9 ? QStringLiteral("9,9=98;")
                         : QStringLiteral("%1,%2=98;").arg(n + 1).arg(n));
    return joined(lines + QStringList{"3,1=97;", "5,1=96;", "7,1=95;"});
}

// A negative cycle next to a chain through every node, a self-loop on each, and a walk of
// two thousand passes that never arrives: thirteen rounds of Bellman-Ford in twelve
// columns under the longest pass table.
QString negativeCycleOfTwelve()
{
    QStringList lines;
    for (int n = 1; n < 11; ++n)
        lines << QStringLiteral("%1,%2=9;").arg(n).arg(n + 1);
    lines << "11,12=99;"
          << "3,2=-9;"
          << "2,3=1;";
    for (int n = 1; n < 10; ++n)
        lines << QStringLiteral("%1,%1=5;").arg(n);
    return joined(lines + QStringList{"11,11=5;", "12,12=5;", "1,11=99;"});
}

const QString TenEdges = QStringLiteral("1,2=7;\n1,3=9;\n1,6=14;\n2,3=10;\n2,4=15;\n3,4=11;\n"
                                        "3,6=2;\n4,5=6;\n5,12=9;\n6,5=9;");
const QString Bouncing = QStringLiteral("2,1=10;\n1,2=5;\n2,12=1;");

} // namespace

class ReportPdfTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

    // A poppler tool's standard output; empty, with the test failed, when it fails.
    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            qWarning().noquote() << program << process.readAllStandardError();
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Line breaks and runs of spaces as the page's wrapping and poppler's columns left them.
    static QString flattened(const QString& text) { return text.simplified(); }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void readsBackAsWritten_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<int>("pages");

        QTest::newRow("ten-edge example")
            << TenEdges << "ivanov/десять.dey"
            << QStringList{"Алгоритм Дейкстры",
                           "Файл: ivanov/десять.dey",
                           "15.12.2026 14:30",
                           "5,12=9;",
                           "Жадный обход («Выполнить»): 1 2 3 4 5 12, стоимость 43",
                           "Кратчайший путь: 1 3 6 5 12, стоимость 29",
                           "Ход обхода",
                           "стр. 1: 1→2 = 7 < 10000",
                           "Кратчайший путь по шагам",
                           "Узел 12"}
            << QStringList{"проходов …", "Минимальн"} << 1;
        QTest::newRow("a list never saved, a field that is no number")
            << "1,2=7;\n10,2=3;\n2,12=5;"
            << "" << QStringList{"Файл: без имени", "',2' is not a valid integer value."}
            << QStringList{"Ход обхода", "Минимальн"} << 1;
        QTest::newRow("a line of 100 000 characters")
            << QStringLiteral("1,12=5;") + QString(100000, u'x') << "long.dey"
            << QStringList{"Жадный обход («Выполнить»): 1 12, стоимость 5"}
            << QStringList{"Минимальн"} << 1;
        QTest::newRow("walk that never arrives: the closing row")
            << "1,2=1;\n2,1=-3;\n2,12=5;"
            << "cycle.dey"
            << QStringList{"Итог", "Кратчайший путь не определён",
                           "Обход не доходит до узла 12: он ходит по кругу 1 → 2 → 1"}
            << QStringList{"недостижим", "Минимальн"} << 1;
        // The walk comes into the round at node 3; the page writes it from node 2, as the
        // shortest path's cycle.
        QTest::newRow("negative cycle entered at its larger node")
            << "1,3=1;\n3,2=-2;\n2,3=1;\n3,12=1;"
            << "late.dey"
            << QStringList{"он ходит по кругу 2 → 3 → 2", "цикл отрицательной стоимости 2 → 3 → 2"}
            << QStringList{"3 → 2 → 3", "Минимальн"} << 1;
        // The result box's 20 characters stop short of node 12: the page gives every move,
        // and the box's text only as the box's.
        QTest::newRow("bounce: moves, not the cut pass ends")
            << "2,1=10;\n1,2=5;\n2,12=1;"
            << "bounce.dey"
            << QStringList{"Жадный обход («Выполнить»): (1 2)×667 12, стоимость 9996 (в поле "
                           "результата: 1 2 1 2 1 2 1 2 1 2…)"}
            << QStringList{"Минимальн"} << 1;
    }

    void readsBackAsWritten()
    {
        QFETCH(QString, edges);
        QFETCH(QString, fileName);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, absent);
        QFETCH(int, pages);

        const QString pdf = dir_.filePath(QStringLiteral("report.pdf"));
        platform::saveFile(pdf, ReportPdf(linesOf(edges), fileName, When));

        const QString text = flattened(run(QStringLiteral("pdftotext"), {pdf, "-"}));
        QVERIFY(!text.isEmpty());
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + " not in: " + text));
        for (const QString& unexpected : absent)
            QVERIFY2(!text.contains(unexpected), qPrintable(unexpected + " in: " + text));

        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));

        const QString png = dir_.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"), {"-png", "-r", "40", "-f", "1", "-l", "1", pdf, png});
        QImage page(png + QStringLiteral("-1.png"));
        QVERIFY(!page.isNull());
        QVERIFY(page.height() > page.width());
        const QString keep = qEnvironmentVariable("DEYROUTE_REPORT_PNG_DIR");
        if (!keep.isEmpty())
            page.save(QDir(keep).filePath(QString::fromUtf8(QTest::currentDataTag()) + ".png"));
    }

    // With «Проверь себя» begun the student's table, marked, and the score take the step
    // table's place: the page is the student's hand-in.
    void studentsTableInPlaceOfTheSteps()
    {
        const std::vector<std::string> lines = linesOf(TenEdges);
        route::PracticeSession attempt(route::MakePractice(route::ReadEdgeList(lines)), {},
                                       route::PracticeSession::Mode::EachStep);
        attempt.showStep();
        attempt.setText(1, 0, "2");
        attempt.setText(1, 4, "21 / 2");
        attempt.checkStep();
        const QString pdf = dir_.filePath(QStringLiteral("attempt.pdf"));
        platform::saveFile(pdf, ReportPdf(lines, QString(), When, &attempt));
        const QString text = flattened(run(QStringLiteral("pdftotext"), {pdf, "-"}));
        for (const QString& expected :
             {QStringLiteral("Проверь себя: таблица студента"),
              QStringLiteral("Верно с первой попытки: 0 из 7 шагов · попыток: 1 · подсказок: 1"),
              QStringLiteral("Постоянный"), QStringLiteral("21 / 2 ✗"), QStringLiteral("14 / 1 ✓")})
            QVERIFY2(text.contains(expected),
                     qPrintable(expected + " not in: " + text.mid(text.indexOf("Проверь себя"))));
        QVERIFY2(!text.contains(QStringLiteral("Кратчайший путь по шагам")), qPrintable(text));
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        const QString keep = qEnvironmentVariable("DEYROUTE_REPORT_PNG_DIR");
        if (!keep.isEmpty())
            run(QStringLiteral("pdftoppm"), {"-png", "-r", "90", "-singlefile", pdf,
                                             QDir(keep).filePath(QStringLiteral("practice-pdf"))});
        // Nothing begun: the program's table as before.
        const route::PracticeSession untouched(route::MakePractice(route::ReadEdgeList(lines)), {},
                                               route::PracticeSession::Mode::EachStep);
        platform::saveFile(pdf, ReportPdf(lines, QString(), When, &untouched));
        QVERIFY(flattened(run(QStringLiteral("pdftotext"), {pdf, "-"}))
                    .contains(QStringLiteral("Кратчайший путь по шагам")));
    }

    // What the score counts can be read off the page: each row's tries and what was wrong
    // at the first under it, and the rows the program filled in set apart and named.
    void practiceHistoryOnThePage()
    {
        const std::vector<std::string> lines = linesOf(TenEdges);
        route::PracticeSession attempt(route::MakePractice(route::ReadEdgeList(lines)), {},
                                       route::PracticeSession::Mode::EachStep);
        const auto typeRow = [&attempt](const std::vector<std::pair<int, std::string>>& cells) {
            for (const auto& [column, text] : cells)
                attempt.setText(attempt.rowToWrite(), column, text);
            return attempt.checkStep();
        };
        typeRow({{0, "1"}, {2, "7 / 1"}, {3, "9 / 1"}, {6, "14 / 1"}});
        typeRow({{0, "2"}, {4, "21 / 2"}});
        QCOMPARE(QString::fromStdString(typeRow({{4, "22 / 2"}})), QStringLiteral("Шаг 1: верно"));
        attempt.showStep();
        typeRow({{0, "5"}}); // step 3: node 6 is the one
        attempt.showSolution();
        QCOMPARE(QString::fromStdString(attempt.scoreText()),
                 QStringLiteral("Верно с первой попытки: 1 из 7 шагов · попыток: 4 · "
                                "подсказок: 1 · решение показано: 4 шага"));
        const QString pdf = dir_.filePath(QStringLiteral("history.pdf"));
        platform::saveFile(pdf, ReportPdf(lines, QString(), When, &attempt));
        const QString text = flattened(run(QStringLiteral("pdftotext"), {pdf, "-"}));
        for (const QString& expected :
             {QString::fromStdString(attempt.scoreText()), QStringLiteral("2 попытки: узел 4"),
              QStringLiteral("подсказка"),
              QStringLiteral("1 попытка: постоянный узел, узел 5; затем показано"),
              QStringLiteral("22 / 2 ✓")})
            QVERIFY2(text.contains(expected),
                     qPrintable(expected + " not in: " + text.mid(text.indexOf("Проверь себя"))));
        // The program's rows mark no answer of the student's: the ticks are the student's
        // two rows' alone, eight cells each.
        const qsizetype from = text.indexOf(QStringLiteral("таблица студента"));
        const QString table =
            text.mid(from, text.indexOf(QStringLiteral("✓ — клетка верна")) - from);
        QCOMPARE(table.count(QStringLiteral("✓")), 16);
        const QString keep = qEnvironmentVariable("DEYROUTE_REPORT_PNG_DIR");
        if (!keep.isEmpty())
            run(QStringLiteral("pdftoppm"),
                {"-png", "-r", "90", "-singlefile", pdf,
                 QDir(keep).filePath(QStringLiteral("practice-pdf-colour"))});
    }

    // A long walk keeps its first and last passes, with the count of those left out
    // between them, as Russian counts it.
    void longWalkKeepsItsEnds()
    {
        const std::vector<std::string> lines = linesOf(Bouncing);
        const route::WalkTrace trace(route::ReadEdgeList(lines));
        const auto count = static_cast<qint64>(trace.passCount());
        QVERIFY(count > 1000);

        const QString pdf = dir_.filePath(QStringLiteral("long.pdf"));
        platform::saveFile(pdf, ReportPdf(lines, QString(), When));
        const QString text = flattened(run(QStringLiteral("pdftotext"), {pdf, "-"}));
        const QRegularExpressionMatch gap =
            QRegularExpression(QStringLiteral("… (\\d+) (проход|прохода|проходов) …")).match(text);
        QVERIFY2(gap.hasMatch(), qPrintable(text));
        const qint64 left = gap.captured(1).toLongLong();
        const qint64 kept = (count - left) / 2;
        QVERIFY2(kept >= 5 && count - left == 2 * kept, qPrintable(gap.captured()));
        const qint64 lastTwo = left % 100;
        const QString form = lastTwo >= 11 && lastTwo <= 14     ? QStringLiteral("проходов")
                             : left % 10 == 1                   ? QStringLiteral("проход")
                             : left % 10 >= 2 && left % 10 <= 4 ? QStringLiteral("прохода")
                                                                : QStringLiteral("проходов");
        QCOMPARE(gap.captured(2), form);
        for (const qint64 pass : {qint64(1), kept, count - kept + 1, count})
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(pass))),
                     qPrintable(QString::number(pass)));
    }

    // Every list fits one page, nothing past its foot, the shortest path's sentence and
    // the key under the last table in the text, the step table's first column named for
    // its method and no label broken over two lines.
    void onePageWhateverTheList_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("firstHeading"); // empty: not checked

        const QDir data(QStringLiteral(DEYROUTE_REPORT_DATA));
        for (const QString& name : data.entryList({QStringLiteral("*.dey")}, QDir::Files))
            QTest::newRow(qPrintable(name))
                << platform::loadTextFile(data.filePath(name)) << QString();
        QTest::newRow("ten-edge example") << TenEdges << "Шаг";
        QTest::newRow("twenty-five dense lines") << Dense << "Шаг";
        QTest::newRow("bounce of 1333 passes") << Bouncing << "Шаг";
        QTest::newRow("twelve steps of twelve columns") << chainOfTwelve() << "Шаг";
        QTest::newRow("thirteen rounds, negative cycle") << negativeCycleOfTwelve() << "Раунд";
        QTest::newRow("forty lines")
            << joined(QStringList(40, QStringLiteral("1,2=5;")) << "2,12=1;") << "Шаг";
    }

    void onePageWhateverTheList()
    {
        QFETCH(QString, edges);
        QFETCH(QString, firstHeading);
        const std::vector<std::string> lines = linesOf(edges);
        const QString pdf = dir_.filePath(QStringLiteral("page.pdf"));
        platform::saveFile(pdf, ReportPdf(lines, QStringLiteral("x.dey"), When));

        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));

        // Every word inside the printed area, 15 mm in from each edge of the page.
        const QString boxes = run(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
        const QRegularExpression page(
            QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
        const QRegularExpressionMatch size = page.match(boxes);
        QVERIFY(size.hasMatch());
        const qreal margin = 15 / 25.4 * 72 - 1;
        const QRectF printed(margin, margin, size.captured(1).toDouble() - 2 * margin,
                             size.captured(2).toDouble() - 2 * margin);
        const QRegularExpression word(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
        struct Word
        {
            QRectF box;
            QString text;
        };
        std::vector<Word> words;
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            words.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                             m.captured(5)});
            QVERIFY2(printed.contains(words.back().box),
                     qPrintable(words.back().text +
                                QStringLiteral(" at y %1").arg(words.back().box.bottom())));
        }
        // A label «7 / 1» keeps its three parts on one line.
        for (std::size_t i = 1; i + 1 < words.size(); ++i) {
            if (words[i].text != QStringLiteral("/"))
                continue;
            QVERIFY2(qAbs(words[i - 1].box.top() - words[i].box.top()) < 1 &&
                         qAbs(words[i + 1].box.top() - words[i].box.top()) < 1,
                     qPrintable(words[i - 1].text + " / " + words[i + 1].text));
        }

        const QString text = flattened(run(QStringLiteral("pdftotext"), {pdf, "-"}));
        const QString sentence = PictureOfEdgeList(lines).marks.sentence;
        QVERIFY2(text.contains(sentence), qPrintable(sentence + " not in: " + text));
        QVERIFY2(text.contains(QStringLiteral("Метка: расстояние / откуда пришли")),
                 qPrintable(text));
        if (!firstHeading.isEmpty()) {
            const QString other = firstHeading == QStringLiteral("Шаг") ? QStringLiteral("Раунд")
                                                                        : QStringLiteral("Шаг");
            QVERIFY2(text.contains(firstHeading + " Узел 1 ") && !text.contains(other),
                     qPrintable(text));
        }
    }

    // The step window's marks as print keeps them, at step 3 of the ten-edge example
    // («Шаг 3: узел 6 постоянный, d = 11 … метка узла 5 обновлена: 20 / 6»): node 6 made
    // permanent in bold, node 5's lowered label in italic in a frame, nodes 1, 2 and 3
    // settled earlier on grey, node 12 untouched.
    void stepTableKeepsTheMarks()
    {
        const StepTableModel model(std::make_shared<const route::ShortestPathTrace>(
            route::TraceShortestPath(route::ReadGraph(linesOf(TenEdges)).table)));
        const ReportTable table = ReportStepTable(model, 8, false);
        QCOMPARE(table.headings.first(), QStringLiteral("Шаг"));
        const ReportTableRow& step = table.rows.at(3);
        const auto cell = [&](std::int32_t node) {
            for (int column = 0; column < model.columnCount(); ++column)
                if (model.nodeAt(column) == node)
                    return step.cells.at(static_cast<std::size_t>(column) + 1);
            return ReportCell{};
        };
        QCOMPARE(cell(6).text, QStringLiteral("■ 11 / 3"));
        QVERIFY(cell(6).bold && !cell(6).shaded && !cell(6).framed);
        QCOMPARE(cell(5).text, QStringLiteral("20 / 6"));
        QVERIFY(cell(5).italic && cell(5).framed && !cell(5).bold && !cell(5).shaded);
        for (const std::int32_t node : {1, 2, 3})
            QVERIFY2(cell(node).shaded && !cell(node).bold && !cell(node).framed,
                     qPrintable(QString::number(node)));
        QVERIFY(!cell(12).shaded && !cell(12).bold && !cell(12).framed && !cell(12).italic);
        QCOMPARE(ReportStepTable(model, 6, true).rows.at(3).cells.size(), step.cells.size());
        QVERIFY(ReportStepKey(model).contains(QStringLiteral("курсив в рамке")));
    }

    // Where the walk and the shortest path share an edge, a greyscale print shows both:
    // along the line's middle the path's dark dashes alternate with the walk's lighter line
    // in between them. Looked at on the longest such edge, so that how the layout happens
    // to place the nodes does not leave too short a line to tell: the bounce shares 1 → 2
    // and 2 → 12.
    void sharedEdgeShowsBothInGrey()
    {
        const Picture picture =
            PictureOfEdgeList(linesOf(QStringLiteral("2,1=10;\n1,2=5;\n2,12=1;")));
        constexpr qreal Scale = 4;
        QImage image(PictureSize * Scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QRectF area(QPointF(0, 0), PictureSize);
        const PictureGeometry geometry = picture.geometry(area);
        {
            QPainter painter(&image);
            painter.scale(Scale, Scale);
            picture.paint(painter, area, geometry);
        }

        const EdgeShape* longest = nullptr;
        for (std::size_t i = 0; i < geometry.edges.size(); ++i) {
            const bool shared =
                picture.marks.onPath.at(i) && picture.overlay.edge(i).look == EdgeLook::Walked;
            if (shared && (!longest || geometry.edges[i].lineLength() > longest->lineLength()))
                longest = &geometry.edges[i];
        }
        QVERIFY(longest);
        const EdgeShape& edge = *longest;

        // Dark: the dashes; mid: the walk's line. Runs of each, walked along the middle.
        QString runs;
        int dark = 0;
        int mid = 0;
        for (int i = 0; i + 1 < edge.line.size(); ++i) {
            const QLineF piece(edge.line[i], edge.line[i + 1]);
            for (qreal t = 0; t < piece.length(); t += 0.25) {
                const QPointF point = piece.pointAt(t / piece.length());
                if (edge.labelRect.adjusted(-2, -2, 2, 2).contains(point))
                    continue;
                const int grey = qGray(image.pixel((point * Scale).toPoint()));
                const QChar kind = grey < 70 ? u'd' : grey < 180 ? u'm' : u'w';
                dark += kind == u'd';
                mid += kind == u'm';
                if (runs.isEmpty() || runs.back() != kind)
                    runs += kind;
            }
        }
        QVERIFY2(dark >= 20 && mid >= 10,
                 qPrintable(QStringLiteral("dark %1, mid %2: %3").arg(dark).arg(mid).arg(runs)));
        QVERIFY2(runs.count(QStringLiteral("dm")) + runs.count(QStringLiteral("md")) >= 4,
                 qPrintable(runs));
    }

    void failedSaveWritesNothing()
    {
        const QString path = dir_.filePath(QStringLiteral("no such folder/report.pdf"));
        QVERIFY_THROWS_EXCEPTION(platform::FileError,
                                 SaveReportPdf(path, linesOf(TenEdges), QString(), When));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(ReportPdfTest)
#include "report_pdf_test.moc"

// The PDF report read back as its readers get it: the text poppler finds in it, its pages
// and paper size, and a page rendered. DEYROUTE_REPORT_PNG_DIR, when set, keeps the PNG
// of every case for a look.
#include "platform/text_file.h"
#include "route/route.h"
#include "ui/picture_export.h"
#include "ui/report_pdf.h"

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
            << TenEdges << "/home/student/десять.dey"
            << QStringList{"Алгоритм Дейкстры",
                           "Файл: десять.dey",
                           "15.12.2026 14:30",
                           "5,12=9;",
                           "Минимальный путь: 1 2 3 4 5 12",
                           "Минимальная стоимость: 43",
                           "Кратчайший путь: 1 3 6 5 12, стоимость 29",
                           "Ход обхода",
                           "стр. 1: 1→2 = 7 < 10000",
                           "Кратчайший путь по шагам",
                           "Узел 12"}
            << QStringList{"проходов …"} << 1;
        QTest::newRow("a list never saved, a field that is no number")
            << "1,2=7;\n10,2=3;\n2,12=5;"
            << "" << QStringList{"Файл: без имени", "',2' is not a valid integer value."}
            << QStringList{"Ход обхода", "Минимальный путь"} << 1;
        QTest::newRow("a line of 100 000 characters")
            << QStringLiteral("1,12=5;") + QString(100000, u'x') << "long.dey"
            << QStringList{"Минимальная стоимость: 5"} << QStringList{} << 1;
        QTest::newRow("walk that never arrives: the closing row")
            << "1,2=1;\n2,1=-3;\n2,12=5;"
            << "cycle.dey" << QStringList{"Итог", "Кратчайший путь не определён"} << QStringList{}
            << 1;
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

    // The walk's first and last passes survive the cut, with the count of those left out.
    void longWalkKeepsItsEnds()
    {
        const std::vector<std::string> lines = linesOf(Bouncing);
        const route::WalkTrace trace(route::ReadEdgeList(lines));
        const std::uint64_t count = trace.passCount();
        QVERIFY(count > 1000);

        const QString pdf = dir_.filePath(QStringLiteral("long.pdf"));
        platform::saveFile(pdf, ReportPdf(lines, QString(), When));
        const QString keep = qEnvironmentVariable("DEYROUTE_REPORT_PNG_DIR");
        if (!keep.isEmpty())
            QFile::copy(pdf, QDir(keep).filePath(QStringLiteral("long walk.pdf")));
        const QString text = flattened(run(QStringLiteral("pdftotext"), {pdf, "-"}));
        // Past the head of the table, where the cut is: QtTest shortens long messages.
        const QString table = text.mid(text.indexOf(QStringLiteral("Ход обхода")) + 2000);
        // 1294 of them: «прохода», as Russian counts.
        QVERIFY2(text.contains(QStringLiteral("… %1 прохода …").arg(count - 40)),
                 qPrintable(table));
        const QString last = QString::number(count);
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(last))),
                 qPrintable(table));
    }

    // Where the walk and the shortest path share an edge (5 → 12 in the ten-edge example),
    // a greyscale print shows both: along the line's middle the path's dark dashes
    // alternate with the walk's lighter line in between them.
    void sharedEdgeShowsBothInGrey()
    {
        const Picture picture = PictureOfEdgeList(linesOf(TenEdges));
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

        const auto shared = std::find_if(
            picture.graph.edges.begin(), picture.graph.edges.end(),
            [](const route::GraphEdge& edge) { return edge.source == 5 && edge.target == 12; });
        QVERIFY(shared != picture.graph.edges.end());
        const EdgeShape& edge =
            geometry.edges.at(static_cast<std::size_t>(shared - picture.graph.edges.begin()));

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

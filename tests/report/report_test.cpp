#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString Program = QStringLiteral(DEYROUTE_PROGRAM);
const QByteArray TabHeader =
    "файл\tпуть\tстоимость\tобход\tкратчайший путь\tстоимость кратчайшего\n";
const QByteArray CsvHeader = "файл,путь,стоимость,обход,кратчайший путь,стоимость кратчайшего\r\n";

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

// The report as its users run it: the real program on a folder of files, on a machine
// with no display.
class ReportTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // The program in the folder of files, with no display of any kind to connect to; Qt
    // says which plugins it loads, and a report must load no platform plugin.
    Run run(const QStringList& arguments, const QString& outputFile = QString()) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_.path());
        if (!outputFile.isEmpty())
            process.setStandardOutputFile(outputFile);
        process.start(Program, arguments);
        Run result;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    static void copy(const QString& from, const QString& to) { QVERIFY(QFile::copy(from, to)); }

    QByteArray cannotOpen(const QString& name, const char* reason) const
    {
        return "Cannot open file \"" + path(name).toUtf8() + "\". " + reason + ".";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        const QDir data(QStringLiteral(DEYROUTE_REPORT_DATA));
        for (const QString& name : data.entryList({QStringLiteral("*.dey")}, QDir::Files))
            copy(data.filePath(name), path(name));
        copy(path("arrives.dey"), path("a,\"b\".dey"));
        copy(path("arrives.dey"), path("-dash.dey"));
        // A file that cannot be read, as root too: a folder in its place.
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder.dey")));
    }

    void lineOfEachFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("exitCode");

        QTest::newRow("arrives") << "arrives.dey"
                                 << QByteArray("arrives.dey\t1 2 12\t12\tдошёл\t1 2 12\t12") << 0;
        QTest::newRow("greedy walk dearer than the shortest path")
            << "greedy_not_shortest.dey"
            << QByteArray("greedy_not_shortest.dey\t1 2 3 4 5 12\t43\tдошёл\t1 3 6 5 12\t29") << 0;
        QTest::newRow("bouncing path cut at 20 characters, its space kept")
            << "bouncing.dey"
            << QByteArray("bouncing.dey\t1 2 1 2 1 2 1 2 1 2 \t9996\tдошёл\t1 2 12\t6") << 0;
        QTest::newRow("never ends, no path at all")
            << "never_ends.dey"
            << QByteArray("never_ends.dey\t\t\tУзел 12 недостижим из узла 1.\tИз узла 1 в узел "
                          "12 пути нет\t")
            << 0;
        QTest::newRow("never ends, negative cycle")
            << "negative_cycle.dey"
            << QByteArray("negative_cycle.dey\t\t\tУзел 12 недостижим из узла 1.\tКратчайший путь "
                          "не определён: цикл отрицательной стоимости 1 → 2 → 1 (сумма весов "
                          "-4)\t")
            << 0;
        QTest::newRow("conversion error; the picture leaves the line out")
            << "conversion_error.dey"
            << QByteArray("conversion_error.dey\t\t\t',2' is not a valid integer value.\t1 12\t5")
            << 0;
        QTest::newRow("node out of range")
            << "node_out_of_range.dey"
            << QByteArray("node_out_of_range.dey\t\t\tСтрока 1: узел 13 вне диапазона от 1 до "
                          "12.\t1 12\t5")
            << 0;
        QTest::newRow("Windows-1251 letter in the message")
            << "windows_1251.dey"
            << QByteArray("windows_1251.dey\t\t\t'ж' is not a valid integer value.\t1 12\t4") << 0;
        QTest::newRow("folder") << "folder.dey"
                                << "folder.dey\t\t\t" + cannotOpen("folder.dey", "Is a directory") +
                                       "\t\t"
                                << 1;
        QTest::newRow("missing file")
            << "missing.dey"
            << "missing.dey\t\t\t" + cannotOpen("missing.dey", "No such file or directory") + "\t\t"
            << 1;
    }

    void lineOfEachFile()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, line);
        QFETCH(int, exitCode);

        const Run result = run({QStringLiteral("--report"), file});
        QCOMPARE(result.out, TabHeader + line + "\n");
        QCOMPARE(result.exitCode, exitCode);
        // A file not read is said on standard error too; nothing else is.
        const QByteArray walk = line.split('\t').at(3);
        QCOMPARE(result.err, exitCode == 0 ? QByteArray() : "deyroute: " + walk + "\n");
    }

    void csvLines_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("line");

        QTest::newRow("name with a comma and a quote")
            << "a,\"b\".dey" << QByteArray("\"a,\"\"b\"\".dey\",1 2 12,12,дошёл,1 2 12,12");
        QTest::newRow("path ending in a space")
            << "bouncing.dey"
            << QByteArray("bouncing.dey,\"1 2 1 2 1 2 1 2 1 2 \",9996,дошёл,1 2 12,6");
        QTest::newRow("message with quotes")
            << "conversion_error.dey"
            << QByteArray("conversion_error.dey,,,\"',2' is not a valid integer value.\",1 12,5");
        QTest::newRow("message with a quoted file name")
            << "folder.dey"
            << "folder.dey,,,\"" +
                   cannotOpen("folder.dey", "Is a directory").replace("\"", "\"\"") + "\",,";
    }

    void csvLines()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, line);

        const Run result = run({QStringLiteral("-r"), QStringLiteral("--csv"), file});
        QCOMPARE(result.out, CsvHeader + line + "\r\n");
    }

    void tabsAndBreaksInNamesKeepTheColumns()
    {
        const QString name = QStringLiteral("a\tb\\c\nd.dey");
        copy(path("arrives.dey"), path(name));
        const QByteArray rest = "1 2 12\t12\tдошёл\t1 2 12\t12";
        QCOMPARE(run({"-r", name}).out, TabHeader + "a\\tb\\\\c\\nd.dey\t" + rest + "\n");
        QCOMPARE(run({"-r", "--csv", name}).out,
                 CsvHeader + "\"a\tb\\c\nd.dey\",1 2 12,12,дошёл,1 2 12,12\r\n");
    }

    void oneLinePerFileInTheOrderNamed()
    {
        const QStringList files = {"never_ends.dey", "missing.dey", "arrives.dey", "folder.dey",
                                   "arrives.dey"};
        const Run result = run(QStringList{"-r"} + files);
        QCOMPARE(result.exitCode, 1);
        QList<QByteArray> lines = result.out.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        QCOMPARE(lines.takeFirst() + "\n", TabHeader);
        QCOMPARE(lines.size(), files.size());
        for (qsizetype i = 0; i < files.size(); ++i)
            QCOMPARE(lines[i].split('\t').constFirst(), files[i].toUtf8());
        // The run goes on past files not read, and says so for each.
        QCOMPARE(result.err.count('\n'), 2);
    }

    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("outStart");
        QTest::addColumn<QByteArray>("err");

        const QByteArray tryHelp = "По команде «deyroute --help» можно получить дополнительную "
                                   "информацию.\n";
        QTest::newRow("every file read, walks failing or not")
            << QStringList{"--report", "arrives.dey", "never_ends.dey", "conversion_error.dey"} << 0
            << TabHeader << QByteArray();
        QTest::newRow("a file not read") << QStringList{"-r", "arrives.dey", "missing.dey"} << 1
                                         << TabHeader << QByteArray("deyroute: ");
        QTest::newRow("options after the files")
            << QStringList{"arrives.dey", "--csv", "-r"} << 0 << CsvHeader << QByteArray();
        QTest::newRow("-- ends the options")
            << QStringList{"-r", "--", "-dash.dey"} << 0 << TabHeader << QByteArray();
        QTest::newRow("help") << QStringList{"--help"} << 0
                              << QByteArray("Использование: deyroute [ФАЙЛ.dey]\n") << QByteArray();
        QTest::newRow("help before a report")
            << QStringList{"-r", "arrives.dey", "--help"} << 0
            << QByteArray("Использование: deyroute") << QByteArray();
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QByteArray("deyroute " DEYROUTE_VERSION "\nCopyright (C) 2026 "
                                               "deyroute developers\nЛицензия MIT")
                                 << QByteArray();
        QTest::newRow("unknown long option")
            << QStringList{"-r", "--plot", "out", "arrives.dey"} << 2 << QByteArray()
            << "deyroute: нераспознанный параметр «--plot»\n" + tryHelp;
        QTest::newRow("pictures without their folder")
            << QStringList{"-r", "arrives.dey", "--pictures"} << 2 << QByteArray()
            << "deyroute: параметру «--pictures» нужна ПАПКА\n" + tryHelp;
        QTest::newRow("pdf without report")
            << QStringList{"--pdf", "out", "arrives.dey"} << 2 << QByteArray()
            << "deyroute: параметр «--pdf» допустим только вместе с «--report»\n" + tryHelp;
        QTest::newRow("unknown short option")
            << QStringList{"-r", "-x", "arrives.dey"} << 2 << QByteArray()
            << "deyroute: неверный параметр — «x»\n" + tryHelp;
        QTest::newRow("csv without report")
            << QStringList{"--csv", "arrives.dey"} << 2 << QByteArray()
            << "deyroute: параметр «--csv» допустим только вместе с «--report»\n" + tryHelp;
        QTest::newRow("report without files")
            << QStringList{"--report"} << 2 << QByteArray()
            << "deyroute: не указан ни один файл для «--report»\n" + tryHelp;
    }

    void exitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, outStart);
        QFETCH(QByteArray, err);

        const Run result = run(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.out.startsWith(outStart), result.out.constData());
        QVERIFY(outStart.isEmpty() || !result.out.isEmpty());
        QVERIFY2(result.err.startsWith(err) && (!err.isEmpty() || result.err.isEmpty()),
                 result.err.constData());
    }

    // Beside the report, each file read gets its picture and its PDF, named after it; the
    // report's lines are the same as without them.
    void picturesAndPdfsOfEachFileRead()
    {
        const QString out = path(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        const QStringList files{"greedy_not_shortest.dey", "conversion_error.dey", "missing.dey"};
        const Run plain = run(QStringList{"-r"} + files);
        const Run result = run(QStringList{"-r", "--pictures", out, "--pdf", out} + files);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, plain.out);

        for (const QString name : {"greedy_not_shortest", "conversion_error"}) {
            QFile svg(QDir(out).filePath(name + QStringLiteral(".svg")));
            QVERIFY2(svg.open(QIODevice::ReadOnly), qPrintable(svg.fileName()));
            QXmlStreamReader xml(&svg);
            QVERIFY(xml.readNextStartElement());
            QCOMPARE(xml.name(), QStringLiteral("svg"));
            xml.skipCurrentElement();
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

            QFile pdf(QDir(out).filePath(name + QStringLiteral(".pdf")));
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.read(5) == "%PDF-");
        }
        QFile svg(QDir(out).filePath(QStringLiteral("greedy_not_shortest.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("Кратчайший путь: 1 3 6 5 12, стоимость 29"));

        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QDir(out).filePath(QStringLiteral("greedy_not_shortest.pdf")), "-"});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(words.contains(QStringLiteral("Файл: greedy_not_shortest.dey")) &&
                     words.contains(
                         QStringLiteral("Жадный обход («Выполнить»): 1 2 3 4 5 12, стоимость 43")),
                 qPrintable(words));

        QVERIFY(!QFile::exists(QDir(out).filePath(QStringLiteral("missing.svg"))));
        QVERIFY(!QFile::exists(QDir(out).filePath(QStringLiteral("missing.pdf"))));
    }

    // A picture that cannot be saved fails the run as a file not read does, and the run
    // goes on to the next file.
    void pictureNotWrittenIsAFailure()
    {
        const QString nowhere = path(QStringLiteral("no such folder"));
        const Run result = run({"-r", "--pictures", nowhere, "arrives.dey", "never_ends.dey"});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out.count('\n'), 3);
        QCOMPARE(result.err.count("deyroute: Cannot create file \""), 2);
        QVERIFY2(result.err.contains(nowhere.toUtf8() + "/arrives.svg"), result.err.constData());
    }

    void reportNotWrittenIsAFailure()
    {
        const Run result = run({"-r", "arrives.dey"}, QStringLiteral("/dev/full"));
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.startsWith("deyroute: ошибка записи: "), result.err.constData());
    }
};

QTEST_GUILESS_MAIN(ReportTest)
#include "report_test.moc"

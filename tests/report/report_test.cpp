#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString Program = QStringLiteral(DEYROUTE_PROGRAM);
const QByteArray TabHeader =
    "файл\tпуть\tстоимость\tобход\tкратчайший путь\tстоимость кратчайшего\tкак прочитан файл\n";
const QByteArray CsvHeader =
    "файл,путь,стоимость,обход,кратчайший путь,стоимость кратчайшего,как прочитан файл\r\n";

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

    // Writes an edge list whose only edge, 1 → 12, costs `cost`, making its folders.
    void writeEdgeList(const QString& name, int cost) const
    {
        QVERIFY(QDir(dir_.path()).mkpath(QFileInfo(path(name)).path()));
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QStringLiteral("1,12=%1;\r\n").arg(cost).toUtf8()) > 0);
    }

    static QByteArray contents(const QString& file)
    {
        QFile opened(file);
        return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
    }

    static QString pdfText(const QString& file)
    {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {file, "-"});
        if (!text.waitForFinished(60000))
            return QString();
        return QString::fromUtf8(text.readAllStandardOutput()).simplified();
    }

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
        // Files that hold no list: saved empty, only line breaks, and no text at all (a
        // program's first bytes; bytes with no NUL but no text either); and a text with one
        // stray byte, which is still read.
        const std::pair<const char*, QByteArray> files[] = {
            {"empty.dey", ""},
            {"blank_lines.dey", "\r\n   \r\n\t\r\n"},
            {"program.dey", QByteArray("\x7f"
                                       "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
                                       20)},
            {"control_bytes.dey", "1,12=5;\x01\x02\x98\x03\x04\x05\xff\xfe"},
            {"one_stray_byte.dey", "1,12=5;\x01\r\n"},
        };
        for (const auto& [name, bytes] : files) {
            QFile file(path(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }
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
            << QByteArray(
                   "negative_cycle.dey\t\t\tОбход не доходит до узла 12: он ходит по кругу 1 "
                   "→ 2 → 1 (сумма весов -4)\tКратчайший путь "
                   "не определён: цикл отрицательной стоимости 1 → 2 → 1 (сумма весов "
                   "-4)\t")
            << 0;
        // The walk comes into the round at node 3: both columns write it from node 2.
        QTest::newRow("negative cycle entered at its larger node")
            << "cycle_entered_late.dey"
            << QByteArray("cycle_entered_late.dey\t\t\tОбход не доходит до узла 12: он ходит по "
                          "кругу 2 → 3 → 2 (сумма весов -1)\tКратчайший путь не определён: цикл "
                          "отрицательной стоимости 2 → 3 → 2 (сумма весов -1)\t")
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
        QTest::newRow("empty file")
            << "empty.dey"
            << QByteArray("empty.dey\t\t\tУзел 12 недостижим из узла 1: в файле нет ни одной "
                          "ветви.\tИз узла 1 в узел 12 пути нет\t")
            << 0;
        QTest::newRow("only blank lines")
            << "blank_lines.dey"
            << QByteArray("blank_lines.dey\t\t\tУзел 12 недостижим из узла 1: в файле нет ни "
                          "одной ветви.\tИз узла 1 в узел 12 пути нет\t")
            << 0;
        QTest::newRow("a program, NUL bytes in it")
            << "program.dey"
            << "program.dey\t\t\t" + cannotOpen("program.dey", "Is not a text file") + "\t\t" << 1;
        QTest::newRow("no NUL, but control bytes in neither UTF-8 nor Windows-1251")
            << "control_bytes.dey"
            << "control_bytes.dey\t\t\t" + cannotOpen("control_bytes.dey", "Is not a text file") +
                   "\t\t"
            << 1;
        QTest::newRow("one stray byte is still a text")
            << "one_stray_byte.dey" << QByteArray("one_stray_byte.dey\t1 12\t5\tдошёл\t1 12\t5")
            << 0;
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
        // An edge list file is read as it is: nothing to say of how.
        QCOMPARE(result.out, TabHeader + line + "\t\n");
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
        QCOMPARE(result.out, CsvHeader + line + ",\r\n");
    }

    void tabsAndBreaksInNamesKeepTheColumns()
    {
        const QString name = QStringLiteral("a\tb\\c\nd.dey");
        copy(path("arrives.dey"), path(name));
        const QByteArray rest = "1 2 12\t12\tдошёл\t1 2 12\t12";
        QCOMPARE(run({"-r", name}).out, TabHeader + "a\\tb\\\\c\\nd.dey\t" + rest + "\t\n");
        QCOMPARE(run({"-r", "--csv", name}).out,
                 CsvHeader + "\"a\tb\\c\nd.dey\",1 2 12,12,дошёл,1 2 12,12,\r\n");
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

    // A mistyped option is a usage error at once, window or no window: never a window
    // opened, nor a display asked for (the test has none, and Qt says which plugins it
    // loads, so their words would be on standard error).
    void mistypedOptionOpensNoWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");

        QTest::newRow("--reprot") << QStringList{"--reprot", "arrives.dey"}
                                  << QByteArray("нераспознанный параметр «--reprot»");
        QTest::newRow("short option")
            << QStringList{"arrives.dey", "-R"} << QByteArray("неверный параметр — «R»");
        QTest::newRow("Qt's option in a report")
            << QStringList{"-r", "-style", "fusion", "arrives.dey"}
            << QByteArray("параметр «-style» недопустим вместе с «--report»");
    }

    void mistypedOptionOpensNoWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, error);

        // No display: a window would abort the program rather than exit with 2.
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.err, "deyroute: " + error +
                                 "\nПо команде «deyroute --help» можно получить дополнительную "
                                 "информацию.\n");
    }

    // An output folder that is not there is said once, and nothing is made in its place:
    // a mistyped name must not become a new folder.
    void missingOutputFolderIsSaidOnce()
    {
        const QString missing = path("нет-такой");
        const Run result = run({"-r", "--pdf", missing, path("arrives.dey")});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out.count('\n'), 2);
        QVERIFY(
            result.err.contains("deyroute: папки «" + missing.toUtf8() + "» нет: PDF не записаны"));
        QVERIFY(!QFileInfo::exists(missing));
    }

    // Thirty hand-ins, ten students with the same three names: each file's picture and
    // PDF under its own folder, holding its own results and naming it by that folder.
    void handInsOfOneNameKeepTheirOwnOutputs()
    {
        QStringList files;
        for (int student = 1; student <= 10; ++student) {
            for (const char* name : {"lab.dey", "lab2.dey", "itog.dey"}) {
                files.append(
                    QStringLiteral("class/s%1/%2").arg(student, 2, 10, QChar(u'0')).arg(name));
                writeEdgeList(files.last(), 10 + int(files.size()));
            }
        }
        const QString out = path(QStringLiteral("thirty"));
        QVERIFY(QDir().mkpath(out));
        const Run result = run(QStringList{"-r", "--pictures", out, "--pdf", out} + files);
        QCOMPARE(result.exitCode, 0);

        QStringList written;
        for (QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            written.append(QDir(out).relativeFilePath(it.next()));
        QCOMPARE(written.size(), 2 * files.size());
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString shown = files[i].mid(QStringLiteral("class/").size());
            const QString stem = QDir(out).filePath(shown.chopped(4));
            const QString cost = QString::number(11 + i);
            const QString svg = QString::fromUtf8(contents(stem + QStringLiteral(".svg")));
            QVERIFY2(svg.contains(QStringLiteral("Кратчайший путь: 1 12, стоимость ") + cost),
                     qPrintable(shown));
            const QString pdf = pdfText(stem + QStringLiteral(".pdf"));
            QVERIFY2(pdf.contains(QStringLiteral("Файл: ") + shown) &&
                         pdf.contains(
                             QStringLiteral("Жадный обход («Выполнить»): 1 12, стоимость ") + cost),
                     qPrintable(shown + QStringLiteral(": ") + pdf));
        }
    }

    // Files of one run that would be given the same outputs: the first named keeps them,
    // each later one is refused with a message and fails the run; the report still has its
    // line. An output left from an earlier run is replaced, as a marking is run again.
    void outputsOfOneRunNeverReplaceEachOther_data()
    {
        QTest::addColumn<QString>("later");
        QTest::addColumn<QByteArray>("error");

        QTest::newRow("the same file twice")
            << "clash/lab.dey"
            << QByteArray("рисунок и PDF для «clash/lab.dey» не записаны: тот же файл уже указан "
                          "как «clash/lab.dey»");
        QTest::newRow("the same file spelt another way")
            << "clash/../clash/lab.dey"
            << QByteArray("рисунок и PDF для «clash/../clash/lab.dey» не записаны: тот же файл "
                          "уже указан как «clash/lab.dey»");
        QTest::newRow("a name differing in case")
            << "clash/LAB.DEY"
            << QByteArray("рисунок и PDF для «clash/LAB.DEY» не записаны: имя «LAB» уже занято "
                          "файлом «clash/lab.dey»");
        QTest::newRow("the name without .dey")
            << "clash/lab"
            << QByteArray("рисунок и PDF для «clash/lab» не записаны: имя «lab» уже занято "
                          "файлом «clash/lab.dey»");
    }

    void outputsOfOneRunNeverReplaceEachOther()
    {
        QFETCH(QString, later);
        QFETCH(QByteArray, error);

        writeEdgeList(QStringLiteral("clash/lab.dey"), 5);
        writeEdgeList(QStringLiteral("clash/LAB.DEY"), 7);
        writeEdgeList(QStringLiteral("clash/lab"), 8);
        writeEdgeList(QStringLiteral("clash/other.dey"), 9);
        const QString out = path(QStringLiteral("clash-out"));
        QVERIFY(QDir().mkpath(out));
        const QString svg = QDir(out).filePath(QStringLiteral("lab.svg"));
        QFile earlier(svg);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier run") > 0);
        earlier.close();

        const Run result =
            run({"-r", "--pictures", out, "--pdf", out, "clash/lab.dey", later, "clash/other.dey"});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out.count('\n'), 4);
        // The pictures load Qt's offscreen platform, and say so: only the program's own lines.
        QByteArray said;
        for (const QByteArray& line : result.err.split('\n'))
            said += line.startsWith("deyroute: ") ? line + "\n" : QByteArray();
        QCOMPARE(said, "deyroute: " + error + "\n");
        QVERIFY(contents(svg).contains("Кратчайший путь: 1 12, стоимость 5"));
        QVERIFY(pdfText(QDir(out).filePath(QStringLiteral("lab.pdf")))
                    .contains(QStringLiteral("Жадный обход («Выполнить»): 1 12, стоимость 5")));
        // The run goes on past the refused file.
        QVERIFY(QFile::exists(QDir(out).filePath(QStringLiteral("other.pdf"))));
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 4);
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
        // Said once, naming the folder, not once a file.
        QCOMPARE(result.err.count("deyroute: "), 1);
        QVERIFY2(result.err.contains("папки «" + nowhere.toUtf8() + "» нет: рисунки не записаны"),
                 result.err.constData());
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

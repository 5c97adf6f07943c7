#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

const QString Program = QStringLiteral(DEYROUTE_PROGRAM);

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A file's bytes and when it was last written.
struct Snapshot
{
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const Snapshot& other) const
    {
        return bytes == other.bytes && modified == other.modified;
    }
};
using Snapshots = std::map<QString, Snapshot>;

// The key's columns, by their header's names, a map per variant.
using KeyRow = std::map<QString, QString>;

} // namespace

// Sets of exercises as a teacher makes them: the real program, no display, into temporary
// folders.
class GenerateTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    Run run(const QStringList& arguments, const QString& sourceDateEpoch = QString()) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SOURCE_DATE_EPOCH"})
            environment.remove(QString::fromLatin1(name));
        if (!sourceDateEpoch.isNull())
            environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), sourceDateEpoch);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_.path());
        process.start(Program, arguments);
        Run result;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        // Qt's offscreen platform, which the printed pages load, may talk too: only the
        // program's own lines.
        for (const QByteArray& line : process.readAllStandardError().split('\n'))
            result.err +=
                line.startsWith("deyroute: ") || line.startsWith("  ") ? line + "\n" : QByteArray();
        return result;
    }

    static QString pdfText(const QString& file)
    {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {file, "-"});
        if (!text.waitForFinished(60000))
            return QString();
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    static QStringList expectedFiles(int count)
    {
        QStringList names = {QStringLiteral("key.tsv"), QStringLiteral("key.pdf"),
                             QStringLiteral("sheets.pdf"), QStringLiteral("quiz.xml")};
        for (int i = 1; i <= count; ++i)
            names.append(QStringLiteral("variant-%1.dey").arg(i, 2, 10, QLatin1Char('0')));
        names.sort();
        return names;
    }

    Snapshots snapshot(const QString& folder) const
    {
        Snapshots files;
        const QDir dir(path(folder));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                files[name] = {file.readAll(), QFileInfo(file).lastModified()};
        }
        return files;
    }

    // Every file of the folder set to a time long past, so that a rewrite shows.
    void agePast(const QString& folder) const
    {
        const QDateTime past(QDate(2020, 1, 2), QTime(3, 4, 5));
        const QDir dir(path(folder));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
        }
    }

    static std::vector<KeyRow> keyRows(const QByteArray& tsv)
    {
        const QStringList lines = QString::fromUtf8(tsv).split(u'\n', Qt::SkipEmptyParts);
        std::vector<KeyRow> rows;
        if (lines.isEmpty())
            return rows;
        const QStringList header = lines.front().split(u'\t');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList cells = lines[i].split(u'\t');
            KeyRow row;
            for (qsizetype c = 0; c < header.size() && c < cells.size(); ++c)
                row[header[c]] = cells[c];
            rows.push_back(row);
        }
        return rows;
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void helpNamesIt()
    {
        const Run help = run({"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains("--generate N --out ПАПКА"));
        for (const char* option : {"-g, --generate", "--seed", "--difficulty", "--negative",
                                   "--walk-differs", "--force"})
            QVERIFY2(help.out.contains(option), option);
    }

    // The same arguments give the same files, byte for byte, PDFs too, whichever folder they
    // go to; the variants are saved as Save writes them.
    void sameSeedSameFiles()
    {
        for (const char* folder : {"one", "two/deeper"}) {
            const Run generated = run({"--generate", "30", "--out", folder, "--seed", "1"});
            QCOMPARE(generated.exitCode, 0);
            QCOMPARE(generated.err, QByteArray());
            QCOMPARE(generated.out, QByteArray()); // the seed is said only when chosen
        }
        const Snapshots one = snapshot("one");
        const Snapshots two = snapshot("two/deeper");
        QCOMPARE(QStringList(QDir(path("one")).entryList(QDir::Files, QDir::Name)),
                 expectedFiles(30));
        QCOMPARE(one.size(), two.size());
        for (const auto& [name, file] : one) {
            if (name.endsWith(QStringLiteral(".pdf"))) {
                const QString text = pdfText(path("one/" + name));
                QCOMPARE(text.count(u'\f'), 30); // a page per variant
            }
            QVERIFY2(two.at(name).bytes == file.bytes, qPrintable(name));
            if (name.endsWith(QStringLiteral(".dey"))) {
                QVERIFY(file.bytes.endsWith("\r\n"));
                QCOMPARE(file.bytes.count("\r\n"), file.bytes.count('\n'));
                QVERIFY(file.bytes.count('\n') <= 25);
            }
        }
        QVERIFY(one.at("variant-01.dey").bytes != one.at("variant-02.dey").bytes);
    }

    // The PDFs' creation date is the one reproducible builds set, or none: never the time of
    // the run.
    void creationDateFromSourceDateEpoch_data()
    {
        QTest::addColumn<QString>("epoch");
        QTest::addColumn<QString>("date");
        QTest::newRow("set") << "1700000000"
                             << "2023-11-14T22:13:20Z";
        QTest::newRow("unset") << QString() << QString();
        QTest::newRow("not a number") << "soon" << QString();
    }

    void creationDateFromSourceDateEpoch()
    {
        QFETCH(QString, epoch);
        QFETCH(QString, date);
        const QString folder =
            "dated-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        QCOMPARE(run({"--generate", "2", "--out", folder, "--seed", "4"}, epoch).exitCode, 0);
        for (const char* name : {"sheets.pdf", "key.pdf"}) {
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {"-isodates", path(folder + "/" + name)});
            QVERIFY(info.waitForFinished(60000));
            QCOMPARE(info.exitCode(), 0); // the file still reads as a PDF
            const QRegularExpressionMatch created =
                QRegularExpression(QStringLiteral("CreationDate: *(.*)\n"))
                    .match(QString::fromUtf8(info.readAllStandardOutput()));
            QCOMPARE(created.hasMatch() ? created.captured(1) : QString(), date);
        }
    }

    // A seed chosen is printed, and gives the same set again.
    void chosenSeedPrinted()
    {
        const Run chosen = run({"-g", "4", "--out", "chosen", "--difficulty", "лёгкий"});
        QCOMPARE(chosen.exitCode, 0);
        const QRegularExpressionMatch seed =
            QRegularExpression(QStringLiteral("^Зерно набора: (\\d+)\n$"))
                .match(QString::fromUtf8(chosen.out));
        QVERIFY2(seed.hasMatch(), chosen.out.constData());
        QCOMPARE(
            run({"-g", "4", "--out", "again", "--difficulty", "easy", "--seed", seed.captured(1)})
                .exitCode,
            0);
        const Snapshots chosenFiles = snapshot("chosen");
        const Snapshots againFiles = snapshot("again");
        QCOMPARE(chosenFiles.size(), againFiles.size());
        for (const auto& [name, file] : chosenFiles)
            QVERIFY2(againFiles.at(name).bytes == file.bytes, qPrintable(name));
    }

    // A second run into the same folder writes nothing, whether all its files are there or
    // one; --force replaces them.
    void nothingReplacedWithoutForce()
    {
        const QStringList arguments = {"--generate", "3", "--out", "kept", "--seed", "7"};
        QCOMPARE(run(arguments).exitCode, 0);
        agePast("kept");
        const Snapshots before = snapshot("kept");

        const Run again = run(arguments);
        QCOMPARE(again.exitCode, 1);
        for (const QString& name : expectedFiles(3))
            QVERIFY2(again.err.contains(("kept/" + name).toUtf8()), again.err.constData());
        QVERIFY(snapshot("kept") == before);

        // One file in the way is enough to write none of the others.
        for (const QString& name : expectedFiles(3)) {
            if (name != QStringLiteral("variant-02.dey"))
                QVERIFY(QFile::remove(path("kept/" + name)));
        }
        const Run blocked = run(arguments);
        QCOMPARE(blocked.exitCode, 1);
        QVERIFY(blocked.err.contains("kept/variant-02.dey"));
        QVERIFY(!blocked.err.contains("kept/variant-01.dey"));
        QCOMPARE(QDir(path("kept")).entryList(QDir::Files), QStringList{"variant-02.dey"});
        QVERIFY(snapshot("kept").at("variant-02.dey") == before.at("variant-02.dey"));

        {
            QFile changed(path("kept/variant-02.dey"));
            QVERIFY(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
            changed.write("1,12=5;\r\n");
        }
        const Run forced = run(arguments + QStringList{"--force"});
        QCOMPARE(forced.exitCode, 0);
        const Snapshots after = snapshot("kept");
        QCOMPARE(after.size(), before.size());
        for (const auto& [name, file] : before) {
            if (!name.endsWith(QStringLiteral(".pdf")))
                QCOMPARE(after.at(name).bytes, file.bytes);
            QVERIFY(after.at(name).modified != file.modified);
        }
    }

    // --force replaces the set: a smaller set leaves none of the larger one's variants, which
    // its key would not list; files the generator does not name stay.
    void forceReplacesTheWholeSet()
    {
        QCOMPARE(run({"--generate", "6", "--out", "shrunk", "--seed", "7"}).exitCode, 0);
        const QStringList own = {"notes.txt", "variant-7.dey", "variant-04.dey.bak"};
        for (const QString& name : own) {
            QFile file(path("shrunk/" + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const Run forced = run({"--generate", "3", "--out", "shrunk", "--seed", "8", "--force"});
        QCOMPARE(forced.exitCode, 0);
        QCOMPARE(forced.err, QByteArray());
        QStringList expected = expectedFiles(3) + own;
        expected.sort();
        QCOMPARE(QDir(path("shrunk")).entryList(QDir::Files, QDir::Name), expected);
    }

    // A folder that cannot be made (a file stands in its way) is said, and nothing written.
    void folderThatCannotBeMade()
    {
        QFile blocker(path("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Run made = run({"--generate", "2", "--out", "blocker/set", "--seed", "3"});
        QCOMPARE(made.exitCode, 1);
        QCOMPARE(made.err, QByteArray("deyroute: не удалось создать папку «blocker/set»\n"));
        QCOMPARE(QFileInfo(path("blocker")).size(), 0);
    }

    // The report on the written files says what the key says, variant by variant.
    void reportAgreesWithKey_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("count");
        QTest::newRow("medium") << QStringList{} << 30;
        QTest::newRow("easy, negative") << QStringList{"--difficulty", "easy", "--negative"} << 8;
        QTest::newRow("hard, walk differs")
            << QStringList{"--difficulty", "трудный", "--walk-differs"} << 8;
    }

    void reportAgreesWithKey()
    {
        QFETCH(QStringList, options);
        QFETCH(int, count);
        const QString folder = QStringLiteral("agree-%1").arg(QTest::currentDataTag());
        QCOMPARE(
            run(QStringList{"--generate", QString::number(count), "--out", folder, "--seed", "20"} +
                options)
                .exitCode,
            0);
        const std::vector<KeyRow> key = keyRows(snapshot(folder).at("key.tsv").bytes);
        QCOMPARE(key.size(), static_cast<std::size_t>(count));

        QStringList files;
        for (int i = 1; i <= count; ++i)
            files.append(folder + QStringLiteral("/variant-%1.dey").arg(i, 2, 10, QChar('0')));
        const QStringList sheets = pdfText(path(folder + "/sheets.pdf")).split(u'\f');
        const QStringList keyPages = pdfText(path(folder + "/key.pdf")).split(u'\f');
        QVERIFY(sheets.size() >= count && keyPages.size() >= count);
        const Run report = run(QStringList{"--report"} + files);
        QCOMPARE(report.exitCode, 0);
        const QStringList lines = QString::fromUtf8(report.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), count + 1);
        for (int i = 0; i < count; ++i) {
            const KeyRow& row = key[static_cast<std::size_t>(i)];
            QCOMPARE(row.at("вариант"), QString::number(i + 1));
            QCOMPARE(lines[i + 1],
                     QStringList({files[i], row.at("путь обхода"), row.at("стоимость обхода"),
                                  row.at("обход"), row.at("кратчайший путь"),
                                  row.at("стоимость кратчайшего"),
                                  QString() /* a .dey file: nothing said of how it was read */})
                         .join(u'\t'));
            // What the options promise, as the key shows it.
            if (options.contains("--negative"))
                QCOMPARE(row.at("метод"), QStringLiteral("Беллман — Форд"));
            else
                QCOMPARE(row.at("метод"), QStringLiteral("Дейкстра"));
            const QString sheet = sheets[i];
            QVERIFY(sheet.contains(QStringLiteral("Вариант %1").arg(i + 1)));
            QVERIFY(sheet.contains(QStringLiteral("зерно ") + row.at("зерно")));
            QVERIFY2(!sheet.contains(row.at("кратчайший путь") + QStringLiteral(", стоимость")),
                     qPrintable(sheet)); // no answer on the sheet
            QVERIFY(keyPages[i].contains(
                QStringLiteral("Кратчайший путь: %1, стоимость %2")
                    .arg(row.at("кратчайший путь"), row.at("стоимость кратчайшего"))));
            if (options.contains("--walk-differs")) {
                QCOMPARE(row.at("обход"), QStringLiteral("дошёл"));
                QVERIFY(row.at("стоимость обхода").toInt() >
                        row.at("стоимость кратчайшего").toInt());
            }
        }
    }
};

QTEST_APPLESS_MAIN(GenerateTest)
#include "generate_test.moc"

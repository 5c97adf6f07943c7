#include "formats/attempt_file.h"
#include "route/course/practice_attempt.h"
#include "route/route.h"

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

const QByteArray EnglishHeader =
    "file\tpath\tcost\twalk\tshortest path\tshortest-path cost\thow the file was read\n";
const QByteArray RussianHeader =
    "файл\tпуть\tстоимость\tобход\tкратчайший путь\tстоимость кратчайшего\tкак прочитан файл\n";
const QByteArray TryHelp = "Try 'deyroute --help' for more information.\n";
const QByteArray RussianTryHelp =
    "По команде «deyroute --help» можно получить дополнительную информацию.\n";

// Variables of the environment a run is given, "NAME=value"; "NAME" alone removes one.
using Environment = QStringList;

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err; // the program's own lines, without what Qt's platform plugin says
};

using Files = std::map<QString, QByteArray>;

const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// The lines of a text that hold a Cyrillic letter, with `allowed` (names a user gave)
// taken out first.
QStringList russianLines(const QString& text, const QStringList& allowed = {})
{
    QStringList found;
    for (QString line : text.split(u'\n')) {
        for (const QString& name : allowed)
            line.remove(name);
        if (line.contains(Cyrillic))
            found.append(line);
    }
    return found;
}

} // namespace

// The commands without a window in English, as `--lang en` asks and as the system or the
// window's choice asks without it; and in Russian, as they have always been, with
// `--lang ru` or nothing. The real program, no display, in a temporary folder.
class EnglishTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QVERIFY(QDir().mkpath(QFileInfo(path(name)).path()));
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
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
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    Files filesIn(const QString& folder) const
    {
        Files files;
        const QDir dir(path(folder));
        for (const QString& name : dir.entryList(QDir::Files))
            files[name] = contents(dir.filePath(name));
        return files;
    }

    // The program with no display, the settings of its own (no language chosen in the
    // window) and the test's C.UTF-8 locale, as `environment` changes them.
    Run run(const QStringList& arguments, const Environment& environment = {}) const
    {
        QProcess process;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SOURCE_DATE_EPOCH", "LANGUAGE"})
            variables.remove(QString::fromLatin1(name));
        variables.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("no-settings")));
        for (const QString& variable : environment) {
            const qsizetype equals = variable.indexOf(u'=');
            if (equals < 0)
                variables.remove(variable);
            else
                variables.insert(variable.left(equals), variable.mid(equals + 1));
        }
        process.setProcessEnvironment(variables);
        process.setWorkingDirectory(dir_.path());
        process.start(Program, arguments);
        Run result;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        for (const QByteArray& line : process.readAllStandardError().split('\n'))
            result.err += line.startsWith("deyroute: ") || line.startsWith("  ") ||
                                  line.startsWith("Try ") || line.startsWith("По команде")
                              ? line + "\n"
                              : QByteArray();
        return result;
    }

    // Settings in which the window's menu chose `code`, in a folder of their own.
    QString settingsChoosing(const QString& code) const
    {
        const QString folder = path(QStringLiteral("settings-") + code);
        write(QStringLiteral("settings-%1/deyroute/deyroute.conf").arg(code),
              "[General]\nlanguage=" + code.toUtf8() + "\n");
        return folder;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        const QDir data(QStringLiteral(DEYROUTE_REPORT_DATA));
        for (const QString& name : data.entryList({QStringLiteral("*.dey")}, QDir::Files))
            QVERIFY(QFile::copy(data.filePath(name), path(name)));
        write(QStringLiteral("empty.dey"), QByteArray());
        QVERIFY(QDir().mkpath(path(QStringLiteral("out"))));
    }

    // Each column in English, the walk's own words and the reader's messages too; a
    // file not read is said on standard error in the same words.
    void reportInEnglish_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("fields"); // the line's first fields
        QTest::addColumn<int>("exitCode");

        QTest::newRow("arrives") << "arrives.dey"
                                 << QByteArray("arrives.dey\t1 2 12\t12\tarrived\t1 2 12\t12\t")
                                 << 0;
        QTest::newRow("the ten-edge example")
            << "greedy_not_shortest.dey"
            << QByteArray("greedy_not_shortest.dey\t1 2 3 4 5 12\t43\tarrived\t1 3 6 5 12\t29\t")
            << 0;
        QTest::newRow("conversion error")
            << "conversion_error.dey"
            << QByteArray("conversion_error.dey\t\t\t',2' is not a valid integer value.\t1 12\t5\t")
            << 0;
        QTest::newRow("walk that never ends")
            << "never_ends.dey"
            << QByteArray("never_ends.dey\t\t\tNode 12 cannot be reached from node 1.\t") << 0;
        QTest::newRow("a file without an edge")
            << "empty.dey"
            << QByteArray("empty.dey\t\t\tNode 12 cannot be reached from node 1: the file holds no "
                          "edge.\t")
            << 0;
        QTest::newRow("missing file")
            << "missing.dey"
            << "missing.dey\t\t\tCannot open file \"" + path("missing.dey").toUtf8() +
                   "\". No such file or directory.\t\t\t"
            << 1;
    }

    void reportInEnglish()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, fields);
        QFETCH(int, exitCode);

        const Run result = run({"--lang", "en", "--report", file});
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.out.startsWith(EnglishHeader + fields), result.out.constData());
        // The shortest path's sentence too, where there is none.
        QCOMPARE(russianLines(QString::fromUtf8(result.out)), QStringList());
        const QByteArray walk = fields.split('\t').at(3);
        QCOMPARE(result.err, exitCode == 0 ? QByteArray() : "deyroute: " + walk + "\n");

        const Run csv = run({"--lang", "en", "-r", "--csv", file});
        QVERIFY2(csv.out.startsWith("file,path,cost,walk,shortest path,shortest-path cost,how the file "
                                    "was read\r\n"),
                 csv.out.constData());
    }

    // What the program says on standard error, in English, and what it exits with.
    void messagesInEnglish_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("err");

        const Environment none;
        const Environment english{"LC_ALL=en_GB.UTF-8", "LANG=en_GB.UTF-8"};
        const QString missing = path(QStringLiteral("no such folder"));
        QTest::newRow("no folder for the PDFs")
            << QStringList{"--lang", "en", "-r", "--pdf", missing, "arrives.dey"} << none << 1
            << "deyroute: there is no folder '" + missing.toUtf8() + "': PDFs not written\n";
        QTest::newRow("the same file twice")
            << QStringList{"--lang", "en", "-r", "--pictures", "out", "arrives.dey", "arrives.dey"}
            << none << 1
            << QByteArray("deyroute: picture for 'arrives.dey' not written: the same file is "
                          "already given as 'arrives.dey'\n");
        QTest::newRow("a mistyped option")
            << QStringList{"--lang", "en", "--reprot", "arrives.dey"} << none << 2
            << "deyroute: unrecognized option '--reprot'\n" + TryHelp;
        QTest::newRow("a mistyped option before --lang")
            << QStringList{"-x", "--lang", "en", "-r", "arrives.dey"} << none << 2
            << "deyroute: invalid option -- 'x'\n" + TryHelp;
        QTest::newRow("a wrong count of variants")
            << QStringList{"--lang", "en", "-g", "0", "--out", "set"} << none << 2
            << "deyroute: invalid number of variants '0': it must be from 1 to 9999\n" + TryHelp;
        QTest::newRow("a class list without its word")
            << QStringList{"--lang", "en", "-g", "--roster", "a.csv", "--out", "set"} << none << 2
            << "deyroute: '--roster' needs a secret word: --secret WORD\n" + TryHelp;
        QTest::newRow("an option of the report alone, the system's English")
            << QStringList{"--csv", "arrives.dey"} << english << 2
            << "deyroute: option '--csv' is allowed only with '--report'\n" + TryHelp;
        // A language it does not speak is an error as any wrong value is, said in the
        // language it would have spoken.
        QTest::newRow("an unknown language")
            << QStringList{"--lang", "de", "-r", "arrives.dey"} << none << 2
            << "deyroute: неизвестный язык «de»: допустимы ru и en\n" + RussianTryHelp;
        QTest::newRow("an unknown language, the system's English")
            << QStringList{"-r", "arrives.dey", "--lang", "EN"} << english << 2
            << "deyroute: unknown language 'EN': use ru or en\n" + TryHelp;
        QTest::newRow("no language after --lang")
            << QStringList{"-r", "arrives.dey", "--lang"} << english << 2
            << "deyroute: option '--lang' needs a language: ru or en\n" + TryHelp;
        QTest::newRow("--lang twice")
            << QStringList{"--lang", "en", "-r", "--lang", "ru", "arrives.dey"} << none << 2
            << "deyroute: option '--lang' given twice\n" + TryHelp;
        // The window speaks the language of its menu.
        QTest::newRow("--lang with the window")
            << QStringList{"--lang", "en", "arrives.dey"} << none << 2
            << "deyroute: option '--lang' is allowed only with '--report', '--generate' or "
               "'--collect'\n" +
                   TryHelp;
    }

    void messagesInEnglish()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Environment, environment);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, err);

        const Run result = run(arguments, environment);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.err, err);
        if (exitCode == 2)
            QCOMPARE(result.out, QByteArray());
    }

    // The help and the version whole in English, wherever --lang stands.
    void helpAndVersionInEnglish()
    {
        const Run help = run({"--lang", "en", "--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.startsWith("Usage: deyroute [FILE.dey]\n  or:  deyroute --report"),
                 help.out.constData());
        for (const char* said :
             {"--generate N --out DIR", "--collect FILE|DIR…", "--lang LANG  the language",
              "Exit status: 0", "Full documentation: man deyroute\n"})
            QVERIFY2(help.out.contains(said), said);
        QCOMPARE(russianLines(QString::fromUtf8(help.out)), QStringList());
        QCOMPARE(run({"--help", "--lang", "en"}).out, help.out);

        const Run version = run({"--version", "--lang", "en"});
        QVERIFY(version.out.contains("\nLicense MIT: <https://opensource.org/licenses/MIT>.\n"));
        QCOMPARE(russianLines(QString::fromUtf8(version.out)), QStringList());

        // In Russian the help names the option too.
        QVERIFY(run({"--help"}).out.contains("      --lang ЯЗЫК  на каком языке"));
    }

    // A set of exercises in English: the key's columns, the quiz's category, the pages'
    // words, and the seed said when it was chosen.
    void generatedSetInEnglish()
    {
        const Run generated = run({"--lang", "en", "-g", "2", "--out", "en-set"});
        QCOMPARE(generated.exitCode, 0);
        const QRegularExpressionMatch seed =
            QRegularExpression(QStringLiteral("^Seed of the set: (\\d+)\n$"))
                .match(QString::fromUtf8(generated.out));
        QVERIFY2(seed.hasMatch(), generated.out.constData());

        const Files files = filesIn(QStringLiteral("en-set"));
        QStringList header = {"variant", "seed", "method", "shortest path", "shortest-path cost"};
        for (int node = 1; node <= 12; ++node)
            header.append(QStringLiteral("label %1").arg(node));
        header << "walk path"
               << "walk cost"
               << "walk"
               << "table rows"
               << "improvements"
               << "comparisons without improvement"
               << "edges in the path";
        const QStringList key = QString::fromUtf8(files.at("key.tsv")).split(u'\n');
        QCOMPARE(key.front(), header.join(u'\t'));
        QCOMPARE(key.at(1).split(u'\t').at(2), QStringLiteral("Dijkstra"));
        QVERIFY(
            files.at("quiz.xml").contains("$course$/Dijkstra/medium-" + seed.captured(1).toUtf8()));
        // The questions' wording and the walk's verdicts in the key as well.
        for (const char* name : {"key.tsv", "quiz.xml"})
            QVERIFY2(russianLines(QString::fromUtf8(files.at(name))).isEmpty(), name);

        const QString sheets = pdfText(path("en-set/sheets.pdf"));
        for (const char* said : {"Variant 1", "Variant 2", "seed ", "Name: ", "Class: ",
                                 "Edge list", "Shortest path: ", "Greedy walk (“Execute”): "})
            QVERIFY2(sheets.contains(QString::fromUtf8(said)), said);
        const QString answers = pdfText(path("en-set/key.pdf"));
        for (const char* said :
             {"Answer key: variant 1", "Answer key: variant 2", "Greedy walk (“Execute”)",
              "The shortest path step by step", "Table rows: ", "Label: distance / predecessor"})
            QVERIFY2(answers.contains(QString::fromUtf8(said)), said);

        const Run again = run({"--lang", "en", "-g", "2", "--out", "en-set"});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.startsWith("deyroute: nothing written: these files already exist "
                                      "(to replace them: --force):\n  "),
                 again.err.constData());
    }

    // A class list's set names each student as the list does, and heads the key's columns
    // in English around the names.
    void classSetInEnglish()
    {
        write(QStringLiteral("class.csv"), "Full name,ID\nIvan Petrov,1\nАнна Смирнова,2\n");
        const Run generated = run({"--lang", "en", "-g", "--roster", "class.csv", "--secret",
                                   "lilac", "--out", "class-set"});
        QCOMPARE(generated.exitCode, 0);
        QCOMPARE(generated.out, QByteArray());
        const QStringList key = QString::fromUtf8(contents(path("class-set/key.tsv"))).split(u'\n');
        QVERIFY2(key.front().startsWith(QStringLiteral("variant\tstudent\tID\tseed\tmethod\t")),
                 qPrintable(key.front()));
        QVERIFY(key.at(2).startsWith(QStringLiteral("2\tАнна Смирнова\t2\t")));
        const QString sheets = pdfText(path("class-set/sheets.pdf"));
        QVERIFY2(sheets.contains(QStringLiteral("Student: Анна Смирнова")), qPrintable(sheets));
        QVERIFY(pdfText(path("class-set/key.pdf"))
                    .contains(QStringLiteral("Answer key: variant 2 — Анна Смирнова")));
        QVERIFY(contents(path("class-set/quiz.xml")).contains("$course$/Dijkstra/medium-class"));

        const Run unlisted = run({"--lang", "en", "-g", "--roster", "no-list.csv", "--secret",
                                  "lilac", "--out", "class-set-2"});
        QCOMPARE(unlisted.exitCode, 1);
        write(QStringLiteral("bad.csv"), "Full name,ID\nIvan Petrov,1\nAnna Smirnova,1\n");
        const Run bad = run({"--lang", "en", "-g", "--roster", "bad.csv", "--secret", "lilac",
                             "--out", "class-set-3"});
        QCOMPARE(bad.exitCode, 1);
        QVERIFY2(bad.err.startsWith("deyroute: class list 'bad.csv': "), bad.err.constData());
    }

    // The grade table's columns and the program's own cells in English.
    void gradeTableInEnglish()
    {
        const std::vector<std::string> lines = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                "5,12=9;", "6,5=9;"};
        const route::Practice practice = route::MakePractice(route::ReadEdgeList(lines));
        route::PracticeSession session(practice, {}, route::PracticeSession::Mode::EachStep);
        session.showSolution();
        write(QStringLiteral("attempts/petrov.deyattempt"),
              AttemptFileBytes(route::RecordOfPractice(
                  session, {"deyroute 1.0.0", "Ivan Petrov", "ivan@school.example", lines,
                            std::nullopt, "2027-01-03T10:15:00Z", "2027-01-03T10:40:00Z"})));

        const Run collected = run({"--lang", "en", "--collect", "attempts"});
        QCOMPARE(collected.exitCode, 0);
        const QStringList rows = QString::fromUtf8(collected.out).split(u'\n');
        QCOMPARE(rows.front(), QStringLiteral("student\tEmail address\tgrade\tright on the first "
                                              "try\tsteps\ttries\thints\tsolution shown\tfinished\t"
                                              "time\town variant\tattempt files\tfile\tnote"));
        const QStringList cells = rows.at(1).split(u'\t');
        QCOMPARE(cells.at(7), QStringLiteral("yes"));
        QCOMPARE(cells.at(13), QStringLiteral("solution shown: not graded"));
    }

    // The passes a long walk leaves out of its page, counted in English.
    void passesLeftOutInEnglish()
    {
        QCOMPARE(run({"--lang", "en", "-r", "--pdf", "out", "bouncing.dey"}).exitCode, 0);
        const QString walk = pdfText(path("out/bouncing.pdf"));
        QVERIFY2(walk.contains(QRegularExpression(QStringLiteral("… \\d+ passes …"))),
                 qPrintable(walk));
    }

    // The ten-edge example's report, and a generated sheet and its key, hold no Russian
    // word but those of the user's own data: here a student's name.
    void noRussianOnEnglishPages()
    {
        QCOMPARE(run({"--lang", "en", "-r", "--pdf", "out", "greedy_not_shortest.dey"}).exitCode,
                 0);
        write(QStringLiteral("one.csv"), "Full name,ID\nАнна Смирнова,2\n");
        QCOMPARE(run({"--lang", "en", "-g", "--roster", "one.csv", "--secret", "lilac", "--out",
                      "one-set"})
                     .exitCode,
                 0);
        const QStringList names = {QStringLiteral("Анна Смирнова")};
        for (const QString& pdf :
             {QStringLiteral("out/greedy_not_shortest.pdf"), QStringLiteral("one-set/sheets.pdf"),
              QStringLiteral("one-set/key.pdf")}) {
            const QString text = pdfText(path(pdf));
            QVERIFY2(!text.isEmpty(), qPrintable(pdf));
            QVERIFY2(
                russianLines(text, names).isEmpty(),
                qPrintable(pdf + QStringLiteral(":\n") + russianLines(text, names).join(u'\n')));
        }
    }

    // Russian, with --lang ru or with nothing under the C locale, is what the program has
    // always written, byte for byte: the report, the messages, the help and a whole set.
    void russianAsItWas_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder"); // the files written there are compared too

        QTest::newRow("report") << QStringList{"-r", "arrives.dey", "never_ends.dey",
                                               "greedy_not_shortest.dey", "missing.dey"}
                                << QString();
        QTest::newRow("CSV report")
            << QStringList{"-r", "--csv", "conversion_error.dey"} << QString();
        QTest::newRow("help") << QStringList{"--help"} << QString();
        QTest::newRow("version") << QStringList{"--version"} << QString();
        QTest::newRow("usage error")
            << QStringList{"-g", "3", "--seed", "-1", "--out", "s"} << QString();
        QTest::newRow("clash of outputs")
            << QStringList{"-r", "--pictures", "out", "arrives.dey", "./arrives.dey"} << QString();
        QTest::newRow("set of exercises")
            << QStringList{"-g", "3", "--seed", "7", "--negative", "--out", "FOLDER"} << "set";
    }

    void russianAsItWas()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);

        const auto runIn = [&](const QString& name, const QStringList& before) {
            QStringList given = before + arguments;
            given.replaceInStrings(QStringLiteral("FOLDER"), name);
            return run(given);
        };
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const Run plain = runIn(folder + tag + QStringLiteral("-plain"), {});
        const Run russian = runIn(folder + tag + QStringLiteral("-ru"), {"--lang", "ru"});
        QCOMPARE(russian.exitCode, plain.exitCode);
        QCOMPARE(russian.out, plain.out);
        QCOMPARE(russian.err, plain.err);
        QByteArray csvHeader = RussianHeader;
        csvHeader.replace('\t', ',').replace("\n", "\r\n");
        if (arguments.first() == QStringLiteral("-r"))
            QVERIFY(plain.out.startsWith(
                arguments.contains(QStringLiteral("--csv")) ? csvHeader : RussianHeader));
        if (!folder.isEmpty()) {
            const Files was = filesIn(folder + tag + QStringLiteral("-plain"));
            QVERIFY(!was.empty());
            QVERIFY(filesIn(folder + tag + QStringLiteral("-ru")) == was);
            QVERIFY(pdfText(path(folder + tag + QStringLiteral("-ru/key.pdf")))
                        .contains(QStringLiteral("Ключ: вариант 1")));
        }
    }

    // The teacher's commands too: a class set from a class list, and a grade table of a
    // folder of attempts (one worked in English, one in Russian: attempts are data) with
    // its CSV, are with --lang ru what they are with nothing.
    void teacherCommandsRussianAsItWas()
    {
        write(QStringLiteral("teacher/class.csv"), "ФИО;ID\nИванов Иван;301\nSmith John;302\n");
        const std::vector<std::string> lines = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                "5,12=9;", "6,5=9;"};
        const route::Practice practice = route::MakePractice(route::ReadEdgeList(lines));
        const auto attempt = [&](const char* name, const char* id) {
            route::PracticeSession session(practice, {}, route::PracticeSession::Mode::EachStep);
            session.showStep();
            return AttemptFileBytes(
                route::RecordOfPractice(session, {"deyroute 1.0.0", name, id, lines, std::nullopt,
                                                  "2027-01-03T10:15:00Z", "2027-01-03T10:40:00Z"}));
        };
        write(QStringLiteral("teacher/attempts/ivanov.deyattempt"), attempt("Иванов Иван", "301"));
        write(QStringLiteral("teacher/attempts/smith.deyattempt"), attempt("Smith John", "302"));
        const QStringList commands[] = {
            {"-g", "--roster", "teacher/class.csv", "--secret", "lilac", "--out", "FOLDER"},
            {"--collect", "teacher/attempts", "--roster", "teacher/class.csv", "--secret", "lilac"},
            {"--collect", "teacher/attempts", "--csv"},
        };
        for (const QStringList& command : commands) {
            const auto runIn = [&](const QString& folder, const QStringList& before) {
                QStringList given = before + command;
                given.replaceInStrings(QStringLiteral("FOLDER"), folder);
                return run(given);
            };
            const Run plain = runIn(QStringLiteral("teacher/set-plain"), {});
            const Run russian = runIn(QStringLiteral("teacher/set-ru"), {"--lang", "ru"});
            const QByteArray said = command.join(u' ').toUtf8();
            QVERIFY2(russian.exitCode == plain.exitCode, said.constData());
            QVERIFY2(russian.out == plain.out, said.constData());
            QVERIFY2(russian.err == plain.err, said.constData());
            if (command.first() == QStringLiteral("--collect"))
                QVERIFY2(plain.out.contains("Smith John") && plain.out.contains("Иванов Иван"),
                         plain.out.constData());
        }
        const Files set = filesIn(QStringLiteral("teacher/set-plain"));
        QCOMPARE(set.size(), std::size_t(6));
        QVERIFY(filesIn(QStringLiteral("teacher/set-ru")) == set);
        QVERIFY(set.at("key.tsv").startsWith("вариант\tученик\tID\t"));
    }

    // Without --lang, the language chosen in the window, else the system's when it is
    // English or Russian, else Russian; --lang above them all.
    void languageWithoutLang_data()
    {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QStringList>("lang");
        QTest::addColumn<QByteArray>("header");

        const QString english = settingsChoosing(QStringLiteral("en"));
        const QString russian = settingsChoosing(QStringLiteral("ru"));
        QTest::newRow("C locale") << Environment{} << QStringList() << RussianHeader;
        QTest::newRow("English system")
            << Environment{"LC_ALL", "LANG=en_US.UTF-8"} << QStringList() << EnglishHeader;
        QTest::newRow("Russian system")
            << Environment{"LC_ALL", "LANG=ru_RU.UTF-8"} << QStringList() << RussianHeader;
        QTest::newRow("German system")
            << Environment{"LC_ALL", "LANG=de_DE.UTF-8"} << QStringList() << RussianHeader;
        QTest::newRow("German, then English")
            << Environment{"LC_ALL", "LANG=de_DE.UTF-8", "LANGUAGE=de:en"} << QStringList()
            << EnglishHeader;
        QTest::newRow("English chosen in the window")
            << Environment{"XDG_CONFIG_HOME=" + english} << QStringList() << EnglishHeader;
        QTest::newRow("Russian chosen on an English system")
            << Environment{"XDG_CONFIG_HOME=" + russian, "LC_ALL", "LANG=en_US.UTF-8"}
            << QStringList() << RussianHeader;
        QTest::newRow("--lang ru over the window's English")
            << Environment{"XDG_CONFIG_HOME=" + english} << QStringList{"--lang", "ru"}
            << RussianHeader;
        QTest::newRow("--lang en on a Russian system")
            << Environment{"LC_ALL", "LANG=ru_RU.UTF-8"} << QStringList{"--lang", "en"}
            << EnglishHeader;
    }

    void languageWithoutLang()
    {
        QFETCH(Environment, environment);
        QFETCH(QStringList, lang);
        QFETCH(QByteArray, header);

        const Run result = run(lang + QStringList{"-r", "arrives.dey"}, environment);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.startsWith(header), result.out.constData());
        QVERIFY(result.out.contains(header == EnglishHeader ? "\tarrived\t" : "\tдошёл\t"));
    }
};

QTEST_GUILESS_MAIN(EnglishTest)
#include "english_test.moc"

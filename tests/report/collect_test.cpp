#include "formats/attempt_file.h"
#include "route/course/practice_attempt.h"
#include "route/route.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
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

const std::vector<std::string> TenEdgeExample = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                 "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                 "5,12=9;", "6,5=9;"};

// The ten-edge example's table, «Постоянный» and nodes 1, 2, 3, 4, 5, 6, 12.
const std::vector<std::vector<std::string>> TenEdgeSteps = {
    {"1", "", "7/1", "9 / 1", "", "", "14 / 1", ""},
    {"2", "", "", "", "22 / 2", "", "", ""},
    {"3", "", "", "", "20 / 3", "", "11 / 3", ""},
    {"6", "", "", "", "", "20 / 6", "", ""},
    {"4", "", "", "", "", "", "", ""},
    {"5", "", "", "", "", "", "", "29 / 5"},
    {"12", "", "", "", "", "", "", ""},
};

// How a student goes through a practice: how many steps written, which of them first
// wrong, whether a hint or the solution is asked for.
struct Practised
{
    std::string name;
    std::string id;
    int steps = 7;
    std::vector<int> slips; // steps first written wrong, then mended
    bool hintAtEnd = false;
    bool solution = false;
};

Practised practised(const std::string& name, const std::string& id, int steps = 7,
                    std::vector<int> slips = {}, bool hintAtEnd = false, bool solution = false)
{
    return {name, id, steps, std::move(slips), hintAtEnd, solution};
}

// The attempt file the practice's own code makes of it.
QByteArray attemptOf(const Practised& p, const std::vector<std::string>& lines,
                     const std::string& saved = "2027-01-03T10:40:00Z")
{
    const route::Practice practice = route::MakePractice(route::ReadEdgeList(lines));
    route::PracticeSession session(practice, {}, route::PracticeSession::Mode::EachStep);
    for (int step = 0; step < p.steps && !session.finished(); ++step) {
        const int row = session.rowToWrite();
        if (lines != TenEdgeExample) {
            session.showStep(row); // another graph: the program's own rows
            continue;
        }
        const auto typeIn = [&](bool slip) {
            const std::vector<std::string>& cells = TenEdgeSteps[static_cast<std::size_t>(step)];
            for (int column = 0; column < session.columnCount(); ++column) {
                std::string cell = cells[static_cast<std::size_t>(column)];
                if (slip && column == 0)
                    cell = "12"; // no node 12 is made permanent this early
                if (!cell.empty())
                    session.setText(row, column, cell);
            }
            session.check(row);
        };
        if (std::find(p.slips.begin(), p.slips.end(), step) != p.slips.end())
            typeIn(true);
        typeIn(false);
    }
    if (p.hintAtEnd && !session.finished())
        session.showStep();
    if (p.solution)
        session.showSolution();
    const route::AttemptRecord record =
        route::RecordOfPractice(session, {"deyroute 1.0.0", p.name, p.id, lines, std::nullopt,
                                          "2027-01-03T10:15:00Z", saved});
    return AttemptFileBytes(record);
}

std::vector<QStringList> rowsOf(const QByteArray& tsv)
{
    std::vector<QStringList> rows;
    for (const QString& line : QString::fromUtf8(tsv).split(u'\n', Qt::SkipEmptyParts))
        rows.push_back(line.split(u'\t'));
    return rows;
}

// A row by its student (or its file) and the columns asked for, by their headers.
QStringList cells(const std::vector<QStringList>& rows, const QString& key,
                  const QStringList& columns)
{
    const QStringList& header = rows.front();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].value(0) != key &&
            !rows[i].value(header.indexOf(QStringLiteral("файл"))).endsWith(key))
            continue;
        QStringList picked;
        for (const QString& column : columns)
            picked.append(rows[i].value(header.indexOf(column)));
        return picked;
    }
    return {QStringLiteral("(no row for %1)").arg(key)};
}

} // namespace

// Attempts handed in and totalled: the real program on class folders of attempt files the
// practice's own code made, some edited, cut short, of another kind or twice.
class CollectTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    Run run(const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_.path());
        process.start(Program, arguments);
        Run result;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // A class folder as handed in: a folder per student, some twice.
        write("9a/ivanov/first.deyattempt",
              attemptOf(practised("Иванов Иван", "1001", 7, {1, 2}), TenEdgeExample));
        write("9a/ivanov/second.deyattempt",
              attemptOf(practised("Иванов Иван", "1001", 7, {4}), TenEdgeExample));
        write("9a/petrova.deyattempt",
              attemptOf(practised("Петрова Анна", "1002", 3, {}, false, true), TenEdgeExample));
        write("9a/shchukina.deyattempt",
              attemptOf(practised("Щукина Юлия", "1003", 3, {}, true), TenEdgeExample));
        QByteArray edited =
            attemptOf(practised("Сидоров Сидор", "1004", 7, {0, 1, 2}), TenEdgeExample);
        edited.replace("\"rightFirstTry\": 4", "\"rightFirstTry\": 7");
        write("9a/sidorov.deyattempt", edited);
        const QByteArray whole = attemptOf(practised("Ёлкин Пётр", "1005"), TenEdgeExample);
        write("9a/elkin.deyattempt", whole.left(whole.size() * 2 / 3));
        write("9a/notes.deyattempt", "1,2=7;\r\n2,12=5;\r\n");
        QByteArray later = attemptOf(practised("Орлов Олег", "1006"), TenEdgeExample);
        later.replace("\"formatVersion\": 1", "\"formatVersion\": 2");
        write("9a/orlov.deyattempt", later);
        write("9a/readme.txt", "не попытка, и не .deyattempt: в папке не читается");
        write("good/a.deyattempt", attemptOf(practised("Иванов Иван", "1001"), TenEdgeExample));
        write("good/b.deyattempt",
              attemptOf(practised("Петрова Анна", "1002", 7, {3}), TenEdgeExample));
    }

    // Every file a row: a student's best attempt with the count, and each file that is
    // no attempt to count saying why; exit 1 since some were not read.
    void aClassFolder()
    {
        const Run collected = run({"--collect", "9a", "missing.deyattempt"});
        QCOMPARE(collected.exitCode, 1);
        const std::vector<QStringList> rows = rowsOf(collected.out);
        QCOMPARE(rows.front(),
                 QStringList({"ученик", "ID number", "оценка", "верно с первой попытки", "шагов",
                              "попыток", "подсказок", "решение показано", "закончена", "время",
                              "свой вариант", "файлов попыток", "файл", "примечание"}));
        QCOMPARE(rows.size(), std::size_t(1 + 3 + 5));
        const QStringList columns = {
            "ID number", "оценка",        "верно с первой попытки", "шагов",
            "попыток",   "подсказок",     "решение показано",       "закончена",
            "время",     "файлов попыток"};
        // Ivanov's second attempt, one slip of seven, beats the first with two.
        QCOMPARE(cells(rows, "Иванов Иван", columns),
                 QStringList({"1001", "86", "6", "7", "8", "0", "нет", "да", "0:25:00", "2"}));
        QVERIFY(cells(rows, "Иванов Иван", {"файл"}).front().endsWith("ivanov/second.deyattempt"));
        // The solution looked at: no credit however right the rows were.
        QCOMPARE(cells(rows, "Петрова Анна", columns),
                 QStringList({"1002", "0", "3", "7", "3", "0", "да", "да", "0:25:00", "1"}));
        QCOMPARE(cells(rows, "Щукина Юлия", columns),
                 QStringList({"1003", "43", "3", "7", "3", "1", "нет", "нет", "0:25:00", "1"}));
        // Students in the order of their names, then the files not read in the order found.
        QCOMPARE(rows[1][0], QStringLiteral("Иванов Иван"));
        QCOMPARE(rows[2][0], QStringLiteral("Петрова Анна"));
        QCOMPARE(rows[3][0], QStringLiteral("Щукина Юлия"));
        const std::map<QString, QString> unread = {
            {"elkin.deyattempt", "файл попытки обрезан"},
            {"notes.deyattempt", "не файл попытки: не JSON"},
            {"orlov.deyattempt", "файл попытки версии 2: эта программа читает версию 1"},
            {"sidorov.deyattempt", "файл изменён не программой"},
            {"missing.deyattempt", "нет такого файла"}};
        for (const auto& [file, problem] : unread) {
            const QStringList row = cells(rows, file, {"ученик", "оценка", "примечание"});
            QVERIFY2(row.value(2).startsWith(problem), qPrintable(file + ": " + row.join(u'|')));
            QCOMPARE(row.value(1), QString());
            QVERIFY2(collected.err.contains(file.toUtf8()), collected.err.constData());
        }
        // An edited file still says whose it claims to be.
        QCOMPARE(cells(rows, "sidorov.deyattempt", {"ученик"}), QStringList({"Сидоров Сидор"}));
        QVERIFY(!collected.out.contains("readme.txt"));
    }

    // A spreadsheet's CSV into a file the user names; exit 0 when every file was read.
    void csvIntoAFile()
    {
        const Run collected = run({"--collect", "good", "--csv", "--out", "grades.csv"});
        QCOMPARE(collected.exitCode, 0);
        QCOMPARE(collected.out, QByteArray());
        QFile file(path("grades.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        QVERIFY(csv.startsWith("\xEF\xBB\xBF\xD1\x83\xD1\x87")); // BOM, then «уч»
        const QList<QByteArray> lines = csv.mid(3).split('\n');
        QCOMPARE(lines.size(), 4); // header, two students, nothing after the last CR LF
        for (int i = 0; i < 3; ++i)
            QVERIFY(lines[i].endsWith('\r'));
        QVERIFY(lines[0].startsWith("ученик;ID number;оценка;"));
        QVERIFY2(lines[1].startsWith("Иванов Иван;1001;100;7;7;7;0;нет;да;0:25:00;;1;"),
                 lines[1].constData());
        QVERIFY(lines[2].startsWith("Петрова Анна;1002;86;"));
    }

    // With the class list and its word: whether each student practised their own variant.
    void ownVariants()
    {
        write("9b.csv", "Фамилия;Имя;Email\nИванов;Иван;ivanov@school.ru\nПетрова;Анна;"
                        "petrova@school.ru\n");
        QCOMPARE(run({"--generate", "--roster", "9b.csv", "--secret", "клён", "--out", "9b-set",
                      "--difficulty", "easy"})
                     .exitCode,
                 0);
        const auto linesOf = [&](const QString& file) {
            QFile f(path(file));
            f.open(QIODevice::ReadOnly);
            std::vector<std::string> lines;
            for (const QString& line :
                 QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                lines.push_back(line.toStdString());
            return lines;
        };
        write("9b/ivanov.deyattempt", attemptOf(practised("Иванов Иван", "ivanov@school.ru", 2),
                                                linesOf("9b-set/ivanov-ivan.dey")));
        // Petrova did her neighbour's variant.
        write("9b/petrova.deyattempt", attemptOf(practised("Петрова Анна", "petrova@school.ru", 2),
                                                 linesOf("9b-set/ivanov-ivan.dey")));
        write("9b/guest.deyattempt",
              attemptOf(practised("Гость", "guest@school.ru", 2), TenEdgeExample));
        const Run wrongWord = run({"--collect", "9b", "--roster", "9b.csv", "--secret", "клен"});
        const Run collected = run({"--collect", "9b", "--roster", "9b.csv", "--secret", "клён"});
        QCOMPARE(collected.exitCode, 0);
        const std::vector<QStringList> rows = rowsOf(collected.out);
        QCOMPARE(rows.front().value(1), QStringLiteral("Email address"));
        QCOMPARE(cells(rows, "Иванов Иван", {"свой вариант"}), QStringList({"да"}));
        QCOMPARE(cells(rows, "Петрова Анна", {"свой вариант"}), QStringList({"нет"}));
        QCOMPARE(cells(rows, "Гость", {"свой вариант"}), QStringList({"нет в списке"}));
        QCOMPARE(cells(rowsOf(wrongWord.out), "Иванов Иван", {"свой вариант"}),
                 QStringList({"нет"}));
    }

    void usage()
    {
        const Run nothing = run({"--collect"});
        QCOMPARE(nothing.exitCode, 2);
        QVERIFY(nothing.err.contains("не указан ни один файл или папка для «--collect»"));
        QCOMPARE(nothing.out, QByteArray());
        const Run badList = run({"--collect", "good", "--roster", "missing.csv", "--secret", "w"});
        QCOMPARE(badList.exitCode, 1);
        QVERIFY(badList.err.contains("missing.csv"));
    }
};

QTEST_GUILESS_MAIN(CollectTest)
#include "collect_test.moc"

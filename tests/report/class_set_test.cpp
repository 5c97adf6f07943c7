#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

const QString Program = QStringLiteral(DEYROUTE_PROGRAM);

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err; // the program's own lines
};

using Files = std::map<QString, QByteArray>;

// A class of five with two namesakes, as a spreadsheet saves it.
const QString ClassList = QStringLiteral("ФИО;ID\n"
                                         "Иванов Иван;1001\n"
                                         "Петрова Анна;1002\n"
                                         "Щукина Юлия;1003\n"
                                         "Иванов Иван;1004\n"
                                         "Ёлкин Пётр;1005\n");

QByteArray windows1251(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            bytes += static_cast<char>(u);
        else if (u >= 0x0410 && u <= 0x044F)
            bytes += static_cast<char>(0xC0 + (u - 0x0410));
        else if (u == 0x0451)
            bytes += static_cast<char>(0xB8);
        else if (u == 0x0401)
            bytes += static_cast<char>(0xA8);
    }
    return bytes;
}

} // namespace

// A variant per student of a class list, from a secret word: the real program, no display,
// into temporary folders.
class ClassSetTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const
    {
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
        for (const QByteArray& line : process.readAllStandardError().split('\n'))
            result.err += line.startsWith("deyroute: ") ? line + "\n" : QByteArray();
        return result;
    }

    Run generate(const QString& list, const QString& secret, const QString& folder) const
    {
        return run({"--generate", "--roster", list, "--secret", secret, "--out", folder});
    }

    Files files(const QString& folder) const
    {
        Files found;
        const QDir dir(path(folder));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                found[name] = file.readAll();
        }
        return found;
    }

    static QString pdfText(const QString& file)
    {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {file, "-"});
        if (!text.waitForFinished(60000))
            return QString();
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    // The edges of a variant's file, in no order: the graph, whichever order its lines.
    static QStringList graphOf(const QByteArray& file)
    {
        QStringList lines =
            QString::fromUtf8(file).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (QString& line : lines)
            line.remove(u' ');
        lines.sort();
        return lines;
    }

    static std::vector<QStringList> keyRows(const QByteArray& tsv)
    {
        std::vector<QStringList> rows;
        for (const QString& line : QString::fromUtf8(tsv).split(u'\n', Qt::SkipEmptyParts))
            rows.push_back(line.split(u'\t'));
        return rows;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        write(QStringLiteral("9a.csv"), ClassList.toUtf8());
    }

    // Each student's file by the student's name, namesakes apart; the sheets, the key and
    // the quiz name them.
    void aVariantPerStudent()
    {
        const Run made = generate(QStringLiteral("9a.csv"), QStringLiteral("сирень"), "made");
        QCOMPARE(made.err, QByteArray());
        QCOMPARE(made.exitCode, 0);
        QCOMPARE(made.out, QByteArray()); // no set seed to say
        const Files set = files("made");
        QStringList names;
        for (const auto& [name, bytes] : set)
            names.append(name);
        QCOMPARE(names, QStringList({"elkin-petr.dey", "ivanov-ivan-2.dey", "ivanov-ivan.dey",
                                     "key.pdf", "key.tsv", "petrova-anna.dey", "quiz.xml",
                                     "shchukina-iuliia.dey", "sheets.pdf"}));

        const std::vector<QStringList> key = keyRows(set.at("key.tsv"));
        QCOMPARE(key.size(), std::size_t(6));
        QCOMPARE(key[0].mid(0, 4), QStringList({"вариант", "ученик", "ID", "зерно"}));
        const QStringList students = {"Иванов Иван", "Петрова Анна", "Щукина Юлия", "Иванов Иван",
                                      "Ёлкин Пётр"};
        const QStringList files = {"ivanov-ivan.dey", "petrova-anna.dey", "shchukina-iuliia.dey",
                                   "ivanov-ivan-2.dey", "elkin-petr.dey"};
        const QStringList sheets = pdfText(path("made/sheets.pdf")).split(u'\f');
        const QStringList keyPages = pdfText(path("made/key.pdf")).split(u'\f');
        const QString quiz = QString::fromUtf8(set.at("quiz.xml"));
        QVERIFY(quiz.contains(QStringLiteral("$course$/Дейкстра/средний-9a")));
        for (int i = 0; i < 5; ++i) {
            const QStringList& row = key[static_cast<std::size_t>(i + 1)];
            QCOMPARE(row[1], students[i]);
            QCOMPARE(row[2], QStringLiteral("100%1").arg(i + 1));
            QVERIFY2(sheets[i].contains(QStringLiteral("Ученик: ") + students[i]),
                     qPrintable(sheets[i]));
            QVERIFY(sheets[i].contains(QStringLiteral("зерно ") + row[3]));
            QVERIFY(keyPages[i].contains(
                QStringLiteral("Ключ: вариант %1 — %2").arg(i + 1).arg(students[i])));
            QVERIFY(quiz.contains(
                QStringLiteral("Вариант 0%1 (зерно %2) — %3").arg(i + 1).arg(row[3], students[i])));
            const QString stem = files[i].chopped(4);
            QVERIFY(quiz.contains(QStringLiteral("@@PLUGINFILE@@/%1.png").arg(stem)));
            // The file is the variant the key gives: --report agrees with it.
            const Run report = run({"--report", "made/" + files[i]});
            QCOMPARE(report.exitCode, 0);
            const QStringList line =
                QString::fromUtf8(report.out).split(u'\n').value(1).split(u'\t');
            QCOMPARE(line.mid(4, 2), row.mid(5, 2)); // the shortest path and its cost
        }
        QVERIFY(!QString::fromUtf8(set.at("key.tsv")).contains(QStringLiteral("сирень")));
        QVERIFY(!quiz.contains(QStringLiteral("сирень")));
    }

    // The same list and word give the same files, in whichever encoding and separators the
    // list is saved; another word gives other graphs; no two students share a graph.
    void madeAgainOnlyWithTheWord()
    {
        QVERIFY(generate(QStringLiteral("9a.csv"), QStringLiteral("сирень"), "first").exitCode ==
                0);
        write(QStringLiteral("9a-bom.csv"), "\xEF\xBB\xBF" + ClassList.toUtf8());
        write(QStringLiteral("9a-1251.csv"), windows1251(ClassList));
        QString commas = ClassList;
        commas.replace(u';', u',').replace(u'\n', QStringLiteral("\r\n"));
        write(QStringLiteral("9a-commas.csv"), commas.toUtf8());
        const Files first = files("first");
        for (const char* list : {"9a.csv", "9a-bom.csv", "9a-1251.csv", "9a-commas.csv"}) {
            const QString folder = QStringLiteral("again-") + QString::fromLatin1(list);
            QCOMPARE(generate(QString::fromLatin1(list), QStringLiteral("сирень"), folder).exitCode,
                     0);
            const Files again = files(folder);
            QCOMPARE(again.size(), first.size());
            for (const auto& [name, bytes] : first) {
                if (name.endsWith(QStringLiteral(".pdf")))
                    QCOMPARE(pdfText(path(folder + "/" + name)), pdfText(path("first/" + name)));
                else if (name != QStringLiteral("quiz.xml")) // its category names the list
                    QVERIFY2(again.at(name) == bytes,
                             qPrintable(QString::fromLatin1(list) + ": " + name));
            }
        }

        QCOMPARE(generate(QStringLiteral("9a.csv"), QStringLiteral("сирень2"), "other").exitCode,
                 0);
        const Files other = files("other");
        QSet<QStringList> graphs;
        for (const auto& [name, bytes] : first) {
            if (!name.endsWith(QStringLiteral(".dey")))
                continue;
            QVERIFY2(graphOf(other.at(name)) != graphOf(bytes), qPrintable(name));
            QVERIFY2(!graphs.contains(graphOf(bytes)), qPrintable(name));
            graphs.insert(graphOf(bytes));
        }
        QCOMPARE(graphs.size(), 5);
    }

    void badListsWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray()
                               << QStringLiteral("список класса «bad.csv»: список класса пуст: в "
                                                 "нём нет ни заголовка, ни учеников");
        QTest::newRow("header only") << QByteArray("ФИО;ID\r\n")
                                     << QStringLiteral("список класса «bad.csv»: в списке класса "
                                                       "нет ни одного ученика, только заголовок "
                                                       "(строка 1)");
        QTest::newRow("no ID column")
            << QByteArray("ФИО;Группа\nИванов Иван;9А\n")
            << QStringLiteral("список класса «bad.csv»: строка 1: в заголовке нет столбца «ID» или "
                              "«Email», по которому различать учеников");
        QTest::newRow("the same ID twice, in Windows-1251")
            << windows1251(
                   QStringLiteral("ФИО;ID\nИванов Иван;7\nПетров Пётр;8\nСидоров Сидор;7\n"))
            << QStringLiteral("список класса «bad.csv»: строка 4: ID «7» уже есть в строке 2");
    }
    void badListsWriteNothing()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, message);
        write(QStringLiteral("bad.csv"), list);
        const Run refused = generate(QStringLiteral("bad.csv"), QStringLiteral("w"), "refused");
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(QString::fromUtf8(refused.err), QStringLiteral("deyroute: ") + message + u'\n');
        QVERIFY(!QDir(path("refused")).exists());
    }
};

QTEST_GUILESS_MAIN(ClassSetTest)
#include "class_set_test.moc"

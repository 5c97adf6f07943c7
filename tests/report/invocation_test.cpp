#include "report/invocation.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

using Action = report::Invocation::Action;
using Arguments = std::vector<std::string>;

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(route::Difficulty)
Q_DECLARE_METATYPE(Arguments)

// What each command line asks for, decided before anything of the window's is started: a
// mistyped option must never open a window, and a file's name must never be taken for an
// option or an option for a file's name.
class InvocationTest : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<Arguments>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<Arguments>("files");
        QTest::addColumn<Arguments>("qtArguments");
        QTest::addColumn<QString>("error");

        const Action window = Action::OpenWindow;
        const Action report = Action::Report;
        const Action usage = Action::UsageError;
        QTest::newRow("nothing: the empty window")
            << Arguments{} << window << Arguments{} << Arguments{} << QString();
        QTest::newRow("a file") << Arguments{"lab.dey"} << window << Arguments{"lab.dey"}
                                << Arguments{} << QString();
        QTest::newRow("a file manager's path")
            << Arguments{"/home/ученик/Рабочий стол/лаб 1.dey"} << window
            << Arguments{"/home/ученик/Рабочий стол/лаб 1.dey"} << Arguments{} << QString();
        QTest::newRow("\"-\" alone is a file")
            << Arguments{"-"} << window << Arguments{"-"} << Arguments{} << QString();
        QTest::newRow("-- before a file like an option")
            << Arguments{"--", "-odd.dey"} << window << Arguments{"-odd.dey"} << Arguments{}
            << QString();
        QTest::newRow("-- before a file named like Qt's option")
            << Arguments{"--", "-reverse"} << window << Arguments{"-reverse"} << Arguments{}
            << QString();
        QTest::newRow("Qt's options are the window's, with their values")
            << Arguments{"-platform", "xcb", "lab.dey", "--style=fusion", "-reverse"} << window
            << Arguments{"lab.dey"} << Arguments{"-platform", "xcb", "--style=fusion", "-reverse"}
            << QString();
        QTest::newRow("Qt's option without its value")
            << Arguments{"lab.dey", "-platform"} << usage << Arguments{} << Arguments{}
            << QString("параметру «-platform» нужно значение");
        QTest::newRow("mistyped --report")
            << Arguments{"--reprot", "lab.dey"} << usage << Arguments{} << Arguments{}
            << QString("нераспознанный параметр «--reprot»");
        QTest::newRow("unknown short option before a file")
            << Arguments{"-x", "lab.dey"} << usage << Arguments{} << Arguments{}
            << QString("неверный параметр — «x»");
        QTest::newRow("unknown option after a file")
            << Arguments{"lab.dey", "--verbose"} << usage << Arguments{} << Arguments{}
            << QString("нераспознанный параметр «--verbose»");
        QTest::newRow("mistyped option before --help")
            << Arguments{"--hlep", "--help"} << usage << Arguments{} << Arguments{}
            << QString("нераспознанный параметр «--hlep»");
        QTest::newRow("report after its files")
            << Arguments{"a.dey", "b.dey", "-r"} << report << Arguments{"a.dey", "b.dey"}
            << Arguments{} << QString();
        QTest::newRow("report of a file like an option")
            << Arguments{"-r", "--", "-odd.dey", "--csv"} << report
            << Arguments{"-odd.dey", "--csv"} << Arguments{} << QString();
        QTest::newRow("report with Qt's option")
            << Arguments{"-r", "-platform", "offscreen", "lab.dey"} << usage << Arguments{}
            << Arguments{} << QString("параметр «-platform» недопустим вместе с «--report»");
        QTest::newRow("report with a mistyped option")
            << Arguments{"-r", "--pdfs", "out", "lab.dey"} << usage << Arguments{} << Arguments{}
            << QString("нераспознанный параметр «--pdfs»");
        const Action generate = Action::Generate;
        QTest::newRow("generate") << Arguments{"--generate", "30", "--out", "set"} << generate
                                  << Arguments{} << Arguments{} << QString();
        QTest::newRow("generate, short, every option")
            << Arguments{"--force", "-g",   "5",          "--seed",         "18446744073709551615",
                         "--out",   "-set", "--negative", "--walk-differs", "--difficulty",
                         "трудный"}
            << generate << Arguments{} << Arguments{} << QString();
        QTest::newRow("generate without a folder")
            << Arguments{"--generate", "30"} << usage << Arguments{} << Arguments{}
            << QString("для «--generate» нужна папка: --out ПАПКА");
        QTest::newRow("generate with a file")
            << Arguments{"--generate", "3", "--out", "set", "lab.dey"} << usage << Arguments{}
            << Arguments{} << QString("лишний аргумент «lab.dey»: «--generate» не читает файлов");
        QTest::newRow("generate with report")
            << Arguments{"-r", "--generate", "3", "--out", "set"} << usage << Arguments{}
            << Arguments{} << QString("параметры «--generate» и «--report» несовместимы");
        QTest::newRow("generate with the report's option")
            << Arguments{"--generate", "3", "--out", "set", "--pdf", "p"} << usage << Arguments{}
            << Arguments{} << QString("параметр «--pdf» недопустим вместе с «--generate»");
        QTest::newRow("generate with Qt's option")
            << Arguments{"--generate", "3", "--out", "set", "-reverse"} << usage << Arguments{}
            << Arguments{} << QString("параметр «-reverse» недопустим вместе с «--generate»");
        QTest::newRow("generate with a mistyped option")
            << Arguments{"--generate", "3", "--out", "set", "--negativ"} << usage << Arguments{}
            << Arguments{} << QString("нераспознанный параметр «--negativ»");
        QTest::newRow("generator's option alone")
            << Arguments{"--seed", "4", "lab.dey"} << usage << Arguments{} << Arguments{}
            << QString("параметр «--seed» допустим только вместе с «--generate»");
        for (const char* count : {"0", "10000", "-3", "3x", "", " 3"}) {
            QTest::newRow(qPrintable(QString("count «%1»").arg(count)))
                << Arguments{"--generate", count, "--out", "set"} << usage << Arguments{}
                << Arguments{}
                << QString("неверное число вариантов «%1»: нужно от 1 до 9999").arg(count);
        }
        for (const char* seed : {"18446744073709551616", "-1", "0x10", ""}) {
            QTest::newRow(qPrintable(QString("seed «%1»").arg(seed)))
                << Arguments{"--generate", "3", "--out", "set", "--seed", seed} << usage
                << Arguments{} << Arguments{}
                << QString("неверное зерно «%1»: нужно целое число от 0 до 18446744073709551615")
                       .arg(seed);
        }
        QTest::newRow("unknown difficulty")
            << Arguments{"--generate", "3", "--out", "set", "--difficulty", "сложный"} << usage
            << Arguments{} << Arguments{}
            << QString("неверная сложность «сложный»: допустимы лёгкий, средний, трудный (easy, "
                       "medium, hard)");
        QTest::newRow("count missing")
            << Arguments{"--out", "set", "--generate"} << usage << Arguments{} << Arguments{}
            << QString("параметру «--generate» нужно число вариантов");
        // Given twice, one value would be dropped unseen; the short name is the same option.
        const std::pair<const char*, Arguments> repeated[] = {
            {"--seed", {"--generate", "3", "--out", "set", "--seed", "1", "--seed", "2"}},
            {"--out", {"--generate", "3", "--out", "a", "--out", "b"}},
            {"--generate", {"-g", "3", "--out", "set", "--generate", "3"}},
            {"--difficulty",
             {"-g", "3", "--out", "s", "--difficulty", "easy", "--difficulty", "easy"}},
            {"--pdf", {"-r", "--pdf", "a", "--pdf", "b", "lab.dey"}},
            {"--goal", {"-r", "--goal", "5", "lab.dey", "--goal", "6"}},
        };
        for (const auto& [option, arguments] : repeated) {
            QTest::newRow(qPrintable(QString("%1 twice").arg(option)))
                << arguments << usage << Arguments{} << Arguments{}
                << QString("параметр «%1» указан дважды").arg(option);
        }
        QTest::newRow("the same word twice after --, as files")
            << Arguments{"lab.dey", "--", "--seed", "--seed"} << window
            << Arguments{"lab.dey", "--seed", "--seed"} << Arguments{} << QString();
        QTest::newRow("a class list: no count")
            << Arguments{"--generate", "--roster", "9a.csv", "--secret", "сирень", "--out", "set"}
            << generate << Arguments{} << Arguments{} << QString();
        QTest::newRow("a class list and a count")
            << Arguments{"--generate", "30", "--roster", "9a.csv", "--secret", "w", "--out", "set"}
            << usage << Arguments{} << Arguments{}
            << QString("с «--roster» вариантов столько, сколько учеников: число у «--generate» "
                       "лишнее");
        QTest::newRow("a class list without the word")
            << Arguments{"--generate", "--roster", "9a.csv", "--out", "set"} << usage << Arguments{}
            << Arguments{} << QString("для «--roster» нужно секретное слово: --secret СЛОВО");
        QTest::newRow("a word without a class list")
            << Arguments{"--generate", "3", "--secret", "w", "--out", "set"} << usage << Arguments{}
            << Arguments{} << QString("параметр «--secret» допустим только вместе с «--roster»");
        QTest::newRow("a class list with a seed")
            << Arguments{"--generate", "--roster", "9a.csv", "--secret", "w",
                         "--seed",     "4",        "--out",  "set"}
            << usage << Arguments{} << Arguments{}
            << QString("параметры «--seed» и «--roster» несовместимы: зёрна учеников даёт "
                       "секретное слово");
        QTest::newRow("an empty word")
            << Arguments{"--generate", "--roster", "9a.csv", "--secret", "", "--out", "set"}
            << usage << Arguments{} << Arguments{}
            << QString("пустое секретное слово у параметра «--secret»");
        QTest::newRow("no count and no class list")
            << Arguments{"--generate", "--out", "set"} << usage << Arguments{} << Arguments{}
            << QString("параметру «--generate» нужно число вариантов");
        const Action collect = Action::Collect;
        QTest::newRow("collect files and folders")
            << Arguments{"--collect", "9a/", "petrov.deyattempt"} << collect
            << Arguments{"9a/", "petrov.deyattempt"} << Arguments{} << QString();
        QTest::newRow("collect with a class list, CSV and a file")
            << Arguments{"--collect", "9a",    "--roster", "9a.csv",    "--secret",
                         "w",         "--csv", "--out",    "grades.csv"}
            << collect << Arguments{"9a"} << Arguments{} << QString();
        QTest::newRow("collect nothing")
            << Arguments{"--collect", "--csv"} << usage << Arguments{} << Arguments{}
            << QString("не указан ни один файл или папка для «--collect»");
        QTest::newRow("collect with the report's option")
            << Arguments{"--collect", "9a", "--pdf", "p"} << usage << Arguments{} << Arguments{}
            << QString("параметр «--pdf» недопустим вместе с «--collect»");
        QTest::newRow("collect with the report")
            << Arguments{"-r", "--collect", "9a"} << usage << Arguments{} << Arguments{}
            << QString("параметр «-r» недопустим вместе с «--collect»");
        QTest::newRow("collect with a generator's option")
            << Arguments{"--collect", "9a", "--seed", "3"} << usage << Arguments{} << Arguments{}
            << QString("параметр «--seed» недопустим вместе с «--collect»");
        QTest::newRow("collect with the generator")
            << Arguments{"--collect", "9a", "--generate", "3"} << usage << Arguments{}
            << Arguments{} << QString("параметр «--generate» недопустим вместе с «--collect»");
        QTest::newRow("collect with Qt's option")
            << Arguments{"--collect", "9a", "-reverse"} << usage << Arguments{} << Arguments{}
            << QString("параметр «-reverse» недопустим вместе с «--collect»");
        QTest::newRow("collect with a class list and no word")
            << Arguments{"--collect", "9a", "--roster", "9a.csv"} << usage << Arguments{}
            << Arguments{} << QString("для «--roster» нужно секретное слово: --secret СЛОВО");
        QTest::newRow("pdf without report")
            << Arguments{"--pdf", "out", "lab.dey"} << usage << Arguments{} << Arguments{}
            << QString("параметр «--pdf» допустим только вместе с «--report»");
    }

    void commandLine()
    {
        QFETCH(Arguments, arguments);
        QFETCH(Action, action);
        QFETCH(Arguments, files);
        QFETCH(Arguments, qtArguments);
        QFETCH(QString, error);

        const report::Invocation invocation = report::parseCommandLine(arguments);
        QCOMPARE(invocation.action, action);
        QCOMPARE(QString::fromStdString(invocation.error), error);
        if (action != Action::UsageError) {
            QCOMPARE(invocation.files, files);
            QCOMPARE(invocation.qtArguments, qtArguments);
        }
    }

    // Every word for each difficulty, and the options reaching the request.
    void generateRequest_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<route::Difficulty>("difficulty");
        for (const char* word : {"лёгкий", "легкий", "easy"})
            QTest::newRow(word) << QString(word) << route::Difficulty::Easy;
        for (const char* word : {"средний", "medium"})
            QTest::newRow(word) << QString(word) << route::Difficulty::Medium;
        for (const char* word : {"трудный", "hard"})
            QTest::newRow(word) << QString(word) << route::Difficulty::Hard;
    }

    void generateRequest()
    {
        QFETCH(QString, word);
        QFETCH(route::Difficulty, difficulty);
        const report::Invocation invocation =
            report::parseCommandLine({"-g", "12", "--difficulty", word.toStdString(), "--out",
                                      "set", "--seed", "0", "--walk-differs"});
        QCOMPARE(invocation.action, Action::Generate);
        const report::GenerateRequest& request = invocation.generate;
        QCOMPARE(request.count, 12);
        QCOMPARE(request.folder, std::string("set"));
        QCOMPARE(request.seed, std::optional<std::uint64_t>(0));
        QCOMPARE(request.options.difficulty, difficulty);
        QVERIFY(request.options.walkDiffers);
        QVERIFY(!request.options.negative);
        QVERIFY(!request.force);
        const report::Invocation plain =
            report::parseCommandLine({"--generate", "1", "--out", "set"});
        QCOMPARE(plain.generate.options.difficulty, route::Difficulty::Medium);
        QVERIFY(!plain.generate.seed);
    }
};

QTEST_APPLESS_MAIN(InvocationTest)
#include "invocation_test.moc"

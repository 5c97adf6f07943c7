// The command line's errors, its help and the tables the commands without a window write,
// in English with their values.
#include "report/answer_key.h"
#include "report/invocation.h"
#include "report/quiz_xml.h"
#include "report/report_row.h"
#include "report/report_table.h"
#include "report/usage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

std::string errorOf(const Arguments& arguments)
{
    return report::parseCommandLine(arguments).error;
}

TEST(CommandLineInEnglish, EveryErrorSaysItsValues)
{
    const struct
    {
        Arguments arguments;
        const char* said;
    } cases[] = {
        {{"--reprot"}, "unrecognized option '--reprot'"},
        {{"-x"}, "invalid option -- 'x'"},
        {{"-r", "--pdf", "a", "--pdf", "b", "f.dey"}, "option '--pdf' given twice"},
        {{"-r", "--goal", "13", "f.dey"}, "option '--goal' needs a node number from 1 to 12"},
        {{"-r", "f.dey", "--pictures"}, "option '--pictures' needs a DIR"},
        {{"f.dey", "-platform"}, "option '-platform' needs a value"},
        {{"-r", "f.dey", "--lang"}, "option '--lang' needs a language: ru or en"},
        {{"-r", "f.dey", "--lang", "fr"}, "unknown language 'fr': use ru or en"},
        {{"--lang", "en", "f.dey"},
         "option '--lang' is allowed only with '--report', '--generate' or '--collect'"},
        {{"--seed", "4"}, "option '--seed' is allowed only with '--generate'"},
        {{"--csv", "f.dey"}, "option '--csv' is allowed only with '--report'"},
        {{"-r", "-reverse", "f.dey"}, "option '-reverse' cannot go with '--report'"},
        {{"-r"}, "no file given for '--report'"},
        {{"-r", "-g", "3", "--out", "s"}, "options '--generate' and '--report' cannot go together"},
        {{"-g", "3", "--out", "s", "--csv"}, "option '--csv' cannot go with '--generate'"},
        {{"-g", "3", "--out", "s", "f.dey"}, "extra argument 'f.dey': '--generate' reads no files"},
        {{"-g", "--out", "s"}, "option '--generate' needs the number of variants"},
        {{"-g", "3", "--roster", "c.csv", "--secret", "w", "--out", "s"},
         "with '--roster' there are as many variants as students: '--generate' takes no number"},
        {{"-g", "--roster", "c.csv", "--out", "s"},
         "'--roster' needs a secret word: --secret WORD"},
        {{"-g", "--roster", "c.csv", "--secret", "w", "--seed", "1", "--out", "s"},
         "options '--seed' and '--roster' cannot go together: the secret word gives the "
         "students' seeds"},
        {{"-g", "3", "--secret", "w", "--out", "s"},
         "option '--secret' is allowed only with '--roster'"},
        {{"-g", "3"}, "'--generate' needs a folder: --out DIR"},
        {{"--collect", "d", "--pdf", "p"}, "option '--pdf' cannot go with '--collect'"},
        {{"--collect"}, "no file or folder given for '--collect'"},
        {{"-g", "10000", "--out", "s"}, "invalid number of variants '10000': it must be from 1 to 9999"},
        {{"-g", "3", "--out", "s", "--seed", "-1"},
         "invalid seed '-1': it must be a whole number from 0 to 18446744073709551615"},
        {{"-g", "3", "--out", "s", "--difficulty", "tricky"},
         "invalid difficulty 'tricky': use easy, medium or hard"},
        {{"-g", "3", "--roster"}, "option '--roster' needs a class list (a CSV file)"},
        {{"-g", "3", "--roster", ""}, "empty file name for option '--roster'"},
        {{"-g", "3", "--secret"}, "option '--secret' needs a secret word"},
        {{"-g", "3", "--secret", ""}, "empty secret word for option '--secret'"},
        {{"-g", "3", "--out"}, "option '--out' needs a DIR"},
        {{"-g", "3", "--out", ""}, "empty folder name for option '--out'"},
        {{"-g", "3", "--seed"}, "option '--seed' needs a seed"},
        {{"-g", "3", "--difficulty"}, "option '--difficulty' needs a difficulty"},
        // A value the user typed with a place marker in it is said as typed.
        {{"--%1%2"}, "unrecognized option '--%1%2'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.arguments), c.said) << c.arguments.front();
}

TEST(CommandLineInEnglish, LanguageIsKeptForTheErrorToo)
{
    EXPECT_EQ(report::parseCommandLine({"--lang", "en", "-r", "f.dey"}).language,
              platform::Language::English);
    EXPECT_EQ(report::parseCommandLine({"--lang", "ru", "-r", "f.dey"}).language,
              platform::Language::Russian);
    EXPECT_FALSE(report::parseCommandLine({"-r", "f.dey"}).language);
    // Found after the error it follows, so that the error is said in it.
    const report::Invocation mistyped = report::parseCommandLine({"--bad", "--lang", "en"});
    EXPECT_EQ(mistyped.action, report::Invocation::Action::UsageError);
    EXPECT_EQ(mistyped.language, platform::Language::English);
    EXPECT_EQ(report::parseCommandLine({"--help", "--lang", "en"}).language,
              platform::Language::English);
    // After "--" it is a file's name.
    EXPECT_FALSE(report::parseCommandLine({"-r", "--", "--lang", "en"}).language);
}

TEST(UsageInEnglish, HelpVersionAndTheHint)
{
    const std::string help = report::helpText("route");
    EXPECT_EQ(help.rfind("Usage: route [FILE.dey]\n  or:  route --report [--csv]", 0), 0u);
    EXPECT_NE(help.find("  or:  route --collect FILE|DIR… [--roster LIST.csv"), std::string::npos);
    EXPECT_NE(help.find("\n      --collect FILE|DIR…  without a window"), std::string::npos);
    EXPECT_NE(help.find("\n\nExit status: 0 if every FILE was read;"), std::string::npos);
    EXPECT_EQ(help.substr(help.size() - 34), "\nFull documentation: man deyroute\n");
    EXPECT_NE(report::versionText("route").find("\nLicense MIT: "), std::string::npos);
    EXPECT_EQ(report::usageErrorText("route", "option '--x' given twice"),
              "route: option '--x' given twice\nTry 'route --help' for more information.\n");
}

TEST(TablesInEnglish, HeadersAndTheProgramsOwnCells)
{
    EXPECT_EQ(report::reportHeader(report::TableFormat::Tabs).toStdString(),
              "file\tpath\tcost\twalk\tshortest path\tshortest-path cost\thow the file was read\n");
    EXPECT_EQ(report::reportEdgeList({"1,2=7;", "2,12=5;"}).walk.toStdString(), "arrived");

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString empty = folder.filePath(QStringLiteral("empty.dey"));
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(report::reportEdgeListFile(empty).walk.toStdString(),
              "Node 12 cannot be reached from node 1: the file holds no edge.");

    const route::Variant variant = route::GenerateVariant(7, {});
    const std::string key = report::answerKeyTsv({variant}, {{"Ann Lee", "17"}}).toStdString();
    EXPECT_EQ(key.substr(0, key.find("\tlabel 1\t")),
              "variant\tstudent\tID\tseed\tmethod\tshortest path\tshortest-path cost");
    EXPECT_NE(key.find("\tlabel 12\twalk path\twalk cost\twalk\ttable rows\timprovements\t"
                       "comparisons without improvement\tedges in the path\n1\tAnn Lee\t17\t" +
                       std::to_string(variant.seed) + "\tDijkstra\t"),
              std::string::npos);
    route::VariantOptions negative;
    negative.negative = true;
    const route::Variant bellmanFord = route::GenerateVariant(7, negative);
    EXPECT_NE(report::answerKeyTsv({bellmanFord})
                  .toStdString()
                  .find("\n1\t" + std::to_string(bellmanFord.seed) + "\tBellman–Ford\t"),
              std::string::npos);

    EXPECT_EQ(report::QuizCategory(route::Difficulty::Easy, QStringLiteral("9a")).toStdString(),
              "$course$/Dijkstra/easy-9a");
    EXPECT_EQ(report::QuizCategory(route::Difficulty::Hard, QStringLiteral("482913")).toStdString(),
              "$course$/Dijkstra/hard-482913");
}

} // namespace

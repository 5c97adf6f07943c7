// What the user is told about each line: the kind of line, where its broken field stands,
// and the words of the explanation.
#include "route/route.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using route::AccountForLine;
using Kind = route::LineAccount::Kind;

struct AccountCase
{
    const char* name;
    std::string line;
    std::size_t index;
    Kind kind;
    std::string explanation;
};

void PrintTo(const AccountCase& c, std::ostream* out)
{
    *out << c.name;
}

class LineAccountTable : public ::testing::TestWithParam<AccountCase>
{
};

// The line alone, at its place in the list.
std::vector<std::string> alone(const std::string& line, std::size_t index = 0)
{
    std::vector<std::string> lines(index);
    lines.push_back(line);
    return lines;
}

TEST_P(LineAccountTable, KindAndWords)
{
    const AccountCase& c = GetParam();
    const auto account = AccountForLine(alone(c.line, c.index), c.index);
    EXPECT_EQ(account.kind, c.kind);
    EXPECT_EQ(account.explanation, c.explanation);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineAccountTable,
    ::testing::Values(
        AccountCase{"Edge", "1,2=7;", 0, Kind::Edge, "Ветвь 1 → 2, вес 7"},
        AccountCase{"NineCharacters", "10,11=15;", 3, Kind::Edge,
                    "Ветвь 10 → 11, вес 15. Знаки после 8-го не читаются"},
        AccountCase{"PastTheLimit", "1,2=7;", 25, Kind::PastLimit,
                    "Строки после 25-й не участвуют в расчёте"},
        AccountCase{"PastTheLimitEvenWhenBroken", "10,2=3;", 30, Kind::PastLimit,
                    "Строки после 25-й не участвуют в расчёте"},
        AccountCase{"Empty", "", 0, Kind::Empty, "Пустая строка: ветви нет"},
        AccountCase{"FullStopForComma", "1.2=7;", 0, Kind::PartEdge,
                    "Неполная ветвь: конечный узел 2, вес 7, начальный узел не прочитан "
                    "(запятой нет среди первых 8 знаков). Обход эту строку не рассматривает"},
        AccountCase{"IndentedPastTheCut", "     1,2=5", 0, Kind::NoEdge,
                    "Ветви нет: запятая стоит 7-м знаком, а должна стоять 2-м или 3-м; знака "
                    "равенства нет среди первых 8 знаков. Знаки после 8-го не читаются"},
        AccountCase{"SourceWithoutTarget", "3,5", 0, Kind::PartEdge,
                    "Неполная ветвь: начальный узел 3, конечный узел не прочитан (знака "
                    "равенства нет среди первых 8 знаков). Узел 0 вне диапазона от 1 до 12: "
                    "расчёт остановится на этой строке, если проход дойдёт до неё, когда обход "
                    "стоит в узле 3"},
        AccountCase{"TargetOutsideTheGraph", "1,13=5;", 0, Kind::Edge,
                    "Ветвь 1 → 13, вес 5; узел 13 вне графа (узлы 1–12): расчёт остановится "
                    "на этой строке: первый же проход дойдёт до неё, когда обход стоит в узле "
                    "1"},
        AccountCase{"UnreadableTarget", "10,2=3;", 0, Kind::Unreadable,
                    "Поле «конечный узел» не читается как число: ',2' is not a valid integer "
                    "value. «Выполнить» остановится с этой ошибкой. Ветвь из двузначного узла "
                    "в однозначный пишется с пробелом перед конечным: «10, 2=3;»"},
        // No form with a space reads "12,x=3;": nothing is offered.
        AccountCase{"UnreadableTargetNoSpacedForm", "12,x=3;", 0, Kind::Unreadable,
                    "Поле «конечный узел» не читается как число: ',x' is not a valid integer "
                    "value. «Выполнить» остановится с этой ошибкой"}),
    [](const auto& info) { return info.param.name; });

// The broken field's characters, for underlining.
TEST(LineAccount, PointsAtTheBrokenField)
{
    struct Case
    {
        std::string line;
        int first, count;
    };
    const Case cases[] = {
        {"10,2=3;", 3, 2}, {"a,2=7;", 1, 1}, {"1,2=zz", 5, 2}, {"1,12= ", 6, 1}, {"1,12=", 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto account = AccountForLine({c.line}, 0);
        ASSERT_EQ(account.kind, Kind::Unreadable);
        EXPECT_EQ(account.errorFirst, c.first);
        EXPECT_EQ(account.errorCount, c.count);
    }
}

TEST(LineAccount, ReadLengthCountsCharactersUpToEight)
{
    EXPECT_EQ(AccountForLine({"1,2=7;"}, 0).readLength, 6);
    EXPECT_EQ(AccountForLine({"10,11=15;"}, 0).readLength, 8);
    EXPECT_EQ(AccountForLine({"жжжжжжжжжж"}, 0).readLength, 8);
}

// Errors on several lines: a line's tool tip says whether Execute fails on its field or
// on which other line's, in the reader's order (all sources, then targets, then weights).
struct ListCase
{
    const char* name;
    std::vector<std::string> lines;
    std::size_t index;
    std::string ending; // how the explanation ends
};

void PrintTo(const ListCase& c, std::ostream* out)
{
    *out << c.name;
}

class LineAccountInList : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(LineAccountInList, SaysWhereExecuteFails)
{
    const ListCase& c = GetParam();
    const auto account = AccountForLine(c.lines, c.index);
    ASSERT_EQ(account.kind, Kind::Unreadable);
    const std::string& text = account.explanation;
    ASSERT_GE(text.size(), c.ending.size());
    EXPECT_EQ(text.substr(text.size() - c.ending.size()), c.ending) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LineAccountInList,
    ::testing::Values(
        ListCase{"WeightLosesToASourceBelow",
                 {"1,2=zz", "a,2=7;"},
                 0,
                 "«Выполнить» остановится раньше, на ошибке поле «начальный узел» строки 2 "
                 "('a' is not a valid integer value): сначала читаются начальные узлы всех "
                 "строк, затем конечные узлы, затем веса"},
        ListCase{
            "SourceBelowWins", {"1,2=zz", "a,2=7;"}, 1, "«Выполнить» остановится с этой ошибкой"},
        ListCase{"WeightLosesToATargetFurtherDown",
                 {"1,2=7;", "", "1,3=zz", "", "", "10,2=3;"},
                 2,
                 "на ошибке поле «конечный узел» строки 6 (',2' is not a valid integer value): "
                 "сначала читаются начальные узлы всех строк, затем конечные узлы, затем веса"},
        ListCase{"TwoWeightsTheUpperWins",
                 {"1,2=zz", "1,3=yy"},
                 1,
                 "на ошибке поле «вес» строки 1 ('zz' is not a valid integer value): сначала "
                 "читаются начальные узлы всех строк, затем конечные узлы, затем веса"},
        ListCase{"LineTwentySixDoesNotCount",
                 {"1,2=zz", "", "", "", "", "", "", "", "", "", "", "", "",
                  "",       "", "", "", "", "", "", "", "", "", "", "", "a,2=7;"},
                 0,
                 "«Выполнить» остановится с этой ошибкой"}),
    [](const auto& info) { return info.param.name; });

// The line whose tool tip says Execute fails with its own error is exactly the line whose
// field ReadEdgeList throws for, and every other broken line names that line and message.
TEST(LineAccount, NamesTheErrorReadEdgeListThrowsOnRandomLists)
{
    std::mt19937 random(2514);
    const std::string pieces[] = {"1", "2", "12", ",", "=", ";", "a", "z", "-", " ", "x", "$"};
    std::uniform_int_distribution<int> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 9);
    std::uniform_int_distribution<int> count(1, 28);
    int failing = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> lines(count(random));
        for (auto& line : lines) {
            for (int n = length(random); n-- > 0;)
                line += pieces[piece(random)];
        }
        std::string thrown;
        try {
            route::ReadEdgeList(lines);
        } catch (const route::ConversionError& error) {
            thrown = error.what();
        }
        std::vector<std::size_t> own;
        std::vector<std::string> others;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const auto account = AccountForLine(lines, k);
            if (account.kind != Kind::Unreadable)
                continue;
            ASSERT_FALSE(thrown.empty()) << "round " << round << " line " << k;
            const std::string& text = account.explanation;
            if (text.find("остановится с этой ошибкой") != std::string::npos) {
                own.push_back(k);
                EXPECT_NE(text.find(": " + thrown + "."), std::string::npos) << text;
            } else {
                others.push_back(text);
            }
        }
        if (thrown.empty())
            continue;
        ASSERT_EQ(own.size(), 1u) << "round " << round;
        for (const std::string& text : others)
            EXPECT_NE(text.find("строки " + std::to_string(own[0] + 1) + " (" + thrown + ")"),
                      std::string::npos)
                << text;
        ++failing;
        if (HasFailure())
            return;
    }
    EXPECT_GT(failing, 500);
}

} // namespace

namespace {

// A line out of node S to no node stops the walk exactly when a pass reaches it standing
// on S; an earlier line out of S may take the walk on first.
TEST(LineAccount, LineToNoNodeStopsTheWalkOnlyWhenReachedFromItsSource)
{
    // The lines above that leave the same node are named, and only those.
    const std::vector<std::string> lines = {"1,2=5;", "1,13=5;", "2,12=1;"};
    EXPECT_NE(AccountForLine(lines, 1).explanation.find(
                  "если проход дойдёт до неё, когда обход стоит в узле 1 (ветвь из узла 1 в "
                  "строке 1 выше по списку может увести его раньше)"),
              std::string::npos);
    EXPECT_EQ(route::WalkRoute(route::ReadEdgeList(lines)).PathText, "1 2 12");
    const std::vector<std::string> two = {"2,12=1;", "2,3=1;", "1,2=5;", "2,13=1;"};
    EXPECT_NE(AccountForLine(two, 3).explanation.find(
                  "когда обход стоит в узле 2 (ветви из узла 2 в строках 1, 2 выше по списку "
                  "могут увести его раньше)"),
              std::string::npos);
    // With nothing above leaving node 1, the first pass stops on the line, and says so.
    const std::vector<std::string> first = {"3,4=1;", "1,13=5;", "1,12=1;"};
    EXPECT_NE(AccountForLine(first, 1).explanation.find("первый же проход дойдёт до неё"),
              std::string::npos);
    EXPECT_THROW(route::WalkRoute(route::ReadEdgeList(first)), route::RouteError);
    EXPECT_EQ(route::WalkTrace(route::ReadEdgeList(first)).pass(1).stoppedAt, 1u);

    std::mt19937 random(1313);
    std::uniform_int_distribution<int> node(1, 6);
    std::uniform_int_distribution<int> weight(-9, 30);
    std::uniform_int_distribution<int> outside(0, 5);
    int stopped = 0, passedBy = 0;
    for (int round = 0; round < 3000; ++round) {
        route::TEdgeTable edges{};
        for (int k = 0; k < 10; ++k) {
            const int target = outside(random) == 0 ? 13 : node(random) == 6 ? 12 : node(random);
            edges[k] = {node(random), target, weight(random)};
        }
        const route::WalkTrace trace(edges);
        for (std::uint64_t n = 1; n <= trace.passCount() && n <= 50; ++n) {
            const route::PassRecord pass = trace.pass(n);
            // The node the walk stands on when the pass comes to each slot.
            std::int32_t current = pass.startNode;
            std::size_t next = 0;
            for (std::size_t k = 0; k < edges.size(); ++k) {
                if (next < pass.examined.size() && pass.examined[next].slot == k) {
                    if (pass.examined[next++].taken)
                        current = edges[k].Target;
                    continue;
                }
                if (route::IsNode(edges[k].Target) || edges[k].Source == 0)
                    continue;
                const bool reached = edges[k].Source == current;
                ASSERT_EQ(reached, pass.stoppedAt == k) << "round " << round << " pass " << n;
                if (reached)
                    break;
                ++passedBy;
            }
        }
        stopped += trace.verdict().kind == route::WalkVerdict::Kind::Stops;
    }
    EXPECT_GT(stopped, 100);
    EXPECT_GT(passedBy, 100);
}

} // namespace

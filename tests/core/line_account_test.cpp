// What the user is told about each line: the kind of line, where its broken field stands,
// and the words of the explanation.
#include "route/route.h"

#include <gtest/gtest.h>

#include <string>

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

TEST_P(LineAccountTable, KindAndWords)
{
    const AccountCase& c = GetParam();
    const auto account = AccountForLine(c.line, c.index);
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
                    "равенства нет среди первых 8 знаков). Если обход окажется в узле 3, "
                    "расчёт остановится на этой строке: узел 0 вне диапазона от 1 до 12"},
        AccountCase{"TargetOutsideTheGraph", "1,13=5;", 0, Kind::Edge,
                    "Ветвь 1 → 13, вес 5; узел 13 вне графа (узлы 1–12): если обход окажется "
                    "в узле 1, расчёт остановится на этой строке"},
        AccountCase{"UnreadableTarget", "10,2=3;", 0, Kind::Unreadable,
                    "Поле «конечный узел» не читается как число: ',2' is not a valid integer "
                    "value. «Выполнить» остановится с этой ошибкой, если в строках выше ошибки "
                    "нет"}),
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
        const auto account = AccountForLine(c.line, 0);
        ASSERT_EQ(account.kind, Kind::Unreadable);
        EXPECT_EQ(account.errorFirst, c.first);
        EXPECT_EQ(account.errorCount, c.count);
    }
}

TEST(LineAccount, ReadLengthCountsCharactersUpToEight)
{
    EXPECT_EQ(AccountForLine("1,2=7;", 0).readLength, 6);
    EXPECT_EQ(AccountForLine("10,11=15;", 0).readLength, 8);
    EXPECT_EQ(AccountForLine("жжжжжжжжжж", 0).readLength, 8);
}

} // namespace

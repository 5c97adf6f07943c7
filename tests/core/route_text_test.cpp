// The walk's route in words: repeats written once with their count, long texts cut in
// the middle, the last node always kept.
#include "route/route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using route::CountWalkUse;
using route::ReadEdgeList;
using route::RouteText;

std::vector<std::uint8_t> repeat(std::vector<std::uint8_t> head, std::vector<std::uint8_t> block,
                                 int times, std::vector<std::uint8_t> tail)
{
    for (int i = 0; i < times; ++i)
        head.insert(head.end(), block.begin(), block.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

std::size_t characters(const std::string& text)
{
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

struct TextCase
{
    const char* name;
    std::vector<std::uint8_t> nodes;
    std::size_t maxChars;
    std::string text;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

class RouteTextTable : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(RouteTextTable, WritesTheRoute)
{
    const TextCase& c = GetParam();
    const std::string text = RouteText(c.nodes, c.maxChars);
    EXPECT_EQ(text, c.text);
    if (characters(c.text) > 8) {
        EXPECT_LE(characters(text), c.maxChars);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouteTextTable,
    ::testing::Values(
        TextCase{
            "Chain", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 100, "1 2 3 4 5 6 7 8 9 10 11 12"},
        TextCase{
            "ChainCutKeepsBothEnds", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 14, "1 2 3 … 11 12"},
        TextCase{"TwoCopiesSaveNothing", {1, 2, 1, 2, 12}, 100, "1 2 1 2 12"},
        TextCase{"Bounce", repeat({}, {1, 2}, 50, {12}), 100, "(1 2)×50 12"},
        TextCase{"OneNodeRepeated", {1, 3, 3, 3, 3, 3, 12}, 100, "1 3×5 12"},
        TextCase{"TwelveRepeatedStaysOutOfTheBlock", repeat({1}, {3, 12}, 5, {}), 100,
                 "1 (3 12)×4 3 12"},
        TextCase{"ClimbRoundElevenNodes",
                 repeat({}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 10000, {1, 12}), 200,
                 "(1 2 3 4 5 6 7 8 9 10 11)×10000 1 12"},
        TextCase{"RepeatsThenCut",
                 repeat(repeat({1, 4, 5, 6, 7}, {2, 3}, 9, {8, 9, 10}), {4, 5}, 7, {11, 12}), 23,
                 "1 4 5 6 … (4 5)×7 11 12"},
        TextCase{"LongBlockFirstGivesWayToItsFirstNode", repeat({}, {1, 2, 3, 4, 5}, 9, {12}), 8,
                 "1 … 12"}),
    [](const auto& info) { return info.param.name; });

TEST(RouteText, BouncingWalkIsOneBlock)
{
    const auto use = CountWalkUse(ReadEdgeList({"2,1=10;", "1,2=5;", "2,12=1;"}));
    const std::size_t bounces = (use.route.size() - 1) / 2;
    ASSERT_GT(bounces, 600u);
    EXPECT_EQ(RouteText(use.route, 60), "(1 2)×" + std::to_string(bounces) + " 12");
    EXPECT_EQ(use.timesTaken[1], bounces);
}

TEST(RouteText, CycleTextUsesArrows)
{
    std::vector<std::int32_t> cycle{1};
    for (int i = 0; i < 645; ++i)
        cycle.insert(cycle.end(), {2, 1});
    EXPECT_EQ(route::CycleText(cycle, 200), "(1 → 2)×645 → 1");
    EXPECT_EQ(route::CycleText({1, 2, 1}, 200), "1 → 2 → 1");
}

} // namespace

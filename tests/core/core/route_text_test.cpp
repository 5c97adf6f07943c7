// The walk's route in words: repeats written once with their count, long texts cut in
// the middle, the last node always kept.
#include "route/route.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <stdexcept>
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
    EXPECT_EQ(bounces, 667u); // as the header gives it as its example
    EXPECT_EQ(use.timesTaken[1], bounces);
}

// Reads a route text back into its nodes: numbers, "(…)×N" and "N×M", arrows ignored.
class Expander
{
public:
    explicit Expander(const std::string& text)
    {
        for (std::size_t i = 0; i < text.size();) {
            const char c = text[i];
            if (c == ' ' || c == '\xE2') { // a space, or the arrow's first byte
                i += c == ' ' ? 1 : 3;
            } else if (c == '(' || c == ')') {
                tokens_.push_back(std::string(1, c));
                ++i;
            } else if (text.compare(i, 2, "×") == 0) {
                tokens_.push_back("×");
                i += 2;
            } else {
                std::size_t end = i;
                while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
                    ++end;
                if (end == i)
                    throw std::runtime_error("unexpected text at " + std::to_string(i));
                tokens_.push_back(text.substr(i, end - i));
                i = end;
            }
        }
    }

    std::vector<int> nodes()
    {
        std::vector<int> out = items();
        if (at_ != tokens_.size())
            throw std::runtime_error("unbalanced");
        return out;
    }

private:
    std::vector<int> items()
    {
        std::vector<int> out;
        while (at_ < tokens_.size() && tokens_[at_] != ")") {
            std::vector<int> item;
            if (tokens_[at_] == "(") {
                ++at_;
                item = items();
                ++at_; // ")"
            } else {
                item = {std::stoi(tokens_[at_++])};
            }
            int times = 1;
            if (at_ < tokens_.size() && tokens_[at_] == "×") {
                times = std::stoi(tokens_.at(at_ + 1));
                at_ += 2;
            }
            for (int t = 0; t < times; ++t)
                out.insert(out.end(), item.begin(), item.end());
        }
        return out;
    }

    std::vector<std::string> tokens_;
    std::size_t at_ = 0;
};

// Repeats within repeats, of random blocks: the text reads back as the very same nodes,
// and a cut one keeps the first and the last node.
TEST(RouteText, ReadsBackAsTheSameNodesOnRandomRoutes)
{
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> node(1, 12);
    std::uniform_int_distribution<int> size(1, 5);
    std::uniform_int_distribution<int> times(1, 30);
    for (int round = 0; round < 500; ++round) {
        std::vector<std::uint8_t> nodes{1};
        for (int outer = size(random); outer-- > 0;) {
            std::vector<std::uint8_t> block;
            for (int inner = size(random); inner-- > 0;) {
                std::vector<std::uint8_t> piece;
                for (int n = size(random); n-- > 0;)
                    piece.push_back(static_cast<std::uint8_t>(node(random)));
                for (int t = times(random); t-- > 0;)
                    block.insert(block.end(), piece.begin(), piece.end());
            }
            for (int t = size(random); t-- > 0;)
                nodes.insert(nodes.end(), block.begin(), block.end());
        }
        nodes.push_back(12);
        const std::string whole = RouteText(nodes, 100000);
        const std::vector<int> expected(nodes.begin(), nodes.end());
        ASSERT_EQ(Expander(whole).nodes(), expected) << whole;
        EXPECT_LE(whole.size(), 2 * nodes.size() + 2) << whole;
        EXPECT_EQ(whole.substr(whole.size() - 3), " 12") << whole;

        const std::string cut = RouteText(nodes, 40);
        EXPECT_LE(characters(cut), 40u) << cut;
        const std::size_t first = cut.find_first_not_of('(');
        EXPECT_TRUE(cut.compare(first, 1, "1") == 0 && !std::isdigit(cut[first + 1])) << cut;
        EXPECT_EQ(cut.substr(cut.size() - 3), " 12") << cut;
        if (HasFailure())
            return;
    }
}

// A walk that goes round 251 nodes for ever: the round is told in a few lines, and it
// reads back as the nodes it goes round.
TEST(RouteText, LongRoundOfTheWalkIsFoldedInTheVerdict)
{
    const route::WalkTrace trace(
        ReadEdgeList({"4,1=84;", "4,2=98;", "1,2=78;", "4,2=-9", "4,3=38;", "2,1=6;", "1,4=-8"}));
    const auto& verdict = trace.verdict();
    ASSERT_EQ(verdict.cycle.size(), 251u);
    const std::string marker = "ходит по кругу ";
    const std::size_t at = verdict.reason.find(marker);
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = verdict.reason.find(" (сумма весов", at);
    ASSERT_NE(end, std::string::npos);
    const std::string round = verdict.reason.substr(at + marker.size(), end - at - marker.size());
    EXPECT_LT(characters(round), 240u) << round;
    EXPECT_EQ(round.find("…"), std::string::npos) << round;
    const std::vector<int> expected(verdict.cycle.begin(), verdict.cycle.end());
    EXPECT_EQ(Expander(round).nodes(), expected) << round;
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

#include "route/route.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using route::ConversionError;
using route::ReadEdgeList;
using route::TEdge;

// One line of an edge list and what it reads as: a slot, or the conversion message.
struct LineCase
{
    const char* name;
    std::string line;
    std::optional<TEdge> slot;
    std::string error;
};

LineCase reads(const char* name, std::string line, TEdge slot)
{
    return {name, std::move(line), slot, {}};
}

LineCase fails(const char* name, std::string line, std::string fieldText)
{
    return {name, std::move(line), std::nullopt,
            "'" + fieldText + "' is not a valid integer value"};
}

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadEdgeLine : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(ReadEdgeLine, GivesSlotOrError)
{
    const LineCase& c = GetParam();
    if (c.slot) {
        const TEdge edge = ReadEdgeList({c.line})[0];
        EXPECT_EQ(edge.Source, c.slot->Source);
        EXPECT_EQ(edge.Target, c.slot->Target);
        EXPECT_EQ(edge.Weight, c.slot->Weight);
    } else {
        try {
            ReadEdgeList({c.line});
            FAIL() << "no error for " << c.line;
        } catch (const ConversionError& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadEdgeLine,
    ::testing::Values(
        reads("OneDigitNodes", "1,2=7;", {1, 2, 7}),
        reads("TwoDigitTarget", "1,10=15;", {1, 10, 15}),
        reads("TwoDigitNodes", "10,11=5;", {10, 11, 5}),
        // Nine characters: the cut drops the ";", which a two-digit weight never needs.
        reads("NineCharacters", "10,11=15;", {10, 11, 15}),
        reads("WeightAtEndOfLine", "1,12=5", {1, 12, 5}),
        reads("SpaceBeforeWeight", "1,2= 5;", {1, 2, 5}),
        reads("ThreeDigitWeightCut", "1,12=100;", {1, 12, 10}),
        reads("NegativeWeight", "1,12=-5", {1, 12, -5}),
        reads("HexWeightX", "1,12=x5;", {1, 12, 5}),
        reads("HexWeightDollar", "1,12=$A;", {1, 12, 10}),
        reads("ZeroWeight", "1,12=0;", {1, 12, 0}), reads("NegativeTarget", "1,-5=3;", {1, -5, 3})),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Ignored, ReadEdgeLine,
    ::testing::Values(reads("EmptyLine", "", {0, 0, 0}), reads("NoPunctuation", "hello", {0, 0, 0}),
                      reads("IndentedPastTheCut", "     1,2=5", {0, 0, 0}),
                      reads("SourceWithoutTarget", "1,2", {1, 0, 0}),
                      reads("WeightWithoutNodes", "=5;", {0, 0, 5}),
                      reads("LaterEqualsOverwritesWeight", "1,2=3;=5", {1, 2, 5}),
                      reads("NulInsideLineEndsField",
                            std::string("1,2=5\0"
                                        "9",
                                        7),
                            {1, 2, 5})),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Errors, ReadEdgeLine,
    ::testing::Values(
        fails("TrailingSpaceAfterWeight", "1,12=5 ", "5 "),
        fails("TwoDigitSourceOneDigitTarget", "10,2=3;", ",2"), fails("NoWeight", "1,12=", ""),
        fails("LetterSource", "a,2=3;", "a"),
        fails("SecondCommaTakesItsNeighbour", "1,,2=3;", "1,"),
        // An "=" at position 8 makes the weight read positions 9 and 10, past the line.
        fails("EqualsAtPositionEight", "1234567=", ""),
        fails("EqualsAtPositionSeven", "123456=;", ";"),
        // Each Cyrillic letter is one position, as it was one byte in the 8-bit original.
        fails("CyrillicLettersArePositions", "жж1,2=5", ",2"),
        fails("CyrillicFieldQuotedAsTyped", "1,ж=7;", "ж"),
        fails("BrokenUtf8ByteIsOnePosition", "\xff,2=7;", "\xff")),
    [](const auto& info) { return info.param.name; });

std::vector<std::string> goodLines(std::size_t count)
{
    return std::vector<std::string>(count, "1,2=7;");
}

TEST(ReadEdgeList, EmptyListGivesTwentyFiveEmptySlots)
{
    const auto edges = ReadEdgeList({});
    ASSERT_EQ(edges.size(), 25u);
    for (const TEdge& edge : edges) {
        EXPECT_EQ(edge.Source, 0);
        EXPECT_EQ(edge.Target, 0);
        EXPECT_EQ(edge.Weight, 0);
    }
}

TEST(ReadEdgeList, SlotFollowsLineNumber)
{
    const auto edges = ReadEdgeList({"1,2=7;", "", "2,12=5;"});
    EXPECT_EQ(edges[0].Target, 2);
    EXPECT_EQ(edges[1].Source, 0);
    EXPECT_EQ(edges[2].Source, 2);
    EXPECT_EQ(edges[2].Target, 12);
    EXPECT_EQ(edges[2].Weight, 5);
}

TEST(ReadEdgeList, LinesAfterTheTwentyFifthAreNeverRead)
{
    auto lines = goodLines(25);
    lines.push_back("10,2=3;");
    EXPECT_NO_THROW(ReadEdgeList(lines));
    lines[24] = "10,2=3;";
    EXPECT_THROW(ReadEdgeList(lines), ConversionError);
}

// All sources are read before any target, and all targets before any weight, so the
// error reported is not always the one in the earliest line.
TEST(ReadEdgeList, ErrorOrderIsSourcesThenTargetsThenWeights)
{
    auto lines = goodLines(25);
    lines[0] = "1,2=zz;";
    lines[5] = "10,2=3;";
    lines[19] = "q,2=3;";
    const auto messageFor = [](const std::vector<std::string>& list) -> std::string {
        try {
            ReadEdgeList(list);
        } catch (const ConversionError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(messageFor(lines), "'q' is not a valid integer value");
    lines[19] = "1,2=7;";
    EXPECT_EQ(messageFor(lines), "',2' is not a valid integer value");
    lines[5] = "1,2=7;";
    EXPECT_EQ(messageFor(lines), "'zz' is not a valid integer value");
}

} // namespace

// Reading the edge list one line at a time, for the picture: it must agree with the
// whole-list reader on every input, and keep what a broken line does out of the graph.
#include "route/route.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using route::LineReading;
using route::ReadEdgeLine;
using route::ReadEdgeList;
using route::ReadGraph;
using route::TEdgeTable;

// What ReadEdgeList makes of `lines`, put together from the lines read one by one: the
// table, or the first error in its order (every source, then every target, then every
// weight).
struct WholeList
{
    TEdgeTable table{};
    std::optional<std::string> error;
};

WholeList fromLines(const std::vector<std::string>& lines)
{
    WholeList whole;
    std::optional<std::pair<LineReading::Field, std::size_t>> first;
    for (std::size_t k = 0; k < route::EdgeSlots && k < lines.size(); ++k) {
        const LineReading reading = ReadEdgeLine(lines[k]);
        whole.table[k] = reading.edge;
        if (reading.error && (!first || std::pair(reading.errorField, k) < *first)) {
            first = std::pair(reading.errorField, k);
            whole.error = reading.error;
        }
    }
    return whole;
}

void expectAgreement(const std::vector<std::string>& lines)
{
    const WholeList byLine = fromLines(lines);
    try {
        const TEdgeTable table = ReadEdgeList(lines);
        ASSERT_FALSE(byLine.error) << *byLine.error;
        EXPECT_EQ(table, byLine.table);
    } catch (const route::ConversionError& error) {
        ASSERT_TRUE(byLine.error) << "the lines read alone gave no error, the list "
                                  << error.what();
        EXPECT_EQ(*byLine.error, error.what());
    }
}

// Lines made of the characters the reader cares about, so that its rules fire often.
std::string randomLine(std::mt19937& random)
{
    static const std::string alphabet = "0123456789,,,===;;- +$xXa\0\xd0\xb6";
    std::uniform_int_distribution<std::size_t> length(0, 11);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string line;
    for (std::size_t n = length(random); n > 0; --n)
        line += alphabet[pick(random)];
    return line;
}

TEST(ReadEdgeLine, AgreesWithTheWholeListReaderOnRandomLists)
{
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::size_t> count(0, 27);
    for (int round = 0; round < 20000; ++round) {
        std::vector<std::string> lines(count(random));
        for (auto& line : lines)
            line = randomLine(random);
        expectAgreement(lines);
        if (HasFatalFailure() || HasFailure())
            return;
    }
}

TEST(ReadEdgeLine, AgreesWithTheWholeListReaderOnTheFuzzCorpus)
{
    const std::filesystem::path corpus = DEYROUTE_FUZZ_CORPUS;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::string> lines(1);
        for (const char c : bytes) {
            if (c == '\n')
                lines.emplace_back();
            else
                lines.back() += c;
        }
        SCOPED_TRACE(entry.path().filename().string());
        expectAgreement(lines);
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(ReadEdgeLine, SaysWhichPartsItFound)
{
    struct Case
    {
        const char* line;
        bool source, target, weight;
        std::optional<LineReading::Field> failed;
    };
    const Case cases[] = {
        {"1,2=7;", true, true, true, std::nullopt},
        {"1,2", true, false, false, std::nullopt},
        {"=5;", false, false, true, std::nullopt},
        {"     1,2=5", false, false, false, std::nullopt},
        {"a,2=7;", false, false, false, LineReading::Field::Source},
        {"10,2=3;", true, false, false, LineReading::Field::Target},
        {"1,2=zz", true, true, false, LineReading::Field::Weight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const LineReading reading = ReadEdgeLine(c.line);
        EXPECT_EQ(reading.hasSource, c.source);
        EXPECT_EQ(reading.hasTarget, c.target);
        EXPECT_EQ(reading.hasWeight, c.weight);
        EXPECT_EQ(reading.error.has_value(), c.failed.has_value());
        if (c.failed) {
            EXPECT_EQ(reading.errorField, *c.failed);
        }
    }
}

TEST(ReadGraph, EmptyListHasTheStartAndTheGoalOnly)
{
    const auto graph = ReadGraph({});
    EXPECT_EQ(graph.nodes, (std::vector<std::int32_t>{1, 12}));
    EXPECT_TRUE(graph.edges.empty());
}

TEST(ReadGraph, KeepsEveryReadableLineAndLeavesOutTheRest)
{
    const auto graph =
        ReadGraph({"1,2=7;", "10,2=3;", "", "2,2=4;", "2,12=5;", "2,12=1;", "1,13=1;", "3,5"});
    struct Edge
    {
        std::size_t slot;
        std::int32_t source, target, weight;
    };
    const std::vector<Edge> expected = {
        {0, 1, 2, 7}, {3, 2, 2, 4}, {4, 2, 12, 5}, {5, 2, 12, 1}, {6, 1, 13, 1}, {7, 3, 0, 0},
    };
    ASSERT_EQ(graph.edges.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(graph.edges[i].slot, expected[i].slot);
        EXPECT_EQ(graph.edges[i].source, expected[i].source);
        EXPECT_EQ(graph.edges[i].target, expected[i].target);
        EXPECT_EQ(graph.edges[i].weight, expected[i].weight);
    }
    // A part-edge and a node past 12 appear as nodes outside the graph.
    EXPECT_EQ(graph.nodes, (std::vector<std::int32_t>{0, 1, 2, 3, 12, 13}));
    EXPECT_EQ(graph.table[1], route::TEdge{}) << "the unreadable line stays out of the table";
}

TEST(ReadGraph, LinesAfterTheTwentyFifthAreNotDrawn)
{
    std::vector<std::string> lines(25, "");
    lines.push_back("1,12=5;");
    EXPECT_TRUE(ReadGraph(lines).edges.empty());
}

} // namespace

// Generated exercises: every promise a variant makes, checked on thousands of them with the
// program's reader and walk and with searches of the test's own, not the generator's
// checks: all simple paths for the cheapest, Dijkstra and Bellman-Ford written out again
// for the ties and counts.
#include "plain_walk.h"
#include "route/core/edge_line_format.h"
#include "route/route.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef VARIANTS_PER_CASE
#define VARIANTS_PER_CASE 2000
#endif

namespace {

using route::Difficulty;
using route::TEdge;
using route::TEdgeTable;
using route::Variant;
using route::VariantOptions;

constexpr int Nodes = route::NodeCount;

// The file's text as a save writes it, split back into lines as Open does.
std::vector<std::string> throughFile(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    std::vector<std::string> back;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        back.push_back(line.substr(0, line.size() - 1));
    return back;
}

struct Cheapest
{
    std::int64_t cost = 0;
    int count = 0;
    std::vector<std::int32_t> nodes; // of the last cheapest found, meaningful when count is 1
};

// Every simple path from 1 to 12, by an explicit stack of (node, next slot to try).
Cheapest allSimplePaths(const TEdgeTable& edges)
{
    Cheapest cheapest;
    std::vector<std::pair<std::int32_t, std::size_t>> stack = {{1, 0}};
    std::vector<std::int64_t> costs = {0};
    std::array<bool, Nodes + 1> on{};
    on[1] = true;
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        if (node == 12 || next == edges.size()) {
            if (node == 12) {
                const std::int64_t cost = costs.back();
                if (cheapest.count == 0 || cost < cheapest.cost)
                    cheapest = {cost, 0, {}};
                if (cost == cheapest.cost) {
                    ++cheapest.count;
                    cheapest.nodes.clear();
                    for (const auto& frame : stack)
                        cheapest.nodes.push_back(frame.first);
                }
            }
            on[node] = false;
            stack.pop_back();
            costs.pop_back();
            continue;
        }
        const TEdge edge = edges[next++];
        if (edge.Source == node && edge.Target >= 1 && edge.Target <= Nodes && !on[edge.Target]) {
            on[edge.Target] = true;
            costs.push_back(costs.back() + edge.Weight);
            stack.push_back({edge.Target, 0});
        }
    }
    return cheapest;
}

// What filling the table by hand meets, worked out afresh.
struct HandTable
{
    bool tie = false; // two equal smallest labels, or a sum equal to a label by another line
    bool negativeCycle = false;
    int rows = 0;
    int improvements = 0;
    int lowered = 0;
    int nonImproving = 0;
    int keptAgainstDearer = 0; // a temporary label kept against a larger sum
};

struct Labels
{
    std::array<std::int64_t, Nodes + 1> d{};
    std::array<bool, Nodes + 1> set{};
    std::array<std::size_t, Nodes + 1> line{};
    std::array<bool, Nodes + 1> hasLine{};
};

void compare(const TEdgeTable& edges, std::size_t k, Labels& l, HandTable& table,
             bool targetPermanent)
{
    const TEdge& e = edges[k];
    const std::int64_t sum = l.d[e.Source] + e.Weight;
    if (l.set[e.Target] && sum > l.d[e.Target] && !targetPermanent)
        ++table.keptAgainstDearer;
    if (l.set[e.Target] && sum == l.d[e.Target] && !(l.hasLine[e.Target] && l.line[e.Target] == k))
        table.tie = true;
    if (!l.set[e.Target] || sum < l.d[e.Target]) {
        table.lowered += l.set[e.Target];
        ++table.improvements;
        l.d[e.Target] = sum;
        l.set[e.Target] = true;
        l.line[e.Target] = k;
        l.hasLine[e.Target] = true;
    } else {
        ++table.nonImproving;
    }
}

HandTable dijkstraByHand(const TEdgeTable& edges)
{
    HandTable table;
    Labels l;
    l.set[1] = true;
    std::array<bool, Nodes + 1> done{};
    for (;;) {
        std::vector<std::int32_t> smallest;
        for (std::int32_t v = 1; v <= Nodes; ++v) {
            if (done[v] || !l.set[v])
                continue;
            if (!smallest.empty() && l.d[v] < l.d[smallest[0]])
                smallest.clear();
            if (smallest.empty() || l.d[v] == l.d[smallest[0]])
                smallest.push_back(v);
        }
        if (smallest.empty())
            return table;
        table.tie = table.tie || smallest.size() > 1;
        const std::int32_t v = smallest[0];
        done[v] = true;
        ++table.rows;
        if (v == 12)
            return table;
        for (std::size_t k = 0; k < edges.size(); ++k) {
            if (edges[k].Source == v && edges[k].Target != 0)
                compare(edges, k, l, table, done[edges[k].Target]);
        }
    }
}

HandTable bellmanFordByHand(const TEdgeTable& edges)
{
    HandTable table;
    Labels l;
    l.set[1] = true;
    table.rows = 1;
    for (int round = 1; round <= Nodes; ++round) {
        const int before = table.improvements;
        for (std::size_t k = 0; k < edges.size(); ++k) {
            if (edges[k].Source != 0 && l.set[edges[k].Source])
                compare(edges, k, l, table, false);
        }
        ++table.rows;
        if (table.improvements == before)
            return table;
    }
    table.negativeCycle = true;
    return table;
}

bool negativeWithinReach(const TEdgeTable& edges)
{
    std::array<bool, Nodes + 1> seen{};
    seen[1] = true;
    for (int pass = 0; pass < Nodes; ++pass) {
        for (const TEdge& e : edges) {
            if (e.Source != 0 && seen[e.Source])
                seen[e.Target] = true;
        }
    }
    return std::any_of(edges.begin(), edges.end(), [&](const TEdge& e) {
        return e.Source != 0 && seen[e.Source] && e.Weight < 0;
    });
}

struct Case
{
    Difficulty difficulty;
    bool negative;
    bool walkDiffers;
    int minNodes;
    int maxNodes;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << "difficulty " << static_cast<int>(c.difficulty) << (c.negative ? " negative" : "")
         << (c.walkDiffers ? " walk-differs" : "");
}

class EveryVariant : public ::testing::TestWithParam<Case>
{
};

TEST_P(EveryVariant, KeepsItsPromises)
{
    const Case& c = GetParam();
    const VariantOptions options{c.difficulty, c.negative, c.walkDiffers};
    const route::DifficultyRange range = route::RangeOf(c.difficulty);
    const std::uint64_t setSeed =
        1000 * static_cast<int>(c.difficulty) + 10 * c.negative + c.walkDiffers;
    for (const std::uint64_t seed : route::VariantSeeds(setSeed, VARIANTS_PER_CASE)) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Variant variant = route::GenerateVariant(seed, options);

        // The lines, as the program reads a saved file.
        ASSERT_LE(variant.lines.size(), route::EdgeSlots);
        const TEdgeTable edges = route::ReadEdgeList(throughFile(variant.lines));
        ASSERT_EQ(edges, variant.edges);
        std::set<std::int32_t> named;
        for (std::size_t k = 0; k < variant.lines.size(); ++k) {
            const route::LineReading reading = route::ReadEdgeLine(variant.lines[k]);
            ASSERT_FALSE(reading.error) << variant.lines[k];
            ASSERT_EQ(reading.edge, edges[k]) << variant.lines[k];
            ASSERT_TRUE(route::IsNode(edges[k].Source) && route::IsNode(edges[k].Target));
            named.insert(edges[k].Source);
            named.insert(edges[k].Target);
        }
        EXPECT_GE(static_cast<int>(named.size()), c.minNodes);
        EXPECT_LE(static_cast<int>(named.size()), c.maxNodes);

        // One cheapest path, the one the key gives.
        const Cheapest cheapest = allSimplePaths(edges);
        ASSERT_EQ(cheapest.count, 1);
        EXPECT_EQ(cheapest.nodes, variant.trace.result.nodes);
        EXPECT_EQ(cheapest.cost, variant.trace.result.cost);

        // One right table, hard enough.
        EXPECT_EQ(negativeWithinReach(edges), c.negative);
        const HandTable table = c.negative ? bellmanFordByHand(edges) : dijkstraByHand(edges);
        EXPECT_FALSE(table.tie);
        EXPECT_FALSE(table.negativeCycle);
        EXPECT_EQ(table.rows, variant.measures.steps);
        EXPECT_EQ(table.improvements, variant.measures.improvements);
        EXPECT_EQ(table.nonImproving, variant.measures.nonImproving);
        EXPECT_GE(table.improvements, range.minImprovements);
        EXPECT_GE(table.lowered, std::max(1, range.minLowered));
        EXPECT_GE(table.nonImproving, std::max(1, range.minNonImproving));
        EXPECT_GE(table.keptAgainstDearer, 1);

        // The walk ends, and where asked arrives dearer than the cheapest.
        const auto plain = route::testing::WalkRoutePlain(edges, 10000);
        if (c.walkDiffers) {
            ASSERT_TRUE(plain);
            EXPECT_GT(plain->result.Cost, cheapest.cost);
        }
        if (plain) {
            EXPECT_EQ(route::WalkRoute(edges).Cost, plain->result.Cost);
        } else {
            EXPECT_THROW(route::WalkRoute(edges), route::RouteError);
            EXPECT_TRUE(route::WalkTrace(edges).verdict().cycle.empty());
        }
    }
}

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    const std::array<Case, 3> ranges = {Case{Difficulty::Easy, false, false, 5, 6},
                                        Case{Difficulty::Medium, false, false, 7, 9},
                                        Case{Difficulty::Hard, false, false, 10, 12}};
    for (Case c : ranges) {
        for (const bool negative : {false, true}) {
            for (const bool walkDiffers : {false, true}) {
                c.negative = negative;
                c.walkDiffers = walkDiffers;
                cases.push_back(c);
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DifficultiesAndOptions, EveryVariant, ::testing::ValuesIn(allCases()));

TEST(VariantGenerator, HarderVariantsMeetMore)
{
    const auto mean = [](Difficulty difficulty, int route::VariantMeasures::*measure) {
        double sum = 0;
        for (const std::uint64_t seed : route::VariantSeeds(5, 200))
            sum += route::GenerateVariant(seed, {difficulty, false, false}).measures.*measure;
        return sum / 200;
    };
    for (const auto measure :
         {&route::VariantMeasures::steps, &route::VariantMeasures::nonImproving,
          &route::VariantMeasures::improvements}) {
        EXPECT_LT(mean(Difficulty::Easy, measure), mean(Difficulty::Medium, measure));
        EXPECT_LT(mean(Difficulty::Medium, measure), mean(Difficulty::Hard, measure));
    }
}

// The same seed gives the same lines on every machine: the numbers come from the
// generator's own source of randomness, pinned here.
TEST(VariantGenerator, SameSeedSameLines)
{
    const VariantOptions options{Difficulty::Medium, false, false};
    const Variant first = route::GenerateVariant(482913, options);
    EXPECT_EQ(route::GenerateVariant(482913, options).lines, first.lines);
    EXPECT_EQ(first.lines,
              (std::vector<std::string>{"8,7=3;", "11,12=8;", "11, 8=10;", "7,11=1;", "6,7=15;",
                                        "6,12=6;", "7,6=4;", "1,8=6;", "8,11=8;", "1,6=15;",
                                        "8,6=15;", "11, 7=13;", "1,2=4;", "2,8=11;"}));
    EXPECT_NE(route::GenerateVariant(482914, options).lines, first.lines);
}

TEST(VariantGenerator, SeedsOfASetAreDistinctSixDigitsAndStable)
{
    const std::vector<std::uint64_t> seeds = route::VariantSeeds(1, 1000);
    EXPECT_EQ(std::set<std::uint64_t>(seeds.begin(), seeds.end()).size(), seeds.size());
    for (const std::uint64_t seed : seeds) {
        EXPECT_GE(seed, 100000u);
        EXPECT_LE(seed, 999999u);
    }
    const std::vector<std::uint64_t> fewer = route::VariantSeeds(1, 30);
    EXPECT_TRUE(std::equal(fewer.begin(), fewer.end(), seeds.begin()));
    EXPECT_NE(route::VariantSeeds(2, 30), fewer);
}

// Every edge a variant can hold, through the reader line by line and as a list.
TEST(EdgeLineFormat, EveryEdgeReadsBack)
{
    for (std::int32_t source = 1; source <= Nodes; ++source) {
        for (std::int32_t target = 1; target <= Nodes; ++target) {
            for (std::int32_t weight = -9; weight <= 99; ++weight) {
                const TEdge edge{source, target, weight};
                const std::string line = route::FormatEdgeLine(edge);
                const route::LineReading reading = route::ReadEdgeLine(line);
                ASSERT_FALSE(reading.error) << line;
                ASSERT_EQ(reading.edge, edge) << line;
                ASSERT_EQ(route::ReadEdgeList({line})[0], edge) << line;
            }
        }
    }
    EXPECT_EQ(route::FormatEdgeLine({10, 2, 5}), "10, 2=5;");
    EXPECT_EQ(route::FormatEdgeLine({1, 12, -5}), "1,12=-5;");
    for (const TEdge& edge : {TEdge{0, 2, 1}, TEdge{1, 13, 1}, TEdge{1, 2, -10}, TEdge{1, 2, 100}})
        EXPECT_THROW(route::FormatEdgeLine(edge), std::invalid_argument);
}

} // namespace

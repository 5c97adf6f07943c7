// A cycle is written from its smallest node wherever the program writes one: the greedy
// walk's round, the shortest path's negative cycle, Bellman-Ford's checking round and the
// sentences built on them, so that one cycle never reads as two.
#include "route/route.h"
#include "route/core/walk_failure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

struct CycleCase
{
    const char* name;
    std::vector<std::string> lines;
    std::string cycle; // as every sentence must write it
};

void PrintTo(const CycleCase& c, std::ostream* out)
{
    *out << c.name;
}

// Every "a → b → … → a" in a sentence, the arrows' own numbers.
std::vector<std::string> cyclesIn(const std::string& sentence)
{
    static const std::regex cycle(R"((\d+)(?: → \d+)+)");
    std::vector<std::string> found;
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), cycle), end; it != end; ++it) {
        const std::string text = it->str();
        const std::string last = text.substr(text.rfind(' ') + 1);
        if (last == (*it)[1].str() && text.find(" → ") != std::string::npos)
            found.push_back(text);
    }
    return found;
}

class CycleText : public ::testing::TestWithParam<CycleCase>
{
};

TEST_P(CycleText, OneCycleReadsTheSameEverywhere)
{
    const CycleCase& c = GetParam();
    const route::TEdgeTable edges = route::ReadEdgeList(c.lines);
    const route::WalkTrace walk(edges);
    const route::ShortestPathTrace trace = route::TraceShortestPath(edges);
    std::vector<std::string> sentences = {
        walk.verdict().summary,
        walk.verdict().reason,
        route::DescribeShortestPath(route::FindShortestPath(edges)),
        route::DescribeTraceResult(trace),
        route::DescribeStep(trace, trace.steps.size() - 1),
    };
    int written = 0;
    for (const std::string& sentence : sentences) {
        for (const std::string& cycle : cyclesIn(sentence)) {
            EXPECT_EQ(cycle, c.cycle) << sentence;
            ++written;
        }
    }
    // The walk, the shortest path and the step table each name it at least once.
    EXPECT_GE(written, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CycleText,
    ::testing::Values(
        // The walk enters the round at node 3.
        CycleCase{
            "WalkEntersAtTheLargerNode", {"1,3=1;", "3,2=-2;", "2,3=1;", "3,12=1;"}, "2 → 3 → 2"},
        CycleCase{
            "WalkEntersAtTheSmallerNode", {"1,2=1;", "2,3=-2;", "3,2=1;", "3,12=1;"}, "2 → 3 → 2"},
        // Three nodes, entered in the middle.
        CycleCase{"ThreeNodesEnteredInTheMiddle",
                  {"1,5=1;", "5,2=-1;", "2,4=-1;", "4,5=-1;", "5,12=9;"},
                  "2 → 4 → 5 → 2"},
        CycleCase{"ThroughNodeOne", {"1,2=1;", "2,1=-5;", "2,12=1;"}, "1 → 2 → 1"}));

// The walk's round from its smallest node, though the walk came into it elsewhere, and
// its lines turned with it.
TEST(CycleText, WalkRoundAndItsLinesStartAtTheSmallestNode)
{
    const route::WalkTrace walk(route::ReadEdgeList({"1,3=1;", "3,2=-2;", "2,3=1;", "3,12=1;"}));
    EXPECT_EQ(walk.verdict().cycle, (std::vector<std::int32_t>{2, 3, 2}));
    EXPECT_EQ(walk.verdict().cycleSlots, (std::vector<std::size_t>{2, 1}));
}

} // namespace

// The walk pass by pass, for the pass table: it must tell the same story as WalkRoute
// (path text, cost, verdict) and its passes must follow on from one another.
#include "plain_walk.h"
#include "route/route.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using route::PassRecord;
using route::ReadEdgeList;
using route::TEdgeTable;
using route::WalkTrace;
using Kind = route::WalkVerdict::Kind;

// The passes strung together: each starts where the one before ended, and the path text
// built from them is the verdict's.
void expectPassesFollowOn(const WalkTrace& trace)
{
    std::string path = "1";
    std::int32_t node = 1;
    std::int64_t distance = 0;
    for (std::uint64_t n = 1; n <= trace.passCount(); ++n) {
        const PassRecord pass = trace.pass(n);
        ASSERT_EQ(pass.number, n);
        ASSERT_EQ(pass.startNode, node) << "pass " << n;
        ASSERT_EQ(pass.startDistance, distance) << "pass " << n;
        std::int32_t current = pass.startNode;
        for (const auto& slot : pass.examined) {
            ASSERT_EQ(slot.source, current) << "pass " << n << " slot " << slot.slot;
            if (slot.taken)
                current = slot.target;
        }
        ASSERT_EQ(current, pass.endNode);
        node = pass.endNode;
        distance = pass.endDistance;
        if (path.size() < 20)
            path = (path + ' ' + std::to_string(node)).substr(0, 20);
    }
    if (trace.verdict().kind == Kind::Arrives) {
        EXPECT_EQ(node, 12);
        EXPECT_EQ(path, trace.verdict().pathText);
    }
}

TEST(WalkTrace, AgreesWithWalkRouteOnRandomTables)
{
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> nodeCount(2, 12);
    std::uniform_int_distribution<int> used(1, 25);
    std::uniform_int_distribution<int> weightKind(0, 2);
    int arrived = 0, never = 0, stopped = 0;
    for (int round = 0; round < 3000; ++round) {
        TEdgeTable edges{};
        const int nodes = nodeCount(random);
        std::uniform_int_distribution<int> node(0, nodes);
        std::uniform_int_distribution<int> smallWeight(-9, 9);
        std::uniform_int_distribution<int> anyWeight(-9, 99);
        for (int k = used(random); k-- > 0;) {
            auto& edge = edges[std::uniform_int_distribution<int>(0, 24)(random)];
            const int target = node(random);
            edge = {std::max(1, node(random)), target == nodes ? 12 : target,
                    weightKind(random) == 0 ? smallWeight(random) : anyWeight(random)};
        }
        const WalkTrace trace(edges);
        try {
            const auto result = route::WalkRoute(edges);
            ASSERT_EQ(trace.verdict().kind, Kind::Arrives) << "round " << round;
            EXPECT_EQ(trace.verdict().pathText, result.PathText);
            EXPECT_EQ(trace.verdict().cost, result.Cost);
            ++arrived;
        } catch (const route::RouteError& error) {
            // The error box says what the pass table says, word for word.
            EXPECT_EQ(trace.verdict().summary, error.what()) << "round " << round;
            if (std::string(error.what()).rfind("Строка ", 0) == 0) {
                ASSERT_EQ(trace.verdict().kind, Kind::Stops) << "round " << round;
                EXPECT_EQ(trace.verdict().reason, error.what());
                ++stopped;
            } else {
                ASSERT_EQ(trace.verdict().kind, Kind::NeverEnds) << "round " << round;
                ++never;
            }
        }
        if (trace.passCount() <= 3000)
            expectPassesFollowOn(trace);
        if (HasFailure())
            return;
    }
    EXPECT_GT(arrived, 100);
    EXPECT_GT(never, 100);
    EXPECT_GT(stopped, 100);
}

TEST(WalkTrace, ListsEveryPassOfTheBouncingWalk)
{
    const WalkTrace trace(ReadEdgeList({"2,1=10;", "1,2=5;", "2,12=1;"}));
    EXPECT_GT(trace.passCount(), 1000u);
    EXPECT_EQ(trace.verdict().kind, Kind::Arrives);
    const PassRecord last = trace.pass(trace.passCount());
    EXPECT_EQ(last.endNode, 12);
    EXPECT_EQ(last.best, trace.verdict().cost);
    expectPassesFollowOn(trace);
}

TEST(WalkTrace, ListsAHundredAndTenThousandPasses)
{
    const WalkTrace trace(route::testing::ElevenNodeClimb());
    EXPECT_GE(trace.passCount(), 110000u);
    EXPECT_EQ(trace.verdict().kind, Kind::Arrives);
    EXPECT_EQ(trace.pass(trace.passCount()).endNode, 12);
    // Every eleventh pass starts a round at node 1, one higher than the round before.
    const PassRecord round = trace.pass(11 * 5000 + 1);
    EXPECT_EQ(round.startNode, 1);
    EXPECT_EQ(round.startDistance, 5000);
}

struct NeverCase
{
    const char* name;
    std::vector<std::string> lines;
    std::uint64_t passes;
    std::string reasonStart;
    std::vector<std::int32_t> cycle;
    std::int64_t cycleWeight = 0;
    std::int64_t roundChange = 0;
};

void PrintTo(const NeverCase& c, std::ostream* out)
{
    *out << c.name;
}

class WalkTraceNeverEnds : public ::testing::TestWithParam<NeverCase>
{
};

TEST_P(WalkTraceNeverEnds, SaysWhyAfterThePassesThatDecide)
{
    const NeverCase& c = GetParam();
    const WalkTrace trace(ReadEdgeList(c.lines));
    EXPECT_EQ(trace.verdict().kind, Kind::NeverEnds);
    EXPECT_EQ(trace.passCount(), c.passes);
    EXPECT_EQ(trace.verdict().reason.rfind(c.reasonStart, 0), 0u) << trace.verdict().reason;
    EXPECT_EQ(trace.verdict().cycle, c.cycle);
    EXPECT_EQ(trace.verdict().cycleWeight, c.cycleWeight);
    EXPECT_EQ(trace.verdict().roundChange, c.roundChange);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WalkTraceNeverEnds,
    ::testing::Values(
        NeverCase{"EmptyList",
                  {},
                  1,
                  "Узел 12 недостижим из узла 1: ни один путь из узла 1 к нему не ведёт. Обход "
                  "останавливается в узле 1: из него не выходит ни одной ветви. Следующие "
                  "проходы тоже не берут ни одной ветви: расстояние узла 1 от них не "
                  "уменьшается",
                  {}},
        NeverCase{"DeadEnd",
                  {"1,2=1;"},
                  2,
                  "Узел 12 недостижим из узла 1: ни один путь из узла 1 к нему не ведёт. Обход "
                  "останавливается в узле 2: из него не выходит ни одной ветви",
                  {}},
        NeverCase{"ZeroCycle",
                  {"1,2=0;", "2,1=0;", "2,12=5;"},
                  2,
                  "Обход не доходит до узла 12: он ходит по кругу 1 → 2 → 1 (сумма весов 0). "
                  "Расстояния за круг не растут",
                  {1, 2, 1}},
        NeverCase{"NegativeCycleInOnePass",
                  {"1,2=-1", "2,1=-1", "2,12=5;"},
                  1,
                  "Обход не доходит до узла 12: он ходит по кругу 1 → 2 → 1 (сумма весов -2). "
                  "Расстояния за круг не растут",
                  {1, 2, 1},
                  -2,
                  -2},
        // 1 -> 2 -> 1 for -2, then the loop on 1 (sum -1, not below Best -2) sets 1 back
        // to -1: one lower each round.
        NeverCase{"LoopExaminedOnTheWay",
                  {"1,2=-1", "2,1=-1", "1,1=1;"},
                  1,
                  "Узел 12 недостижим из узла 1: ни один путь из узла 1 к нему не ведёт. Обход "
                  "не доходит до узла 12: он ходит по кругу 1 → 2 → 1 (сумма весов -2, а с "
                  "петлями, просмотренными по пути, расстояние за круг меняется на -1)",
                  {1, 2, 1},
                  -2,
                  -1},
        // The first loop is taken for -1, the second sets the distance back to 0.
        NeverCase{"LoopTakenThenUndone",
                  {"1,1=-1", "1,1=1;"},
                  1,
                  "Узел 12 недостижим из узла 1: ни один путь из узла 1 к нему не ведёт. Обход "
                  "не доходит до узла 12: он ходит по кругу 1 → 1 (сумма весов -1, а с петлями, "
                  "просмотренными по пути, расстояние за круг меняется на 0)",
                  {1, 1},
                  -1,
                  0},
        // The self-loop is taken, raising node 2 by 3 a pass, until its sum reaches 10000.
        NeverCase{"ClimbingSelfLoop",
                  {"1,2=5;", "2,2=3;", "3,12=1;"},
                  3332,
                  "Узел 12 недостижим из узла 1: ни один путь из узла 1 к нему не ведёт. Обход "
                  "останавливается в узле 2: ни одна ветвь из него не даёт суммы меньше 10000",
                  {}}),
    [](const auto& info) { return info.param.name; });

// A round that does not climb is told by its own weights and by the change of the
// distance, which differ by the self-loops examined and not taken in the round. Every
// pass of such a round takes a slot, so the round is the last passes holding its moves.
TEST(WalkTrace, RoundsAreToldByTheirWeightsAndLoopsOnRandomTables)
{
    std::mt19937 random(1412);
    std::uniform_int_distribution<int> node(1, 5);
    std::uniform_int_distribution<int> weight(-9, 9);
    std::uniform_int_distribution<int> loopEvery(0, 3);
    int rounds = 0, withLoops = 0;
    for (int attempt = 0; attempt < 4000; ++attempt) {
        TEdgeTable edges{};
        for (int k = 0; k < 8; ++k) {
            auto& edge = edges[std::uniform_int_distribution<int>(0, 24)(random)];
            edge = {node(random), node(random), weight(random)};
            if (loopEvery(random) == 0)
                edge.Target = edge.Source;
        }
        const WalkTrace trace(edges);
        const auto& verdict = trace.verdict();
        if (verdict.kind == Kind::NeverEnds) {
            ASSERT_LT(verdict.reason.size(), 1000u) << "attempt " << attempt;
        }
        if (verdict.kind != Kind::NeverEnds || verdict.cycle.empty())
            continue;
        std::vector<std::int32_t> nodes;
        std::int64_t taken = 0, looped = 0, endDistance = 0, startDistance = 0;
        std::int32_t roundStart = 0;
        for (std::uint64_t n = trace.passCount(); nodes.size() + 1 < verdict.cycle.size(); --n) {
            ASSERT_GE(n, 1u);
            const PassRecord pass = trace.pass(n);
            if (n == trace.passCount())
                endDistance = pass.endDistance;
            startDistance = pass.startDistance;
            roundStart = pass.startNode;
            std::int32_t current = pass.startNode;
            std::vector<std::int32_t> moves;
            for (const auto& slot : pass.examined) {
                if (slot.taken) {
                    taken += edges[slot.slot].Weight;
                    moves.push_back(slot.target);
                    current = slot.target;
                } else if (slot.target == current) {
                    looped += edges[slot.slot].Weight;
                }
            }
            nodes.insert(nodes.begin(), moves.begin(), moves.end());
        }
        // The passes give the round from the node it was entered at; it is written from its
        // smallest node.
        nodes.insert(nodes.begin(), roundStart);
        nodes.pop_back();
        std::rotate(nodes.begin(), std::min_element(nodes.begin(), nodes.end()), nodes.end());
        nodes.push_back(nodes.front());
        ASSERT_EQ(nodes, verdict.cycle) << "attempt " << attempt;
        EXPECT_EQ(verdict.cycleWeight, taken) << "attempt " << attempt;
        EXPECT_EQ(verdict.roundChange, endDistance - startDistance) << "attempt " << attempt;
        EXPECT_EQ(verdict.roundChange - verdict.cycleWeight, looped) << "attempt " << attempt;
        // The sentence gives the round's own weights, and the change of the distance only
        // where the loops make it differ.
        const std::string weights =
            "(сумма весов " + std::to_string(taken) +
            (looped == 0
                 ? ")"
                 : ", а с петлями, просмотренными по пути, расстояние за круг меняется на " +
                       std::to_string(taken + looped) + ")");
        EXPECT_NE(verdict.reason.find(weights), std::string::npos) << verdict.reason;
        ++rounds;
        withLoops += looped != 0;
        if (HasFailure())
            return;
    }
    EXPECT_GT(rounds, 50);
    EXPECT_GT(withLoops, 10);
}

// The pass that stops is shown up to the slot it stops at, with the moves before it.
TEST(WalkTrace, StopsAtATargetOutsideTheGraph)
{
    const WalkTrace trace(ReadEdgeList({"1,2=1;", "1,3=5;", "2,13=1;", "2,12=1;"}));
    EXPECT_EQ(trace.verdict().kind, Kind::Stops);
    EXPECT_EQ(trace.verdict().reason, "Строка 3: узел 13 вне диапазона от 1 до 12");
    ASSERT_EQ(trace.passCount(), 1u) << "the first pass moves to 2 and then fails";
    const PassRecord stopped = trace.pass(1);
    ASSERT_TRUE(stopped.stoppedAt);
    EXPECT_EQ(*stopped.stoppedAt, 2u);
    ASSERT_EQ(stopped.examined.size(), 1u) << "1 -> 3 is not looked at from node 2";
    EXPECT_EQ(stopped.examined[0].slot, 0u);
    EXPECT_TRUE(stopped.examined[0].taken);
    EXPECT_EQ(stopped.endNode, 2);
    EXPECT_EQ(stopped.endDistance, 1);
    EXPECT_FALSE(trace.pass(1).examined.empty());
}

TEST(WalkTrace, StopsInALaterPass)
{
    const WalkTrace trace(ReadEdgeList({"2,13=1;", "1,2=1;", "2,12=5;"}));
    EXPECT_EQ(trace.verdict().kind, Kind::Stops);
    ASSERT_EQ(trace.passCount(), 2u);
    EXPECT_FALSE(trace.pass(1).stoppedAt);
    EXPECT_EQ(trace.pass(2).stoppedAt, std::optional<std::size_t>(0));
    EXPECT_TRUE(trace.pass(2).examined.empty());
    EXPECT_EQ(trace.pass(2).startNode, 2);
}

TEST(WalkTrace, RecordsSumsAgainstBest)
{
    const WalkTrace trace(ReadEdgeList({"1,2=5;", "2,3=-1", "3,12=2;", "1,4=1;"}));
    const PassRecord first = trace.pass(1);
    ASSERT_EQ(first.examined.size(), 3u);
    EXPECT_EQ(first.examined[0].sum, 5);
    EXPECT_EQ(first.examined[0].bestBefore, 10000);
    EXPECT_TRUE(first.examined[0].taken);
    EXPECT_EQ(first.examined[1].sum, 4);
    EXPECT_EQ(first.examined[1].bestBefore, 5);
    EXPECT_TRUE(first.examined[1].taken);
    EXPECT_EQ(first.examined[2].slot, 2u);
    EXPECT_EQ(first.examined[2].sum, 6);
    EXPECT_FALSE(first.examined[2].taken) << "6 is not below Best 4";
    EXPECT_EQ(first.endNode, 3);
    EXPECT_EQ(first.best, 4);
}

} // namespace

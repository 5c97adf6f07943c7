// The sentence for a walk that never reaches node 12 is checked against the walk itself,
// run here pass by pass with nothing but the greedy rule, on random lists full of
// self-loops, zero and negative cycles and dead ends.
#include "never_ending_lists.h"
#include "route/core/walk_failure.h"
#include "route/route.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

using route::TEdgeTable;
using route::WalkTrace;
using Kind = route::WalkVerdict::Kind;

// The greedy rule word for word: every distance in a table of its own, the current node
// moved at once, a target out of the graph ends the walk.
class GreedyWalk
{
public:
    explicit GreedyWalk(const TEdgeTable& edges) : edges_(edges)
    {
        distance_.fill(10000);
        distance_[1] = 0;
    }

    // One pass; returns false when it stopped on a target out of the graph.
    bool pass()
    {
        std::int64_t best = 10000;
        moves_.clear();
        for (const route::TEdge& edge : edges_) {
            if (edge.Source != node_)
                continue;
            if (!route::IsNode(edge.Target))
                return false;
            distance_[edge.Target] = distance_[node_] + edge.Weight;
            if (distance_[edge.Target] < best) {
                best = distance_[edge.Target];
                node_ = edge.Target;
                moves_.push_back(node_);
                enteredGoal_ = enteredGoal_ || node_ == 12;
            }
        }
        return true;
    }

    std::int32_t node() const { return node_; }
    const std::vector<std::int32_t>& moves() const { return moves_; }
    bool enteredGoal() const { return enteredGoal_; }

private:
    const TEdgeTable& edges_;
    std::array<std::int64_t, 13> distance_{};
    std::int32_t node_ = 1;
    std::vector<std::int32_t> moves_;
    bool enteredGoal_ = false;
};

bool goalReachable(const TEdgeTable& edges)
{
    std::array<bool, 13> seen{};
    seen[1] = true;
    for (int round = 0; round < 12; ++round) {
        for (const route::TEdge& edge : edges) {
            if (route::IsNode(edge.Source) && route::IsNode(edge.Target) && seen[edge.Source])
                seen[edge.Target] = true;
        }
    }
    return seen[12];
}

TEST(WalkFailure, EverySentenceIsWhatTheWalkDoes)
{
    std::mt19937 random(1912);
    std::uniform_int_distribution<int> node(1, 6);
    std::uniform_int_distribution<int> weight(-9, 20);
    std::uniform_int_distribution<int> kind(0, 7);
    int circles = 0, stands = 0, unreachable = 0, throughGoal = 0;
    for (int attempt = 0; attempt < 6000; ++attempt) {
        TEdgeTable edges{};
        for (int k = 0; k < 9; ++k) {
            route::TEdge& edge = edges[std::uniform_int_distribution<int>(0, 24)(random)];
            edge = {node(random), node(random), weight(random)};
            const int what = kind(random);
            if (what == 0)
                edge.Target = edge.Source; // a self-loop
            else if (what == 1)
                edge.Target = 12;
            else if (what == 2)
                edge.Source = 12;
            else if (what == 3)
                edge.Weight = 0;
        }
        const WalkTrace trace(edges);
        const route::WalkVerdict& verdict = trace.verdict();
        if (verdict.kind != Kind::NeverEnds)
            continue;
        SCOPED_TRACE("attempt " + std::to_string(attempt) + ": " + verdict.summary);

        ASSERT_EQ(verdict.goalReachable, goalReachable(edges));
        ASSERT_EQ(verdict.summary == "Узел 12 недостижим из узла 1", !goalReachable(edges));
        unreachable += !verdict.goalReachable;

        GreedyWalk walk(edges);
        for (std::uint64_t n = 0; n < trace.passCount(); ++n) {
            ASSERT_TRUE(walk.pass());
            ASSERT_TRUE(walk.node() != 12 || n + 1 < trace.passCount());
        }
        ASSERT_EQ(verdict.passedGoal, walk.enteredGoal());
        throughGoal += verdict.passedGoal;
        const std::string behaviour = route::WalkBehaviour(verdict);
        if (verdict.cycle.empty()) {
            // It stands where it says, for good, and the reason given holds.
            ASSERT_NE(behaviour.find("останавливается в узле " + std::to_string(walk.node()) + ":"),
                      std::string::npos);
            for (int n = 0; n < 300; ++n) {
                ASSERT_TRUE(walk.pass());
                ASSERT_TRUE(walk.moves().empty());
            }
            const bool leaves = std::any_of(edges.begin(), edges.end(), [&](const route::TEdge& e) {
                return e.Source == walk.node();
            });
            ASSERT_NE(behaviour.find(leaves ? "ни одна ветвь из него не даёт суммы меньше 10000"
                                            : "из него не выходит ни одной ветви"),
                      std::string::npos);
            ++stands;
        } else {
            // It goes the round named again and again, written from its smallest node.
            ASSERT_EQ(verdict.cycle.front(),
                      *std::min_element(verdict.cycle.begin(), verdict.cycle.end()));
            // Written as CycleText folds it; the nodes themselves are checked against the
            // walk below.
            ASSERT_NE(behaviour.find("по кругу " + route::CycleText(verdict.cycle, 240) +
                                     " (сумма весов " + std::to_string(verdict.cycleWeight)),
                      std::string::npos)
                << behaviour;
            std::int64_t weights = 0;
            for (const std::size_t slot : verdict.cycleSlots)
                weights += edges[slot].Weight;
            ASSERT_EQ(weights, verdict.cycleWeight);
            for (int round = 0; round < 3; ++round) {
                std::vector<std::int32_t> moved = {walk.node()};
                while (moved.size() < verdict.cycle.size()) {
                    ASSERT_TRUE(walk.pass());
                    ASSERT_FALSE(walk.moves().empty());
                    moved.insert(moved.end(), walk.moves().begin(), walk.moves().end());
                }
                ASSERT_EQ(moved.front(), moved.back());
                moved.pop_back();
                std::rotate(moved.begin(), std::min_element(moved.begin(), moved.end()),
                            moved.end());
                moved.push_back(moved.front());
                ASSERT_EQ(moved, verdict.cycle) << "round " << round;
            }
            ++circles;
        }
        // The error box says the same.
        try {
            route::WalkRoute(edges);
            FAIL() << "the walk arrived";
        } catch (const route::RouteError& error) {
            ASSERT_EQ(std::string(error.what()), verdict.summary);
        }
    }
    // Every kind of sentence must have been met, or the check is hollow.
    EXPECT_GT(circles, 100);
    EXPECT_GT(stands, 100);
    EXPECT_GT(unreachable, 100);
    EXPECT_GT(throughGoal, 5);
}

// The error box's sentence is worked out from where the decision stopped, with the climbs
// skipped; the trace walks every pass. They must say the same, byte for byte, also where
// the round begins after a long climb or is itself hundreds of passes long.
void expectErrorAsTraced(const TEdgeTable& edges, const std::string& label, int& rounds)
{
    const WalkTrace trace(edges);
    const route::WalkVerdict& verdict = trace.verdict();
    if (verdict.kind == Kind::Arrives)
        return;
    rounds += verdict.cycle.size() > 50;
    try {
        route::WalkRoute(edges);
        FAIL() << label << ": the walk arrived";
    } catch (const route::RouteError& error) {
        ASSERT_EQ(std::string(error.what()), verdict.summary) << label;
    }
}

TEST(WalkFailure, ErrorBoxSaysWhatTheTraceSays)
{
    int rounds = 0;
    for (const auto& list : route::testing::NeverEndingLists())
        expectErrorAsTraced(route::ReadEdgeList(list.lines), list.name, rounds);

    // Large weights beside small ones give climbs, falls back below them and rounds that
    // climb again.
    std::mt19937 random(20270103);
    std::discrete_distribution<int> weightKind({6, 3, 1});
    for (int attempt = 0; attempt < 20000; ++attempt) {
        const int nodes = std::uniform_int_distribution<int>(2, 12)(random);
        std::uniform_int_distribution<int> node(1, nodes);
        TEdgeTable edges{};
        for (int k = std::uniform_int_distribution<int>(1, 25)(random); k-- > 0;) {
            route::TEdge& edge = edges[std::uniform_int_distribution<int>(0, 24)(random)];
            const int target = node(random);
            const int kind = weightKind(random);
            edge = {node(random), target == nodes ? 12 : target,
                    kind == 0   ? std::uniform_int_distribution<int>(-9, 9)(random)
                    : kind == 1 ? std::uniform_int_distribution<int>(-9, 99)(random)
                                : std::uniform_int_distribution<int>(-99, 99)(random)};
        }
        expectErrorAsTraced(edges, "attempt " + std::to_string(attempt), rounds);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    EXPECT_GT(rounds, 20) << "too few long rounds for the check to mean much";
}

} // namespace

#include "walk_trace.h"

#include "cycle_order.h"
#include "errors.h"
#include "pass.h"
#include "reachable.h"
#include "text_format.h"
#include "translate.h"
#include "walk_failure.h"

#include <array>
#include <optional>
#include <unordered_map>

// The trace walks pass by pass and decides that node 12 is never reached by the same
// facts as WalkRoute (see walk.cpp), only without skipping ahead: a pass that takes
// nothing and leaves its node no lower; a run of passes whose first examined slot is
// taken that comes back to its node no higher; a state after any other pass that was
// seen before.
namespace route {
namespace {

constexpr std::size_t PathTextLimit = 20;

class Recorder : public detail::PassObserver
{
public:
    Recorder(const TEdgeTable& edges, PassRecord& record) : edges_(edges), record_(record) {}

    void examined(std::size_t slot, std::int64_t sum, bool taken) override
    {
        const TEdge& edge = edges_[slot];
        record_.examined.push_back({slot, edge.Source, edge.Target, sum, best_, taken});
        if (taken)
            best_ = sum;
    }

    // The pass ends where it stopped.
    void stopped(std::size_t slot, std::int32_t node, std::int64_t distance,
                 std::int64_t best) override
    {
        record_.stoppedAt = slot;
        record_.endNode = node;
        record_.endDistance = distance;
        record_.best = best;
    }

private:
    const TEdgeTable& edges_;
    PassRecord& record_;
    std::int64_t best_ = Unreached;
};

// Tells whether the walk ever moves onto node 12 inside a pass: a walk that passes through
// it and leaves again must not be said never to get there.
class GoalWatch : public detail::PassObserver
{
public:
    explicit GoalWatch(const TEdgeTable& edges) : edges_(edges) {}

    void examined(std::size_t slot, std::int64_t, bool taken) override
    {
        entered_ = entered_ || (taken && edges_[slot].Target == GoalNode);
    }
    bool entered() const { return entered_; }

private:
    const TEdgeTable& edges_;
    bool entered_ = false;
};

bool leavesNode(const TEdgeTable& edges, std::int32_t node)
{
    for (const TEdge& edge : edges) {
        if (edge.Source == node)
            return true;
    }
    return false;
}

} // namespace

WalkTrace::WalkTrace(const TEdgeTable& edges) : edges_(edges)
{
    std::string path = std::to_string(StartNode);
    State state{StartNode, 0};
    GoalWatch goal(edges_);
    verdict_.goalReachable = detail::Reachable(edges_, detail::Only(StartNode), false)[GoalNode];

    // The anchored run since the last pass that was not anchored: for each node, the
    // latest pass of the run that started there.
    struct RunStart
    {
        std::int64_t distance;
        std::uint64_t pass;
    };
    std::array<std::optional<RunStart>, NodeCount + 1> runStart{};
    // States after passes that were not anchored, with the pass that left the walk there.
    std::unordered_map<std::uint64_t, std::uint64_t> seen;

    for (std::uint64_t number = 1;; ++number) {
        if ((number - 1) % CheckpointEvery == 0)
            checkpoints_.push_back(state);

        if (const auto& start = runStart[state.node]) {
            const std::int64_t rise = state.distance - start->distance;
            if (rise <= 0) {
                verdict_.passedGoal = goal.entered();
                decideCycle(start->pass, number - 1);
                decideNeverEnds(number - 1,
                                Translate("WalkTrace", "Расстояния за круг не растут, и обход "
                                                       "никогда не закончится"));
                return;
            }
        }

        detail::PassOutcome pass;
        try {
            pass = detail::RunPass(edges_, state.node, state.distance, &goal);
        } catch (const RouteError& error) {
            verdict_.passedGoal = goal.entered();
            decideStop(number, error.what());
            return;
        }
        passCount_ = number;
        if (path.size() < PathTextLimit)
            path = (path + ' ' + std::to_string(pass.node)).substr(0, PathTextLimit);

        if (pass.node == GoalNode) {
            verdict_.kind = WalkVerdict::Kind::Arrives;
            verdict_.pathText = path;
            verdict_.cost = static_cast<std::int32_t>(pass.best);
            return;
        }
        if (pass.anchored()) {
            runStart[state.node] = RunStart{state.distance, number};
        } else {
            runStart = {};
            if (!pass.moved() && pass.distance >= state.distance) {
                verdict_.passedGoal = goal.entered();
                verdict_.standsAt = pass.node;
                verdict_.standsAtHasEdges = leavesNode(edges_, pass.node);
                // Its self-loops may still raise the node's distance, pass after pass; they
                // never lower it, so no later pass takes a slot either.
                decideNeverEnds(
                    number,
                    Format(Translate("WalkTrace", "Следующие проходы тоже не берут ни одной ветви: "
                                                  "расстояние узла %1 от них не уменьшается"),
                           pass.node));
                return;
            }
            // A distance here lies within a few hundred of 10000: the key is exact.
            const std::uint64_t key = static_cast<std::uint64_t>(pass.node) << 40 |
                                      static_cast<std::uint64_t>(pass.distance + (1LL << 39));
            const auto [earlier, isNew] = seen.emplace(key, number);
            if (!isNew) {
                verdict_.passedGoal = goal.entered();
                decideCycle(earlier->second + 1, number);
                decideNeverEnds(
                    number,
                    Format(Translate("WalkTrace", "После прохода %1 обход снова в том же "
                                                  "состоянии, что после прохода %2 (узел %3, "
                                                  "расстояние %4): дальше проходы повторяются "
                                                  "без конца"),
                           number, earlier->second, pass.node, pass.distance));
                return;
            }
        }
        state = {pass.node, pass.distance};
    }
}

// `why` is what shows that the walk never ends; the cycle or the node it stands in is
// already decided.
void WalkTrace::decideNeverEnds(std::uint64_t lastPass, const std::string& why)
{
    passCount_ = lastPass;
    verdict_.kind = WalkVerdict::Kind::NeverEnds;
    verdict_.summary = WalkFailureSummary(verdict_);
    verdict_.reason = verdict_.summary;
    // Sentences follow each other with ". " in every language the program speaks.
    if (!verdict_.goalReachable)
        verdict_.reason =
            Format(Translate("WalkTrace", "%1: ни один путь из узла 1 к нему не ведёт"),
                   verdict_.summary) +
            ". " + WalkBehaviour(verdict_);
    verdict_.reason += ". " + why;
}

void WalkTrace::decideStop(std::uint64_t lastPass, const std::string& message)
{
    passCount_ = lastPass;
    verdict_.kind = WalkVerdict::Kind::Stops;
    verdict_.summary = message;
    verdict_.reason = message;
    verdict_.standsAt = pass(lastPass).endNode;
}

// `cycleFrom` to `lastPass`: the passes of one round, which the walk repeats for ever.
void WalkTrace::decideCycle(std::uint64_t cycleFrom, std::uint64_t lastPass)
{
    const PassRecord first = pass(cycleFrom);
    verdict_.cycle = {first.startNode};
    verdict_.cycleWeight = 0;
    std::int64_t endDistance = first.startDistance;
    for (std::uint64_t n = cycleFrom; n <= lastPass; ++n) {
        const PassRecord record = n == cycleFrom ? first : pass(n);
        for (const ExaminedSlot& slot : record.examined) {
            if (slot.taken) {
                verdict_.cycle.push_back(slot.target);
                verdict_.cycleSlots.push_back(slot.slot);
                verdict_.cycleWeight += edges_[slot.slot].Weight;
            }
        }
        endDistance = record.endDistance;
    }
    verdict_.roundChange = endDistance - first.startDistance;
    StartAtSmallestNode(verdict_.cycle, verdict_.cycleSlots);
}

PassRecord WalkTrace::pass(std::uint64_t number) const
{
    const std::uint64_t checkpoint = (number - 1) / CheckpointEvery;
    State state = checkpoints_.at(checkpoint);
    for (std::uint64_t n = checkpoint * CheckpointEvery + 1; n < number; ++n) {
        const detail::PassOutcome pass = detail::RunPass(edges_, state.node, state.distance);
        state = {pass.node, pass.distance};
    }
    PassRecord record{number,     state.node,     state.distance, {},
                      state.node, state.distance, Unreached,      std::nullopt};
    Recorder recorder(edges_, record);
    try {
        const detail::PassOutcome pass =
            detail::RunPass(edges_, state.node, state.distance, &recorder);
        record.endNode = pass.node;
        record.endDistance = pass.distance;
        record.best = pass.best;
    } catch (const RouteError&) {
        // Only the pass the walk stops in throws: the recorder kept where it stopped.
    }
    return record;
}

} // namespace route

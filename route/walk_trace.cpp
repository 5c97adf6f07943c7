#include "walk_trace.h"

#include "errors.h"
#include "pass.h"
#include "route_text.h"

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

std::string costKind(std::int64_t weight)
{
    return weight == 0 ? "нулевой" : weight < 0 ? "отрицательной" : "положительной";
}

// A round whose distance does not grow. Its own weights and the change of the distance
// differ when self-loops are examined but not taken on the way: each rewrites the node's
// distance with its weight although the walk stays put.
std::string roundReason(const WalkVerdict& verdict)
{
    const std::int64_t weight = verdict.cycleWeight;
    const std::int64_t change = verdict.roundChange;
    std::string text = "Обход ходит по кругу с суммой весов " + std::to_string(weight) + " (цикл " +
                       costKind(weight) + " стоимости)";
    if (change != weight)
        text += ", а расстояние за круг меняется на " + std::to_string(change) +
                ": петли, просмотренные по пути и не взятые, прибавляют к нему свои веса (" +
                std::to_string(change - weight) + ")";
    return text + ": расстояния не растут, и обход никогда не закончится. Узел 12 недостижим "
                  "из узла 1";
}

// A round of a thousand bounces is written once with its count, so that the verdict stays
// a line or two.
constexpr std::size_t CycleTextLimit = 240;

std::string cycleText(const WalkVerdict& verdict)
{
    return ". Круг: " + CycleText(verdict.cycle, CycleTextLimit);
}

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
                decideNeverEnds(number - 1, {});
                decideCycle(start->pass, number - 1);
                verdict_.reason = roundReason(verdict_) + cycleText(verdict_);
                return;
            }
        }

        detail::PassOutcome pass;
        try {
            pass = detail::RunPass(edges_, state.node, state.distance);
        } catch (const RouteError& error) {
            passCount_ = number;
            verdict_.kind = WalkVerdict::Kind::Stops;
            verdict_.reason = error.what();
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
                const std::string node = std::to_string(pass.node);
                decideNeverEnds(number,
                                leavesNode(edges_, pass.node)
                                    ? "Обход стоит в узле " + node +
                                          ": ни одна ветвь из него не даёт суммы меньше 10000, "
                                          "и каждый следующий проход ничего не меняет. Узел 12 "
                                          "недостижим из узла 1"
                                    : "Из узла " + node +
                                          " не выходит ни одной ветви: обход стоит на месте. "
                                          "Узел 12 недостижим из узла 1");
                return;
            }
            // A distance here lies within a few hundred of 10000: the key is exact.
            const std::uint64_t key = static_cast<std::uint64_t>(pass.node) << 40 |
                                      static_cast<std::uint64_t>(pass.distance + (1LL << 39));
            const auto [earlier, isNew] = seen.emplace(key, number);
            if (!isNew) {
                decideNeverEnds(number, "Обход вернулся в состояние после прохода " +
                                            std::to_string(earlier->second) + " (узел " +
                                            std::to_string(pass.node) + ", расстояние " +
                                            std::to_string(pass.distance) +
                                            "): дальше проходы повторяются по кругу. Узел 12 "
                                            "недостижим из узла 1");
                decideCycle(earlier->second + 1, number);
                verdict_.reason += cycleText(verdict_);
                return;
            }
        }
        state = {pass.node, pass.distance};
    }
}

void WalkTrace::decideNeverEnds(std::uint64_t lastPass, const std::string& reason)
{
    passCount_ = lastPass;
    verdict_.kind = WalkVerdict::Kind::NeverEnds;
    verdict_.reason = reason;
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
                verdict_.cycleWeight += edges_[slot.slot].Weight;
            }
        }
        endDistance = record.endDistance;
    }
    verdict_.roundChange = endDistance - first.startDistance;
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

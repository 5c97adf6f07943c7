#include "walk_trace.h"

#include "errors.h"
#include "pass.h"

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
        record_.examined.push_back(
            {slot, edges_[slot].Source, edges_[slot].Target, sum, best_, taken});
        if (taken)
            best_ = sum;
    }

private:
    const TEdgeTable& edges_;
    PassRecord& record_;
    std::int64_t best_ = Unreached;
};

std::string arrow(const std::vector<std::int32_t>& nodes)
{
    std::string text;
    for (const std::int32_t node : nodes)
        text += (text.empty() ? "" : " → ") + std::to_string(node);
    return text;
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
                const std::string total = rise == 0 ? "нулевой" : "отрицательной";
                decideNeverEnds(number - 1,
                                "Обход ходит по кругу с суммой весов " + std::to_string(rise) +
                                    " (цикл " + total +
                                    " стоимости): расстояния не растут, и обход никогда не "
                                    "закончится. Узел 12 недостижим из узла 1",
                                start->pass);
                return;
            }
        }

        detail::PassOutcome pass;
        try {
            pass = detail::RunPass(edges_, state.node, state.distance);
        } catch (const RouteError& error) {
            passCount_ = number - 1;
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
                                          "Узел 12 недостижим из узла 1",
                                0);
                return;
            }
            // A distance here lies within a few hundred of 10000: the key is exact.
            const std::uint64_t key = static_cast<std::uint64_t>(pass.node) << 40 |
                                      static_cast<std::uint64_t>(pass.distance + (1LL << 39));
            const auto [earlier, isNew] = seen.emplace(key, number);
            if (!isNew) {
                decideNeverEnds(number,
                                "Обход вернулся в состояние после прохода " +
                                    std::to_string(earlier->second) + " (узел " +
                                    std::to_string(pass.node) + ", расстояние " +
                                    std::to_string(pass.distance) +
                                    "): дальше проходы повторяются по кругу. Узел 12 "
                                    "недостижим из узла 1",
                                earlier->second + 1);
                return;
            }
        }
        state = {pass.node, pass.distance};
    }
}

// `cycleFrom`: the first pass of the round the walk repeats, or 0 when it stands still.
void WalkTrace::decideNeverEnds(std::uint64_t lastPass, const std::string& reason,
                                std::uint64_t cycleFrom)
{
    passCount_ = lastPass;
    verdict_.kind = WalkVerdict::Kind::NeverEnds;
    verdict_.reason = reason;
    if (cycleFrom == 0 || cycleFrom > lastPass + 1)
        return;
    const PassRecord first = pass(cycleFrom);
    verdict_.cycle = {first.startNode};
    for (std::uint64_t n = cycleFrom; n <= lastPass; ++n) {
        for (const ExaminedSlot& slot : pass(n).examined) {
            if (slot.taken)
                verdict_.cycle.push_back(slot.target);
        }
    }
    verdict_.reason += ". Круг: " + arrow(verdict_.cycle);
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
                      state.node, state.distance, Unreached};
    Recorder recorder(edges_, record);
    const detail::PassOutcome pass = detail::RunPass(edges_, state.node, state.distance, &recorder);
    record.endNode = pass.node;
    record.endDistance = pass.distance;
    record.best = pass.best;
    return record;
}

} // namespace route

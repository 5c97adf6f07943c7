#include "walk_run.h"

#include "pass.h"

#include <algorithm>
#include <limits>

// Why skipping cannot change where the run is decided: an anchored pass does the same at
// any start distance that keeps its first sum under 10000, every sum shifted. So once the
// walk is back at a node of the anchored run higher than before, the passes since repeat,
// each time higher, until one of them is no longer anchored; the run then ends within one
// more repeat. Inside the repeats every node comes back higher than its previous visit
// (had a node come back no higher in the repeats, it would have done so the first time
// through), so a pass-by-pass check finds nothing there either.
namespace route::detail {
namespace {

constexpr std::size_t PathTextLimit = 20;

class MoveRecorder : public PassObserver
{
public:
    MoveRecorder(const TEdgeTable& edges, WalkMoves& moves) : edges_(edges), moves_(moves) {}

    void examined(std::size_t slot, std::int64_t, bool taken) override
    {
        if (taken) {
            moves_.nodes.push_back(edges_[slot].Target);
            moves_.weight += edges_[slot].Weight;
        }
    }

private:
    const TEdgeTable& edges_;
    WalkMoves& moves_;
};

std::uint64_t keyOf(const WalkState& state)
{
    // A distance after a pass that is not anchored lies within a few thousand of 10000.
    return static_cast<std::uint64_t>(state.node) << 40 |
           static_cast<std::uint64_t>(state.distance + (std::int64_t{1} << 39));
}

} // namespace

WalkRun::WalkRun(const TEdgeTable& edges, WalkState start, WalkMoves* moves)
    : edges_(edges), state_(start), moves_(moves), path_(std::to_string(start.node)),
      starts_(NodeCount + 1)
{
}

void WalkRun::appendToPath(std::int32_t node)
{
    if (path_.size() >= PathTextLimit)
        return;
    path_ += ' ';
    path_ += std::to_string(node);
    path_.resize(std::min(path_.size(), PathTextLimit));
}

void WalkRun::clearRun()
{
    passes_.clear();
    std::fill(starts_.begin(), starts_.end(), RunStart{});
    skipFloor_ = 0;
}

bool WalkRun::seenBefore(const WalkState& state)
{
    if (2 * (seenCount_ + 1) > seen_.size()) {
        std::vector<std::uint64_t> old(std::max<std::size_t>(1024, 2 * seen_.size()), 0);
        old.swap(seen_);
        seenCount_ = 0;
        for (const std::uint64_t key : old) {
            if (key != 0)
                seenBefore({static_cast<std::int32_t>(key >> 40),
                            static_cast<std::int64_t>(key & ((std::uint64_t{1} << 40) - 1)) -
                                (std::int64_t{1} << 39)});
        }
    }
    const std::uint64_t key = keyOf(state);
    const std::size_t mask = seen_.size() - 1;
    for (std::size_t at = (key * 0x9E3779B97F4A7C15ULL) >> 20 & mask;; at = (at + 1) & mask) {
        if (seen_[at] == key)
            return true;
        if (seen_[at] == 0) {
            seen_[at] = key;
            ++seenCount_;
            return false;
        }
    }
}

// The passes from `first` on repeat as many more times as all of them stay anchored.
void WalkRun::skipRepeats(std::size_t first, std::int64_t rise)
{
    std::int64_t repeats = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = first; i < passes_.size(); ++i)
        repeats = std::min(repeats, passes_[i].headroom / rise);
    if (repeats <= 0)
        return;

    for (std::int64_t i = 0; i < repeats && path_.size() < PathTextLimit; ++i) {
        for (std::size_t k = first + 1; k < passes_.size(); ++k)
            appendToPath(passes_[k].node);
        appendToPath(state_.node);
    }
    if (moves_) {
        const std::vector<std::int32_t> once(
            moves_->nodes.begin() + static_cast<std::ptrdiff_t>(passes_[first].movesBefore),
            moves_->nodes.end());
        moves_->nodes.reserve(moves_->nodes.size() +
                              static_cast<std::size_t>(repeats) * once.size());
        for (std::int64_t i = 0; i < repeats; ++i)
            moves_->nodes.insert(moves_->nodes.end(), once.begin(), once.end());
        moves_->weight += repeats * (moves_->weight - passes_[first].weightBefore);
    }
    // Each node of the repeated passes was last started from in the last repeat.
    for (RunStart& start : starts_) {
        if (start.set && start.index >= first)
            start.distance += repeats * rise;
    }
    state_.distance += repeats * rise;
    skipFloor_ = passes_.size();
}

WalkRun::Result WalkRun::run(std::optional<WalkState> stopAt, bool nodeOnly)
{
    std::optional<MoveRecorder> recorder;
    if (moves_)
        recorder.emplace(edges_, *moves_);

    for (;;) {
        const RunStart start = starts_[static_cast<std::size_t>(state_.node)];
        if (start.set) {
            const std::int64_t rise = state_.distance - start.distance;
            if (rise <= 0)
                return {End::NoHigher, {state_.node, start.distance}, 0, rise};
            if (start.index >= skipFloor_)
                skipRepeats(start.index, rise);
        }

        const std::size_t movesBefore = moves_ ? moves_->nodes.size() : 0;
        const std::int64_t weightBefore = moves_ ? moves_->weight : 0;
        const PassOutcome pass =
            RunPass(edges_, state_.node, state_.distance, recorder ? &*recorder : nullptr);
        enteredGoal_ = enteredGoal_ || pass.enteredGoal;
        appendToPath(pass.node);
        if (pass.node == GoalNode)
            return {End::Arrives, {pass.node, pass.distance}, pass.best, 0};

        const WalkState next{pass.node, pass.distance};
        if (pass.anchored()) {
            const std::int64_t headroom =
                std::min(Unreached - 1 - pass.firstSum,
                         std::int64_t{std::numeric_limits<std::int32_t>::max()} - pass.maxSum);
            starts_[static_cast<std::size_t>(state_.node)] = {true, state_.distance,
                                                              passes_.size()};
            passes_.push_back({state_.node, state_.distance, headroom, movesBefore, weightBefore});
        } else {
            clearRun();
            // Its self-loops can only have raised the node's distance (with a negative
            // total the pass before would already have taken a slot), so no later pass
            // takes a slot either.
            if (!pass.moved() && pass.distance >= state_.distance)
                return {End::Stands, next, 0, 0};
            if (seenBefore(next) && !stopAt)
                return {End::SeenAgain, next, 0, 0};
        }
        state_ = next;
        if (stopAt && state_.node == stopAt->node &&
            (nodeOnly || state_.distance == stopAt->distance))
            return {End::Reached, state_, 0, 0};
    }
}

} // namespace route::detail

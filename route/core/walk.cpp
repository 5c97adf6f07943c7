#include "walk.h"

#include "errors.h"
#include "pass.h"
#include "walk_trace.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

// Deciding whether node 12 is ever reached rests on three facts about a pass.
//
// 1. Between passes the walk's whole future depends on the current node and its distance
//    alone (every other distance is written before it is read; the path text only
//    records). A state seen twice means the walk goes round for ever.
// 2. A pass that takes no slot keeps its node, and its self-loops change the node's
//    distance by a fixed drift. With a drift of zero or more no later pass can take a
//    slot either.
// 3. A pass whose first examined slot is taken (an anchored pass) does exactly the same
//    at any lower start distance, shifted. A run of anchored passes that comes back to
//    its node no higher than before repeats for ever; one that comes back higher
//    repeats, shifted, for as long as every pass in it stays anchored, so those
//    repetitions can be counted and skipped.
//
// Skipping keeps long climbs cheap. The states left after passes that are not anchored
// are few: such a pass starts at a distance within MaxWeight below 10000 and ends within
// 25 weights of it, which leaves a few thousand distances per node. Those states follow
// one another deterministically, so a cycle among them is caught by Brent's method
// without any table.
namespace route {
namespace {

using detail::PassOutcome;
using detail::RunPass;

constexpr std::size_t PathTextLimit = 20;

class PathText
{
public:
    bool full() const { return text_.size() >= PathTextLimit; }

    void append(std::int32_t node)
    {
        if (full())
            return;
        text_ += ' ';
        text_ += std::to_string(node);
        text_.resize(std::min(text_.size(), PathTextLimit));
    }

    const std::string& text() const { return text_; }

private:
    std::string text_ = std::to_string(StartNode);
};

// The anchored passes since the last pass that was not anchored.
class AnchoredRun
{
public:
    struct Pass
    {
        std::int32_t node;
        std::int64_t distance; // at the start of the pass
        // How far the start distance may rise with the pass still anchored and every
        // sum in it inside the 32-bit range.
        std::int64_t headroom;
    };

    void clear() { size_ = 0; }

    void add(std::int32_t node, std::int64_t distance, const PassOutcome& pass)
    {
        // Any node comes back within 13 passes, so a full run is a run that keeps
        // climbing without being skipped; starting afresh only costs a few passes.
        if (size_ == passes_.size())
            clear();
        const std::int64_t headroom =
            std::min(Unreached - 1 - pass.firstSum,
                     std::int64_t{std::numeric_limits<std::int32_t>::max()} - pass.maxSum);
        passes_[size_++] = {node, distance, headroom};
    }

    std::optional<std::size_t> latestFrom(std::int32_t node) const
    {
        for (std::size_t i = size_; i-- > 0;) {
            if (passes_[i].node == node)
                return i;
        }
        return std::nullopt;
    }

    // How many more times the passes from `first` on repeat unchanged, each time
    // starting `rise` higher.
    std::int64_t repeats(std::size_t first, std::int64_t rise) const
    {
        std::int64_t count = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = first; i < size_; ++i)
            count = std::min(count, passes_[i].headroom / rise);
        return count;
    }

    // The nodes the passes from `first` on end at, the last being `back`.
    void appendEnds(std::size_t first, std::int32_t back, PathText& path) const
    {
        for (std::size_t i = first + 1; i < size_; ++i)
            path.append(passes_[i].node);
        path.append(back);
    }

    std::int64_t distanceAt(std::size_t i) const { return passes_[i].distance; }

private:
    std::array<Pass, 32> passes_{};
    std::size_t size_ = 0;
};

// Brent's cycle detection over the states that follow passes that are not anchored.
class CycleCheck
{
public:
    bool seenBefore(std::int32_t node, std::int64_t distance)
    {
        if (saved_ && saved_->node == node && saved_->distance == distance)
            return true;
        if (steps_ == span_) {
            saved_ = State{node, distance};
            span_ *= 2;
            steps_ = 0;
        }
        ++steps_;
        return false;
    }

private:
    struct State
    {
        std::int32_t node;
        std::int64_t distance;
    };
    std::optional<State> saved_;
    std::uint64_t span_ = 1;
    std::uint64_t steps_ = 1;
};

// The walk is known never to reach node 12: the error says what it does instead, in the
// words the pass table uses. Worked out only now, pass by pass, since the decision above
// skips the passes a sentence needs.
RouteError walkFails(const TEdgeTable& edges)
{
    const WalkVerdict verdict = WalkTrace(edges).verdict();
    if (verdict.kind == WalkVerdict::Kind::Arrives)
        return RouteError::goalUnreachable();
    return RouteError(verdict.summary);
}

void requireWeightsInRange(const TEdgeTable& edges)
{
    for (std::size_t k = 0; k < edges.size(); ++k) {
        if (edges[k].Weight < -MaxWeight || edges[k].Weight > MaxWeight)
            throw std::invalid_argument("edge weight " + std::to_string(edges[k].Weight) +
                                        " in slot " + std::to_string(k) + " is outside -99 to 99");
    }
}

} // namespace

TRouteResult WalkRoute(const TEdgeTable& edges)
{
    requireWeightsInRange(edges);

    PathText path;
    std::int32_t node = StartNode;
    std::int64_t distance = 0;
    AnchoredRun run;
    CycleCheck cycle;

    for (;;) {
        if (const auto first = run.latestFrom(node)) {
            const std::int64_t rise = distance - run.distanceAt(*first);
            if (rise <= 0)
                throw walkFails(edges);
            const std::int64_t repeats = run.repeats(*first, rise);
            if (repeats > 0) {
                for (std::int64_t i = 0; i < repeats && !path.full(); ++i)
                    run.appendEnds(*first, node, path);
                distance += repeats * rise;
                run.clear();
            }
        }

        const PassOutcome pass = RunPass(edges, node, distance);
        path.append(pass.node);
        if (pass.node == GoalNode)
            return {path.text(), static_cast<std::int32_t>(pass.best)};

        if (pass.anchored()) {
            run.add(node, distance, pass);
        } else {
            run.clear();
            // A pass that takes nothing leaves the walk stuck for good: its self-loops can
            // only have raised the node's distance (with a negative total, the pass before
            // would already have taken a slot), so every later pass takes nothing either.
            if (!pass.moved() && pass.distance >= distance)
                throw walkFails(edges);
            if (cycle.seenBefore(pass.node, pass.distance))
                throw walkFails(edges);
        }
        node = pass.node;
        distance = pass.distance;
    }
}

} // namespace route

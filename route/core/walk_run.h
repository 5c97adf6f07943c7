#pragma once

#include "types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace route::detail {

struct WalkState
{
    std::int32_t node;
    std::int64_t distance; // of that node, between passes
};

// The nodes a stretch of the walk moved onto, in order, and the weights of the slots
// taken to get there.
struct WalkMoves
{
    std::vector<std::int32_t> nodes;
    std::int64_t weight = 0;
};

// The walk from a state, pass after pass, deciding as the pass table's trace decides (the
// same check at the same pass, so that the round it names starts where the trace's does)
// but skipping the repeats of a climb, which the trace walks one by one.
class WalkRun
{
public:
    enum class End {
        Arrives,   // at node 12; `best` is the cost
        NoHigher,  // back at a node of the anchored run no higher: `state` is where the
                   // round began, `rise` (zero or less) how far the round moved it
        Stands,    // a pass took nothing and the next can take nothing either: at `state`
        SeenAgain, // `state`, reached by a pass that was not anchored, was reached so before
        Reached,   // the state asked for in run()
    };
    struct Result
    {
        End end;
        WalkState state;
        std::int64_t best = 0;
        std::int64_t rise = 0;
    };

    // With `moves`, every node moved onto is recorded there.
    WalkRun(const TEdgeTable& edges, WalkState start, WalkMoves* moves = nullptr);

    // Runs until the walk arrives or is known never to; with `stopAt`, also as soon as a pass
    // ends at its node (and, unless `nodeOnly`, its distance). Throws RouteError as a pass
    // does (a target out of the graph, a sum out of the 32-bit range).
    Result run(std::optional<WalkState> stopAt = std::nullopt, bool nodeOnly = false);

    // The start and every node a pass ended at, cut at 20 characters.
    const std::string& pathText() const { return path_; }
    // Some pass took a slot onto node 12.
    bool enteredGoal() const { return enteredGoal_; }

private:
    struct AnchoredPass
    {
        std::int32_t node;
        std::int64_t distance;
        // How far the start distance may rise with the pass still anchored and every sum in
        // it inside the 32-bit range.
        std::int64_t headroom;
        std::size_t movesBefore;
        std::int64_t weightBefore;
    };
    struct RunStart
    {
        bool set = false;
        std::int64_t distance = 0;
        std::size_t index = 0; // into passes_
    };

    void skipRepeats(std::size_t first, std::int64_t rise);
    void clearRun();
    void appendToPath(std::int32_t node);
    bool seenBefore(const WalkState& state);

    const TEdgeTable& edges_;
    WalkState state_;
    WalkMoves* moves_;
    std::string path_;
    bool enteredGoal_ = false;
    // The anchored run since the last pass that was not anchored, and for each node the
    // latest pass of it that started there. Passes before `skipFloor_` were repeated by a
    // skip: their headroom no longer holds.
    std::vector<AnchoredPass> passes_;
    std::vector<RunStart> starts_;
    std::size_t skipFloor_ = 0;
    // States after passes that were not anchored (open addressing; 0 is empty).
    std::vector<std::uint64_t> seen_;
    std::size_t seenCount_ = 0;
};

} // namespace route::detail

#pragma once

#include "types.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace route {

// One slot a pass looked at: it leaves the current node of that moment.
struct ExaminedSlot
{
    std::size_t slot;
    std::int32_t source;
    std::int32_t target;
    std::int64_t sum;        // the target's distance written
    std::int64_t bestBefore; // Best when the slot was looked at
    bool taken;              // sum < bestBefore: the walk moved to the target
};

struct PassRecord
{
    std::uint64_t number; // from 1
    std::int32_t startNode;
    std::int64_t startDistance;
    std::vector<ExaminedSlot> examined;
    std::int32_t endNode;
    std::int64_t endDistance;
    std::int64_t best; // Best at the end of the pass: the cost, when it ends at node 12
    // The slot whose target is no node of the graph, where the walk stopped in this pass;
    // `examined` holds the slots before it and the end fields the state it stopped in.
    std::optional<std::size_t> stoppedAt;
};

// How the walk ends, decided as WalkRoute decides it.
struct WalkVerdict
{
    enum class Kind {
        Arrives,   // at node 12: pathText and cost as WalkRoute gives them
        NeverEnds, // node 12 is never reached: reason says why
        Stops,     // a slot the walk examined has a target outside the graph
    };
    Kind kind = Kind::NeverEnds;
    std::string pathText;
    std::int32_t cost = 0;
    // For NeverEnds and Stops, in the user's words: `summary` is the one sentence the error
    // box, the report and the printed page give; `reason` is that sentence and why, for the
    // pass table.
    std::string summary;
    std::string reason;
    // NeverEnds: whether some way over the slots leads from node 1 to node 12 at all. Only
    // where none does is node 12 called unreachable; otherwise the sentence says what the
    // walk does instead.
    bool goalReachable = false;
    // The walk moved onto node 12 within a pass and left it again in the same pass.
    bool passedGoal = false;
    // NeverEnds without a cycle, and Stops: the node the walk stands in for good.
    std::int32_t standsAt = 0;
    bool standsAtHasEdges = false;       // some slot leaves that node
    std::vector<std::int32_t> cycle;     // the nodes the walk goes round, first node repeated last
    std::vector<std::size_t> cycleSlots; // the slots taken in one round, in order
    // When there is a cycle: the weights of the slots taken in one round, and how much the
    // distance changes in one round. They differ by the self-loops examined but not taken
    // on the way, which rewrite the current node's distance without moving.
    std::int64_t cycleWeight = 0;
    std::int64_t roundChange = 0;
};

// The walk pass by pass, for explaining it: every pass up to node 12, up to the point
// where the walk is known never to get there, or up to the pass it stops in. The passes are worked
// out once; a pass's details are computed again when asked for, from the nearest of the states kept
// every 1024 passes, so that a walk of a hundred thousand passes costs little memory.
class WalkTrace
{
public:
    explicit WalkTrace(const TEdgeTable& edges);

    std::uint64_t passCount() const { return passCount_; }
    PassRecord pass(std::uint64_t number) const; // 1 to passCount()
    const WalkVerdict& verdict() const { return verdict_; }

private:
    struct State
    {
        std::int32_t node;
        std::int64_t distance;
    };
    static constexpr std::uint64_t CheckpointEvery = 1024;

    void decideNeverEnds(std::uint64_t lastPass, const std::string& why);
    void decideCycle(std::uint64_t cycleFrom, std::uint64_t lastPass);
    void decideStop(std::uint64_t lastPass, const std::string& message);

    TEdgeTable edges_;
    std::vector<State> checkpoints_; // the state before passes 1, 1025, 2049, ...
    std::uint64_t passCount_ = 0;
    WalkVerdict verdict_;
};

} // namespace route

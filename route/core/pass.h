#pragma once

#include "types.h"

#include <cstdint>

namespace route::detail {

// What one pass over the edge table did, with the distances widened so that a sum
// that leaves the 32-bit range can be seen instead of overflowing.
struct PassOutcome
{
    std::int32_t node = 0;     // current node at the end of the pass
    std::int64_t distance = 0; // its distance at the end of the pass
    std::int64_t best = Unreached;
    bool examined = false;     // some slot left the start node
    std::int64_t firstSum = 0; // sum of the first slot examined (when `examined`)
    std::int64_t minSum = 0;   // smallest and largest sum formed (when `examined`)
    std::int64_t maxSum = 0;
    bool enteredGoal = false; // some slot taken led onto node 12

    // The first slot examined was taken. Such a pass does the same at any lower start
    // distance, every sum shifted by the difference.
    bool anchored() const { return examined && firstSum < Unreached; }
    bool moved() const { return best < Unreached; }
};

// Told of every slot a pass examines: what the explanations of a walk are made of.
class PassObserver
{
public:
    virtual ~PassObserver() = default;
    // `sum` is the target's new distance; `taken` when it beat the best of the pass and
    // the walk moved to the target.
    virtual void examined(std::size_t slot, std::int64_t sum, bool taken) = 0;
    // The slot leaves the current node for no node of the graph: the pass throws here.
    // `node`, `distance` and `best` are the pass's state at that moment.
    virtual void stopped(std::size_t /*slot*/, std::int32_t /*node*/, std::int64_t /*distance*/,
                         std::int64_t /*best*/)
    {
    }
};

// One greedy pass: slot by slot, an edge leaving the current node writes the target's
// distance and, when that sum beats the best of the pass, moves the walk there at once.
// Only the current node's distance is carried in: every other distance is written
// before the walk can read it.
//
// Throws RouteError for an examined slot whose target is no node, and when a sum
// leaves the 32-bit range (such a walk never reaches the goal; with weights within
// MaxWeight no walk gets there, but no sum may ever overflow).
PassOutcome RunPass(const TEdgeTable& edges, std::int32_t node, std::int64_t distance,
                    PassObserver* observer = nullptr);

} // namespace route::detail

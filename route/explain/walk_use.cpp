#include "walk_use.h"

#include "errors.h"
#include "pass.h"

#include <limits>

namespace route {
namespace {

class MoveCounter : public detail::PassObserver
{
public:
    MoveCounter(const TEdgeTable& edges, WalkUse& use) : edges_(edges), use_(use) {}

    void startPass(std::int32_t node)
    {
        node_ = node;
        movesInPass_ = 0;
    }
    void endPass()
    {
        if (movesInPass_ != 1)
            use_.passEndsDiffer = true;
    }

    void examined(std::size_t slot, std::int64_t, bool taken) override
    {
        const std::int32_t target = edges_[slot].Target;
        if (!taken) {
            if (target == node_)
                ++loopsSinceMove_[slot];
            return;
        }
        // The loops examined since the last move went into the distance this move
        // carries on; those after the walk's last move never reach the cost.
        for (std::size_t k = 0; k < EdgeSlots; ++k)
            use_.timesLooped[k] += loopsSinceMove_[k];
        loopsSinceMove_ = {};
        ++use_.timesTaken[slot];
        ++movesInPass_;
        use_.stoodOn[target] = true;
        use_.route.push_back(static_cast<std::uint8_t>(target));
        node_ = target;
    }

private:
    const TEdgeTable& edges_;
    WalkUse& use_;
    std::int32_t node_ = StartNode;
    std::array<std::uint64_t, EdgeSlots> loopsSinceMove_{};
    int movesInPass_ = 0;
};

} // namespace

WalkUse CountWalkUse(const TEdgeTable& edges)
{
    return CountWalkUse(edges, std::numeric_limits<std::uint64_t>::max());
}

WalkUse CountWalkUse(const TEdgeTable& edges, std::uint64_t passes)
{
    WalkUse use;
    use.stoodOn[StartNode] = true;
    use.route.push_back(StartNode);
    MoveCounter counter(edges, use);
    std::int32_t node = StartNode;
    std::int64_t distance = 0;
    for (std::uint64_t n = 0; n < passes && node != GoalNode; ++n) {
        counter.startPass(node);
        try {
            const detail::PassOutcome pass = detail::RunPass(edges, node, distance, &counter);
            node = pass.node;
            distance = pass.distance;
        } catch (const RouteError&) {
            // Stopped on a slot out of the graph: the moves before it are counted.
            if (passes == std::numeric_limits<std::uint64_t>::max())
                throw;
            break;
        }
        counter.endPass();
    }
    return use;
}

} // namespace route

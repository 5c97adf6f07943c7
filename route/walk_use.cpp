#include "walk_use.h"

#include "pass.h"

namespace route {
namespace {

class MoveCounter : public detail::PassObserver
{
public:
    MoveCounter(const TEdgeTable& edges, WalkUse& use) : edges_(edges), use_(use) {}

    void examined(std::size_t slot, std::int64_t, bool taken) override
    {
        if (!taken)
            return;
        ++use_.timesTaken[slot];
        use_.stoodOn[edges_[slot].Target] = true;
    }

private:
    const TEdgeTable& edges_;
    WalkUse& use_;
};

} // namespace

WalkUse CountWalkUse(const TEdgeTable& edges)
{
    WalkUse use;
    use.stoodOn[StartNode] = true;
    MoveCounter counter(edges, use);
    std::int32_t node = StartNode;
    std::int64_t distance = 0;
    while (node != GoalNode) {
        const detail::PassOutcome pass = detail::RunPass(edges, node, distance, &counter);
        node = pass.node;
        distance = pass.distance;
    }
    return use;
}

} // namespace route

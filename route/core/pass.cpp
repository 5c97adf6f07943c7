#include "pass.h"

#include "errors.h"

#include <algorithm>
#include <limits>

namespace route::detail {

PassOutcome RunPass(const TEdgeTable& edges, std::int32_t node, std::int64_t distance,
                    PassObserver* observer)
{
    PassOutcome pass;
    pass.node = node;
    pass.distance = distance;

    for (std::size_t k = 0; k < edges.size(); ++k) {
        const TEdge& edge = edges[k];
        if (edge.Source != pass.node)
            continue;
        if (!IsNode(edge.Target)) {
            if (observer)
                observer->stopped(k, pass.node, pass.distance, pass.best);
            throw RouteError::nodeOutOfRange(k + 1, edge.Target);
        }

        const std::int64_t sum = pass.distance + edge.Weight;
        if (sum < std::numeric_limits<std::int32_t>::min() ||
            sum > std::numeric_limits<std::int32_t>::max())
            throw RouteError::goalUnreachable();

        if (!pass.examined) {
            pass.examined = true;
            pass.firstSum = pass.minSum = pass.maxSum = sum;
        }
        pass.minSum = std::min(pass.minSum, sum);
        pass.maxSum = std::max(pass.maxSum, sum);

        // A self-loop rewrites the current node's own distance even when it is no move.
        if (edge.Target == pass.node)
            pass.distance = sum;
        const bool taken = sum < pass.best;
        if (taken) {
            pass.best = sum;
            pass.node = edge.Target;
            pass.distance = sum;
            pass.enteredGoal = pass.enteredGoal || edge.Target == GoalNode;
        }
        if (observer)
            observer->examined(k, sum, taken);
    }
    return pass;
}

} // namespace route::detail

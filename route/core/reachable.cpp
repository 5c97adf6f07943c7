#include "reachable.h"

namespace route::detail {

NodeSet Reachable(const TEdgeTable& edges, const NodeSet& from, bool backwards)
{
    NodeSet seen = from;
    for (bool grew = true; grew;) {
        grew = false;
        for (const TEdge& edge : edges) {
            if (!IsNode(edge.Source) || !IsNode(edge.Target))
                continue;
            const std::int32_t tail = backwards ? edge.Target : edge.Source;
            const std::int32_t head = backwards ? edge.Source : edge.Target;
            if (seen[tail] && !seen[head])
                seen[head] = grew = true;
        }
    }
    return seen;
}

NodeSet Only(std::int32_t node)
{
    NodeSet set{};
    set[node] = true;
    return set;
}

} // namespace route::detail

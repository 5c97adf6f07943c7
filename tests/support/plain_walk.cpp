#include "plain_walk.h"

#include "route/core/pass.h"

namespace route::testing {

std::optional<PlainWalk> WalkRoutePlain(const TEdgeTable& edges, std::uint64_t passLimit)
{
    PlainWalk walk;
    std::string path = "1";
    std::int32_t node = StartNode;
    std::int64_t distance = 0;
    while (walk.passes < passLimit) {
        const detail::PassOutcome pass = detail::RunPass(edges, node, distance);
        ++walk.passes;
        if (path.size() < 20)
            path = (path + ' ' + std::to_string(pass.node)).substr(0, 20);
        node = pass.node;
        distance = pass.distance;
        if (node == GoalNode) {
            walk.result = {path, static_cast<std::int32_t>(pass.best)};
            return walk;
        }
    }
    return std::nullopt;
}

TEdgeTable ElevenNodeClimb()
{
    TEdgeTable edges{};
    for (int node = 1; node < 11; ++node)
        edges[static_cast<std::size_t>(node - 1)] = {node, node + 1, 0};
    edges[10] = {11, 1, 1};
    edges[11] = {11, 12, 0};
    return edges;
}

} // namespace route::testing

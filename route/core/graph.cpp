#include "graph.h"

#include "edge_list.h"

#include <algorithm>

namespace route {

EdgeListGraph ReadGraph(const std::vector<std::string>& lines)
{
    EdgeListGraph graph;
    graph.nodes = {StartNode, GoalNode};
    for (std::size_t k = 0; k < EdgeSlots && k < lines.size(); ++k) {
        const LineReading reading = ReadEdgeLine(lines[k]);
        if (!reading.givesEdge())
            continue;
        const TEdge& edge = reading.edge;
        graph.table[k] = edge;
        graph.edges.push_back({k, edge.Source, edge.Target, edge.Weight});
        graph.nodes.push_back(edge.Source);
        graph.nodes.push_back(edge.Target);
    }
    std::sort(graph.nodes.begin(), graph.nodes.end());
    graph.nodes.erase(std::unique(graph.nodes.begin(), graph.nodes.end()), graph.nodes.end());
    return graph;
}

} // namespace route

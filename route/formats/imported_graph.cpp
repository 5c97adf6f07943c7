#include "imported_graph.h"

#include "edge_line_format.h"
#include "text_format.h"
#include "translate.h"
#include "types.h"

#include <algorithm>

namespace route {
namespace {

// The node of the file that becomes node 12; 0 when every node keeps its number.
std::int64_t goalOf(const ImportedGraph& graph, std::optional<std::int64_t> asked)
{
    const auto has = [&graph](std::int64_t node) {
        if (!graph.nodes.empty())
            return std::find(graph.nodes.begin(), graph.nodes.end(), node) != graph.nodes.end();
        return std::any_of(graph.edges.begin(), graph.edges.end(), [node](const auto& edge) {
            return edge.source == node || edge.target == node;
        });
    };
    if (asked) {
        if (*asked == StartNode)
            throw ImportError(Format(
                Translate("ImportedGraph", "Узел %1 — начало пути: его нельзя сделать целью"),
                StartNode));
        if (!has(*asked))
            throw ImportError(Format(
                Translate("ImportedGraph", "Узла %1 в файле нет: его нельзя сделать целью"), *asked));
        return *asked == GoalNode ? 0 : *asked;
    }
    if (graph.nodes.empty() || has(GoalNode))
        return 0;
    return graph.nodes.back();
}

} // namespace

std::string CellPlace(int line, int column)
{
    return Format(Translate("ImportedGraph", "Строка %1, столбец %2"), line, column);
}

ImportedLines WriteImportedLines(const ImportedGraph& graph, std::optional<std::int64_t> goal)
{
    ImportedLines written;
    written.notes = graph.notes;
    const std::int64_t renamed = goalOf(graph, goal);
    // The goal and node 12 change places, so that no two nodes of the file meet in one.
    const auto rename = [renamed](std::int64_t node) {
        if (renamed == 0)
            return node;
        return node == renamed ? GoalNode : node == GoalNode ? renamed : node;
    };
    if (renamed != 0) {
        written.goal = renamed;
        const bool hasTwelve =
            std::any_of(graph.edges.begin(), graph.edges.end(),
                        [](const auto& edge) {
                            return edge.source == GoalNode || edge.target == GoalNode;
                        }) ||
            std::find(graph.nodes.begin(), graph.nodes.end(), GoalNode) != graph.nodes.end();
        written.notes.push_back(
            Format(hasTwelve ? Translate("ImportedGraph", "узел %1 записан как 12, узел 12 — как %1")
                             : Translate("ImportedGraph", "узел %1 записан как 12"),
                   renamed));
    }
    for (std::size_t k = 0; k < graph.edges.size(); ++k) {
        const ImportedEdge& edge = graph.edges[k];
        if (k == EdgeSlots)
            throw ImportError(Format(Translate("ImportedGraph", "%1: ветвь %2 лишняя: в списке "
                                                                "ветвей читаются только первые %3"),
                                     edge.place, k + 1, EdgeSlots));
        for (const std::int64_t node : {edge.source, edge.target}) {
            if (!IsNode(static_cast<std::int32_t>(std::clamp<std::int64_t>(node, -1, 13))))
                throw ImportError(Format(
                    Translate("ImportedGraph", "%1: узел %2 вне диапазона от 1 до 12"), edge.place,
                    node));
        }
        if (edge.weight > MaxWeight || edge.weight < -9)
            throw ImportError(Format(
                Translate("ImportedGraph", "%1: вес %2 не помещается в два знака (от −9 до 99)"),
                edge.place, edge.weight));
        TEdge line;
        line.Source = static_cast<std::int32_t>(rename(edge.source));
        line.Target = static_cast<std::int32_t>(rename(edge.target));
        line.Weight = static_cast<std::int32_t>(edge.weight);
        written.lines.push_back(FormatEdgeLine(line));
    }
    return written;
}

} // namespace route

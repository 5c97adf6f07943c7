#include "edge_drawing.h"
#include "graph_view.h"

#include <algorithm>

std::optional<std::size_t> GraphView::currentEdgeLine() const
{
    // The list may have changed under it: a line that gives no edge now is current no more.
    const auto& edges = shown_.graph.edges;
    if (currentEdgeLine_ &&
        std::any_of(edges.begin(), edges.end(), [this](const route::GraphEdge& edge) {
            return edge.slot == *currentEdgeLine_;
        }))
        return currentEdgeLine_;
    return std::nullopt;
}

void GraphView::setCurrentEdgeLine(std::optional<std::size_t> line)
{
    currentEdgeLine_ = line;
    update();
}

QAction* GraphView::drawEdgeAction() const
{
    return drawing_->drawEdgeAction();
}

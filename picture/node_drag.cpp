#include "node_drag.h"

#include <QApplication>
#include <QLineF>

void NodeDrag::press(std::int32_t node, QPointF at, QPointF centre)
{
    node_ = node;
    pressedAt_ = at;
    grab_ = centre - at;
    dragging_ = false;
}

bool NodeDrag::move(QPointF at)
{
    if (node_ != 0 && !dragging_ &&
        QLineF(pressedAt_, at).length() >= QApplication::startDragDistance())
        dragging_ = true;
    return dragging_;
}

std::int32_t NodeDrag::release()
{
    const std::int32_t node = node_;
    node_ = 0;
    return node;
}

QPointF LayoutPointAt(const GraphLayout&, const PictureGeometry& geometry, QPointF at)
{
    return geometry.view().unmap(at);
}

void MoveNode(GraphLayout& layout, const LayoutRequest& request, std::int32_t number,
              QPointF centre)
{
    for (NodePlace& node : layout.nodes) {
        if (node.number == number)
            node.centre = centre;
    }
    const auto& edges = request.graph.edges;
    for (std::size_t i = 0; i < edges.size() && i < layout.edges.size(); ++i) {
        if (edges[i].source == number || edges[i].target == number)
            layout.edges[i] = PlaceEdgeByHand(layout, request, i);
    }
}

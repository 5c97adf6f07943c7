#pragma once

#include "graph_layout.h"
#include "picture_geometry.h"

#include <QPointF>

#include <cstdint>

// A node moved with the left button: pressed on its circle and moved past the platform's
// drag distance. A press that never goes that far stays a click on the node.
class NodeDrag
{
public:
    // The button went down at `at` over the circle of `node` centred at `centre`.
    void press(std::int32_t node, QPointF at, QPointF centre);
    // The mouse moved with the button held: true once the press has become a drag.
    bool move(QPointF at);
    // Where the dragged node's centre goes for the mouse at `at`: it keeps the spot of the
    // circle it was taken by.
    QPointF centreFor(QPointF at) const { return at + grab_; }
    // The button came up: the node pressed, if any, and whether it was dragged.
    std::int32_t release();

    std::int32_t node() const { return node_; }
    bool dragging() const { return dragging_; }

private:
    std::int32_t node_ = 0;
    QPointF pressedAt_;
    QPointF grab_;
    bool dragging_ = false;
};

// The point of the layout's plane drawn at `at` in `geometry`, the layout placed in it.
QPointF LayoutPointAt(const GraphLayout& layout, const PictureGeometry& geometry, QPointF at);

// `number` moved to `centre`, its lines drawn by hand so that they follow it until
// Graphviz routes them.
void MoveNode(GraphLayout& layout, const LayoutRequest& request, std::int32_t number,
              QPointF centre);

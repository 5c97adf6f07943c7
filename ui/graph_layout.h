#pragma once

#include "route/graph.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <vector>

// Where each part of a graph's picture goes, in points with y growing downwards, as the
// layout engine placed them: the picture is painted from this, scaled to fit.
struct NodePlace
{
    std::int32_t number;
    QPointF centre;
    double radius;
};

struct EdgePlace
{
    QPainterPath line; // from the source's border to the arrow's base
    QPointF arrowBase;
    QPointF arrowTip; // on the target's border
    QPointF labelCentre;
};

struct GraphLayout
{
    QRectF bounds;
    std::vector<NodePlace> nodes; // as in EdgeListGraph::nodes
    std::vector<EdgePlace> edges; // as in EdgeListGraph::edges
};

// Lays the graph out left to right, node 1 first and node 12 last, with Graphviz's dot.
// Graphviz is started the first time a graph has an edge: the bare start and goal are
// placed without it. Throws std::runtime_error when Graphviz cannot lay it out (its
// layout plugin missing).
GraphLayout LayOutGraph(const route::EdgeListGraph& graph);

// The nodes alone in a row, left to right, no edge placed.
GraphLayout PlaceNodesInARow(const route::EdgeListGraph& graph);

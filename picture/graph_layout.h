#pragma once

#include "route/core/graph.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <vector>

// Where each part of a graph's picture goes, in points with y growing downwards: one point
// is one pixel of the window at scale 1. The picture is painted from this, scaled to fit.
struct NodePlace
{
    std::int32_t number;
    QPointF centre;
    double radius;
};

struct EdgePlace
{
    // From the source's border to the target's border (the arrow's tip included); empty
    // until placed.
    QPainterPath line;
    QPointF labelCentre;
};

struct GraphLayout
{
    QRectF bounds;
    std::vector<NodePlace> nodes; // as in EdgeListGraph::nodes
    std::vector<EdgePlace> edges; // as in EdgeListGraph::edges
    QString arrangement;          // how it was laid out, for tests and figures ("dot LR")
};

// A node the reader has already seen, to stay where it stands: in the points of the layout
// it was shown in. One the user moved there stays even where the rest must move.
struct KeptPlace
{
    std::int32_t number;
    QPointF centre;
    bool placedByUser = false;
    // Not drawn yet: where an edge to it was dropped, a wish the picture follows where the
    // spot is free.
    bool proposed = false;

    bool operator==(const KeptPlace& other) const
    {
        return number == other.number && centre == other.centre &&
               placedByUser == other.placedByUser && proposed == other.proposed;
    }
};

// What a layout is asked for: the graph, and the size of each edge's label as the picture
// will draw it (the weight, and what the walk adds), so that the layout leaves room for it.
struct LayoutRequest
{
    route::EdgeListGraph graph;
    std::vector<QSizeF> labelSizes; // per edge
    double nodeRadius = 10;         // as drawn at scale 1
    // The places of nodes already shown, and the part of the layout's plane the picture
    // showed: kept while they read well, so that an edit moves nothing the reader knows.
    std::vector<KeptPlace> kept;
    QRectF keptBounds;

    bool operator==(const LayoutRequest& other) const;
};

// Why Graphviz gave no layout. Kept as what happened rather than in words, so that a
// picture drawn before the language changed says it again in the new one.
struct LayoutFailure
{
    enum class Kind {
        Cancelled, // overtaken by a newer task
        TimedOut,  // `value`: the seconds waited
        AnswerTooLong,
        FailedToStart,
        Crashed,
        ExitCode,   // `value`: the code
        Unreadable, // an answer that is no layout
        NotFound,   // no `dot` program at all
    };
    Kind kind = Kind::Unreadable;
    int value = 0;

    // In the language chosen now: «dot завершился с кодом 139».
    QString text() const;
    bool operator==(const LayoutFailure& other) const
    {
        return kind == other.kind && value == other.value;
    }
};

// The arrangements tried for a graph: the one that draws largest while readable is kept.
// Ranks left to right or top to bottom, with room for the labels made by Graphviz or
// tighter with the labels placed along the lines by the picture, or all on a circle.
enum class Arrangement {
    LeftToRight,
    TopToBottom,
    CompactLeftToRight,
    CompactTopToBottom,
    Circle,
    Spring, // neato: nodes pushed apart as by springs, for graphs with no direction to rank
};
constexpr Arrangement Arrangements[] = {
    Arrangement::LeftToRight,        Arrangement::TopToBottom, Arrangement::CompactLeftToRight,
    Arrangement::CompactTopToBottom, Arrangement::Circle,      Arrangement::Spring};

// The name a node has in Graphviz's language.
QByteArray GraphvizNodeName(std::int32_t number);

// The graph in Graphviz's language, naming the engine that lays it out (`dot`, `circo`).
QByteArray DotSource(const LayoutRequest& request, Arrangement arrangement);
const char* EngineFor(Arrangement arrangement);
QString ArrangementName(Arrangement arrangement);

// Reads `dot -Tjson0`'s answer for `request`. Throws std::runtime_error when it is no
// such answer; an edge the answer gives no line for is drawn straight, never left out.
GraphLayout ReadDotJson(const QByteArray& json, const LayoutRequest& request);

// Without Graphviz: the nodes on a circle (the start and the goal alone in a row), every
// edge straight or gently bent where two lines join the same nodes, self-loops as loops.
GraphLayout PlaceWithoutGraphviz(const LayoutRequest& request);

// The line and label place of edge `index` of `request` drawn by hand between the nodes
// of `layout`: for an edge Graphviz gave no line.
EdgePlace PlaceEdgeByHand(const GraphLayout& layout, const LayoutRequest& request,
                          std::size_t index);

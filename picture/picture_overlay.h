#pragma once

#include "route/core/graph.h"
#include "route/core/pass.h"
#include "route/core/walk_trace.h"
#include "route/explain/dijkstra_trace.h"
#include "route/explain/shortest_path.h"
#include "route/explain/walk_use.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// How an edge is drawn over the plain graph.
enum class EdgeLook {
    Plain,
    Walked,     // taken by the walk, or a self-loop that added its weight: bold, orange
    Examined,   // looked at by a pass without moving: dotted
    Improved,   // relaxed by a step of the shortest-path search, lowering a label: solid
    Unimproved, // relaxed without lowering a label: dotted
};

struct EdgeMark
{
    EdgeLook look = EdgeLook::Plain;
    bool adds = false; // a self-loop that added its weight where it stands: "+4"
    QString badge;     // written after the weight: "×3"
};

struct NodeMark
{
    bool filled = false; // stood on by the walk, or permanent in the search
    bool ringed = false; // where a pass began, or the node made permanent by a step
    QString note;        // written beside the node: its label in the search ("7", "∞")
};

struct LegendEntry
{
    std::optional<EdgeLook> sample; // the line drawn before the text, if any
    QString text;
};

// One kind of highlight over the graph (the walk, one pass, one step of the search): for
// each node and edge, how to draw it and what to write beside it, with the words of the
// legend and of the description. The painter asks it; it knows nothing of painting.
struct PictureOverlay
{
    std::vector<EdgeMark> edges;            // per edge of the graph; none: all plain
    std::map<std::int32_t, NodeMark> nodes; // none: plain
    std::vector<LegendEntry> legend;
    QString description; // for screen readers, after the graph's own sentence
    // Writes the legend, the description and the nodes' notes in the language chosen now,
    // from what they were made of: a highlight made before the language changed is said
    // again without being made again. Shared by the copies, which say the same.
    std::shared_ptr<const std::function<void(PictureOverlay&)>> texts;

    EdgeMark edge(std::size_t index) const;
    NodeMark node(std::int32_t number) const;
    void retranslate();
};

// What the picture always shows of a graph, beside any overlay: the shortest path, or
// the negative cycle that leaves it undefined.
struct ShortestPathMarks
{
    std::vector<bool> onPath;  // per edge
    std::vector<bool> onCycle; // per edge
    std::vector<std::int32_t> cycleNodes;
    QString sentence; // "Кратчайший путь: 1 3 6 5 12, стоимость 29"
    std::shared_ptr<const route::ShortestPath> path; // what `sentence` says

    // The sentence said again in the language chosen now.
    void retranslate();
};
ShortestPathMarks MarkShortestPath(const route::EdgeListGraph& graph,
                                   const route::ShortestPath& shortest);

// The walk Execute made, drawn with every move and every self-loop that added to its
// cost, so that the weights drawn add up to the cost shown.
// `route` is the walk's route in words, every node it moved onto.
// `pathText` is the result box's line: where it shows other nodes than the moves (a pass
// that moves twice or not at all), the legend says why.
PictureOverlay WalkOverlay(const route::EdgeListGraph& graph, const route::WalkUse& use,
                           const QString& route, std::int32_t cost, const QString& pathText);

// A walk that never reaches node 12, drawn as far as it goes before that is known: its
// moves, the round it goes for ever marked «↻» on its edges, or the node it stands in
// ringed and marked «стоп», with what it does in the legend.
PictureOverlay FailedWalkOverlay(const route::EdgeListGraph& graph, const route::WalkUse& use,
                                 const route::WalkVerdict& verdict, const QString& route);

// One pass of the walk: the slots it examined (dotted) and those it took (bold).
PictureOverlay PassOverlay(const route::EdgeListGraph& graph, const route::PassRecord& pass);

// A step of the shortest-path search (a round of Bellman-Ford): the permanent nodes
// filled, the one made permanent ringed, each slot relaxed drawn solid where it lowered a
// label and dotted where not, every node's label written beside it.
PictureOverlay StepOverlay(const route::EdgeListGraph& graph, const route::ShortestPathTrace& trace,
                           std::size_t step);

// One part of a step taken by lines: the slots relaxed before it in the step dotted, the
// one it relaxes drawn as the step draws it with «◀» after its weight, its target ringed,
// and the labels as they stand after it.
PictureOverlay SubStepOverlay(const route::EdgeListGraph& graph,
                              const route::ShortestPathTrace& trace, std::size_t step,
                              std::size_t part);

// The text written at an edge: its weight and what the overlay adds.
QString EdgeLabel(const route::GraphEdge& edge, const EdgeMark& mark);

#pragma once

#include "graph_layout.h"
#include "picture_geometry.h"

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <map>
#include <set>

namespace route {
struct EdgeListGraph;
}

// `after` replaces `before` rather than editing it: over half of its edges (three at
// least) join pairs of nodes `before` did not join, as when a whole other list is pasted
// over the one drawn. Its picture is then a fresh one, as an opened file's is: the old
// places were chosen for another graph, and held they most often read badly. Typing,
// deleting and changing weights, a line at a time, never replace.
bool ReplacesGraph(const route::EdgeListGraph& before, const route::EdgeListGraph& after);

// Where the reader last saw each node, and which ones the user put in place by hand: asked
// of every new layout, so that an edit of the list moves nothing the reader knows. Kept for
// one edge list; forgotten when another is opened or a fresh arrangement is asked for.
class NodePlaces
{
public:
    // The nodes as now shown, and the view they were drawn in (`shown`: the layout placed
    // on the screen), which the next pictures are drawn in too.
    void remember(const GraphLayout& layout, const PictureGeometry& shown);
    // The picture is drawn at another size or font: the places stay, the view is fitted
    // again.
    void releaseView() { view_ = {}; }
    // The user moved `number` to `centre`, in the points of the layout shown.
    void placeByUser(std::int32_t number, QPointF centre);
    // A node not drawn yet to be put at `centre`, where an edge to it was dropped: where it
    // would touch another node or stand outside the view, it goes to the nearest free spot.
    void propose(std::int32_t number, QPointF centre);
    void forget();

    bool empty() const { return places_.empty(); }
    bool placedByUser(std::int32_t number) const { return byUser_.count(number) > 0; }
    const PictureView& view() const { return view_; }
    // The part of the layout's plane the view showed.
    const QRectF& seen() const { return bounds_; }

    // The request with the places of those of its nodes already seen.
    LayoutRequest pinned(LayoutRequest request) const;

private:
    std::map<std::int32_t, QPointF> places_;
    std::set<std::int32_t> byUser_;
    std::set<std::int32_t> proposed_; // not drawn yet
    QRectF bounds_;                   // the part of the layout's plane the frame showed
    PictureView view_;
};

#pragma once

#include "graph_layout.h"
#include "picture_geometry.h"

#include <QFont>

// A layout around the nodes the reader has already seen: those stay where they stood,
// Graphviz's springs (neato) place the new ones round them and route every line.

// The graph for neato with the kept nodes pinned: all of them, or only those the user
// placed.
QByteArray KeptDotSource(const LayoutRequest& request, bool userPlacedOnly);

// The request with every node not yet placed pinned where KeptDotSource would start it.
LayoutRequest WithNewNodesPinned(const LayoutRequest& request);

// Reads neato's answer to KeptDotSource: the pinned nodes exactly at their places and
// everything else moved with them, since neato shifts its drawing as it likes. Throws
// std::runtime_error as ReadDotJson does.
GraphLayout ReadKeptLayout(const QByteArray& json, const LayoutRequest& request,
                           bool userPlacedOnly);

// How well a placed picture reads: the rules it breaks and which way the walk goes on it.
struct Reading
{
    qsizetype faults = 0;
    int direction = 0; // WalkDirectionRank

    bool readableTheWalksWay() const { return faults == 0 && direction > 0; }
};
Reading ReadingOf(const PictureGeometry& geometry, const QFont& font);

// The layout shown in the view it was shown in before (`keptBounds`), where that reads at
// least as well as its own bounds, since the same view draws the kept nodes on the same
// pixels; or else fitted to its own bounds. `placed` gets it placed in the frame.
GraphLayout KeptView(const GraphLayout& layout, const QRectF& keptBounds,
                     const std::vector<QString>& labels, const std::vector<qreal>& lineWidths,
                     const QRectF& frame, const QFont& font, PictureGeometry& placed);

// The layout round the kept places drawn in the view the reader knows, where every node
// fits in the frame there: nothing seen moves on the screen. Where one does not fit (a new
// node with no free spot left in the view, a frame grown smaller), the view zooms out
// round the part of the plane it showed (`seen`), every node keeping its place relative to
// the others.
PictureGeometry PlaceKept(const GraphLayout& layout, const PictureView& view, const QRectF& seen,
                          const std::vector<QString>& labels, const std::vector<qreal>& lineWidths,
                          const QRectF& frame, const QFont& font,
                          const std::vector<QString>& notes = {});

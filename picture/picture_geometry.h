#pragma once

#include "graph_layout.h"

#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Where everything of the picture lands in a frame of the window, in pixels: the layout
// scaled to fit, nodes kept at a size that holds their number at the window's font, edges
// cut at the circles with an arrow head sized to their line, labels at the window's font.
struct NodeShape
{
    std::int32_t number;
    QPointF centre;
    qreal radius;
    QString note;    // written beside the node, if any
    QRectF noteRect; // where
};

struct EdgeShape
{
    QPolygonF line; // from the source's circle to the arrow's base
    QPointF tip;    // on the target's circle
    qreal lineWidth;
    qreal headHalfWidth;
    QString label;
    QRectF labelRect;
    QPolygonF leader;      // from the line to a label set off it; empty beside its line
    std::int32_t from = 0; // the nodes it joins
    std::int32_t to = 0;
    QPolygonF head() const;
    qreal lineLength() const; // of the line outside the circles, arrow head left out
};

// How the layout's points map to the frame's pixels: a point p is drawn at
// p * scale + offset. Held while the list is edited, so that no node the reader has seen
// moves on the screen.
struct PictureView
{
    qreal scale = 0; // none held
    QPointF offset;

    bool held() const { return scale > 0; }
    QPointF map(QPointF point) const { return point * scale + offset; }
    QPointF unmap(QPointF pixel) const { return (pixel - offset) / scale; }
};

struct PictureGeometry
{
    QRectF frame;
    qreal scale = 1;
    QPointF offset;               // with scale, where the layout's points are drawn
    std::vector<NodeShape> nodes; // as in the layout
    std::vector<EdgeShape> edges; // as in the layout
    QRectF used;                  // what the drawing covers

    const NodeShape* node(std::int32_t number) const;
    PictureView view() const { return {scale, offset}; }
};

// Sizes at the window's font: the circles' radius and each label's box.
qreal NodeRadiusFor(const QFont& font);
QSizeF LabelSizeFor(const QFont& font, const QString& text);

// `labels` and `lineWidths` per edge of the layout, `notes` per node (or none).
PictureGeometry PlacePicture(const GraphLayout& layout, const std::vector<QString>& labels,
                             const std::vector<qreal>& lineWidths, const QRectF& frame,
                             const QFont& font, const std::vector<QString>& notes = {});

// The same drawn in `view` instead of fitted to the frame.
PictureGeometry PlacePictureInView(const GraphLayout& layout, const PictureView& view,
                                   const std::vector<QString>& labels,
                                   const std::vector<qreal>& lineWidths, const QRectF& frame,
                                   const QFont& font, const std::vector<QString>& notes = {});
// Every circle inside the frame: the graph fits the view it is drawn in.
bool NodesInFrame(const PictureGeometry& geometry);

// The rules that keep a picture readable, each broken one in words (none: readable):
// every edge shows a stretch of line outside its circles, its head wider than its line;
// each label read as its own edge's (see LabelRules); circles a font height apart; the drawing
// fills a good part of the frame and stays inside it.
QStringList ReadabilityFaults(const PictureGeometry& geometry, const QFont& font);

// Node 12 stands to the right of node 1 or below it, within 45 degrees of either: the
// picture reads the way the walk goes. True where either node is missing.
bool ReadsAsTheWalkGoes(const PictureGeometry& geometry);
// 2 where node 12 stands to the right of node 1 (or either is missing), 1 where below it,
// 0 otherwise: what the choice prefers, in that order.
int WalkDirectionRank(const PictureGeometry& geometry);

// Of layouts of one graph, among those breaking fewest rules, one that reads the way the
// walk goes, and of those the one drawn largest. `placed`, when given, gets the chosen one
// placed in the frame.
std::size_t ChooseLayout(const std::vector<GraphLayout>& layouts,
                         const std::vector<QString>& labels, const std::vector<qreal>& lineWidths,
                         const QRectF& frame, const QFont& font, PictureGeometry* placed = nullptr);

#pragma once

#include "graph_layout.h"
#include "picture_geometry.h"
#include "picture_overlay.h"

#include <QFont>
#include <QPalette>
#include <QString>

class QPainter;

// Everything one drawing of the graph shows: the graph laid out, the shortest path, and
// one overlay (the walk, a pass, a step of the search, or none). Paints itself into any
// area, for the window, an exported file or a printed report alike.
struct Picture
{
    route::EdgeListGraph graph;
    ShortestPathMarks marks;
    PictureOverlay overlay;
    GraphLayout layout;
    QString layoutFailure; // why Graphviz did not lay it out; empty when it did
    QList<LayoutFailure> layoutFailures; // the same, as what happened
    QFont font;
    QPalette palette;

    // Each edge's text and line width, which the layout makes room for.
    std::vector<QString> labels() const;
    std::vector<qreal> lineWidths() const;
    std::vector<QString> notes() const; // per node of the layout
    LayoutRequest layoutRequest() const;

    // The part of `area` the graph is drawn in, above the legend.
    QRectF drawingFrame(const QRectF& area) const;
    PictureGeometry geometry(const QRectF& area) const;

    struct LegendLine;
    std::vector<LegendLine> legend() const;
    // Where each legend line's text goes in `area`.
    std::vector<QRectF> legendRects(const QRectF& area) const;

    // What a screen reader says of it: the sizes, what is highlighted, the shortest path.
    QString description() const;

    // Graphviz gave no layout, for these reasons (none: it did).
    void setLayoutFailures(const QList<LayoutFailure>& reasons);
    // Every text it shows said anew in the language chosen now (the legend, the notes, the
    // description), the layout and the marks as they are.
    void retranslate();

    void paint(QPainter& painter, const QRectF& area) const;
    void paint(QPainter& painter, const QRectF& area, const PictureGeometry& geometry) const;
};

struct Picture::LegendLine
{
    enum class Sample { None, Look, ShortestPath, Cycle };
    Sample sample = Sample::None;
    EdgeLook look = EdgeLook::Plain;
    QString text;
};

// The sentence when Graphviz could not lay the graph out.
QString LayoutFailureSentence(const QList<LayoutFailure>& reasons);

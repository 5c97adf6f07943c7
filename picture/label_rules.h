#pragma once

#include "picture_geometry.h"

#include <QFont>
#include <QRectF>
#include <QStringList>

#include <cstddef>
#include <vector>

// When a weight reads as its own edge's: its box a character's width from every other
// label and from the circles of nodes its edge does not join, off its own circles, inside
// the frame, and nearer its own line (or its leader) than any other line by a clear
// margin; a label without a leader no further from its line than a character's width.
struct LabelRules
{
    explicit LabelRules(const QFont& font);

    qreal gap;    // a character's width
    qreal margin; // by which the own line is nearer than any other
    qreal reach;  // the longest leader
};

// How far a box is from what is painted of an edge (its line, its head and its label's
// leader), less half the line's width; 0 where they meet.
qreal BoxToEdge(const QRectF& box, const EdgeShape& edge);
qreal BoxToLine(const QRectF& box, const QPolygonF& line);
qreal BoxToBox(const QRectF& a, const QRectF& b);
// The point of `box` nearest `point`.
QPointF NearestInBox(const QRectF& box, QPointF point);

// What the rules find wrong with edge `index`'s label at `box` (with its leader as the
// edge holds it). Only labels marked in `placed` are looked at, all where it is empty;
// counting stops at `enough`. `words`, when given, gets each fault in words.
int LabelFaults(const PictureGeometry& geometry, std::size_t index, const QRectF& box,
                const LabelRules& rules, const std::vector<bool>& placed, int enough,
                QStringList* words = nullptr);

#pragma once

#include "picture_geometry.h"

#include <QColor>

#include <cstddef>
#include <cstdint>
#include <vector>

class QPainter;

// What the window points out on the picture over whatever highlight it shows, so that it
// combines with any of them: a band round each emphasised edge (and a frame round its
// weight), a halo round each emphasised node, and round the item the keyboard is on a
// focus ring of dashes.
struct PictureEmphasis
{
    std::vector<std::size_t> edges;  // indices into the picture's edges
    std::vector<std::int32_t> nodes; // node numbers
    std::vector<std::size_t> focusedEdges;
    std::vector<std::int32_t> focusedNodes;

    bool empty() const
    {
        return edges.empty() && nodes.empty() && focusedEdges.empty() && focusedNodes.empty();
    }
};

void PaintEmphasis(QPainter& painter, const PictureGeometry& geometry,
                   const PictureEmphasis& emphasis, const QColor& colour);

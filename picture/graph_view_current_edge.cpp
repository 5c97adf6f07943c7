#include "edge_drawing.h"
#include "graph_view.h"

void GraphView::setCurrentEdgeLine(std::optional<std::size_t> line)
{
    // The edge clicked or drawn last is where the arrow keys, F2 and Delete go on from: one
    // item for the pointer's and the keyboard's current edge, never two.
    // A line just written may have no edge in the picture yet: the next drawing keeps the
    // item if the line gives one.
    if (line)
        keyboardItem_ = PictureItem::ofLine(*line);
    else
        keyboardItem_.reset();
    currentMayHaveChanged();
    update();
}

QAction* GraphView::drawEdgeAction() const
{
    return drawing_->drawEdgeAction();
}

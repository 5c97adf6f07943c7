#pragma once

#include "picture.h"
#include "picture_item.h"

#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <cstdint>
#include <optional>

class PictureTools;
class QWidget;

// What the picture's parts (the gestures and their layer, what screen readers find in it)
// need of the widget that shows the picture: what it draws, where and how magnified, and
// the few changes they ask of it. The view implements it and owns the parts; a part knows
// the view only through this, so the view's header is never theirs to include.
class PictureHost
{
public:
    // The widget the picture is drawn in: its events, focus and place on the screen.
    virtual QWidget* pictureWidget() = 0;

    // What is drawn now, and where in the widget's plane before it is magnified by zoom().
    virtual const Picture& picture() const = 0;
    virtual const route::EdgeListGraph& graph() const = 0;
    virtual PictureGeometry pictureGeometry() const = 0;
    virtual qreal zoom() const = 0;
    // A node's circle in the widget, magnified; empty for a node not drawn.
    virtual QRectF nodeRect(std::int32_t number) const = 0;
    // The buttons in the corner, over the picture.
    virtual PictureTools* tools() const = 0;

    // The item the arrow keys went to, and the edge F2 and Delete act on (by its line).
    virtual std::optional<PictureItem> keyboardItem() const = 0;
    virtual std::optional<std::size_t> currentEdgeLine() const = 0;
    virtual void setCurrentEdgeLine(std::optional<std::size_t> line) = 0;
    // A node about to be drawn, wanted where an edge to it was dropped.
    virtual void placeNewNode(std::int32_t number, QPointF at) = 0;

protected:
    ~PictureHost() = default;
};

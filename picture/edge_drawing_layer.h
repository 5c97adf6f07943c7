#pragma once

#include <QWidget>

class EdgeDrawing;
class PictureHost;

// Drawn over the picture, never taking the pointer: the rubber band of a drag with the
// node it would end on, the current edge, and the strip at the bottom saying what the
// next gesture does. Inside the picture's own place, which the window's fixed layout
// leaves no room beside.
class EdgeDrawingLayer : public QWidget
{
public:
    EdgeDrawingLayer(PictureHost* view, const EdgeDrawing& drawing);

    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintDrag(QPainter& painter) const;
    void paintHint(QPainter& painter) const;

    PictureHost* view_;
    const EdgeDrawing& drawing_;
    // What was painted last: a pointer moving over the picture with nothing new to say
    // repaints nothing, the picture under the layer included.
    QString paintedHint_;
    bool paintedDrag_ = false;
};

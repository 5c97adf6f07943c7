#include "edge_drawing_layer.h"

#include "edge_drawing.h"
#include "picture_host.h"
#include "picture_tools.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

EdgeDrawingLayer::EdgeDrawingLayer(PictureHost* view, const EdgeDrawing& drawing)
    : QWidget(view->pictureWidget()), view_(view), drawing_(drawing)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parentWidget()->rect());
    parentWidget()->installEventFilter(this);
}

void EdgeDrawingLayer::refresh()
{
    const bool dragging = drawing_.dragSource().has_value();
    const QString hint = drawing_.hintShown() ? drawing_.hint() : QString();
    if (!dragging && !paintedDrag_ && hint == paintedHint_)
        return;
    paintedHint_ = hint;
    paintedDrag_ = dragging;
    update();
}

bool EdgeDrawingLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void EdgeDrawingLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.scale(view_->zoom(), view_->zoom());
    paintDrag(painter);
    painter.restore();
    paintHint(painter);
}

void EdgeDrawingLayer::paintDrag(QPainter& painter) const
{
    const auto source = drawing_.dragSource();
    if (!source)
        return;
    const PictureGeometry geometry = view_->pictureGeometry();
    const NodeShape* from = geometry.node(*source);
    if (!from)
        return;
    const QColor highlight = palette().color(QPalette::Highlight);
    painter.setPen(QPen(highlight, 2, Qt::DashLine, Qt::RoundCap));
    painter.drawLine(from->centre, drawing_.dragPoint());
    if (const auto target = drawing_.dragTarget()) {
        if (const NodeShape* to = geometry.node(*target)) {
            painter.setPen(QPen(highlight, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(to->centre, to->radius + 3, to->radius + 3);
        }
    }
}

void EdgeDrawingLayer::paintHint(QPainter& painter) const
{
    if (paintedHint_.isEmpty())
        return;
    const QFontMetrics metrics(font());
    // During a gesture over the picture's bottom edge, where the legend is; otherwise at its
    // top, left of the buttons, so that the legend stays readable. A long hint takes two
    // lines rather than losing its end.
    const PictureTools* tools = view_->tools();
    const int right = tools && tools->isVisible() ? tools->x() - 2 : width() - 2;
    const bool atBottom = drawing_.gestureUnderWay();
    const int stripWidth = atBottom ? width() - 4 : std::max(right - 2, width() / 3);
    const QRect text = metrics.boundingRect(QRect(0, 0, stripWidth - 12, height()),
                                            Qt::TextWordWrap, paintedHint_);
    const QRect strip(2, atBottom ? height() - text.height() - 8 : 2, stripWidth,
                      text.height() + 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawRect(strip);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(strip.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::TextWordWrap,
                     paintedHint_);
}

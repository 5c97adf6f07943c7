// The picture as a second, larger view: following another view's content and layouts, and
// magnified as it grows.
#include "graph_view.h"

#include "picture_tools.h"

#include <QResizeEvent>
#include <QTransform>

#include <algorithm>
#include <cmath>

void GraphView::follow(GraphView* source)
{
    source_ = source;
    connect(source, &GraphView::contentChanged, this, &GraphView::copySource);
    connect(source, &GraphView::pictureShown, this, [this] {
        if (!upToDate_)
            takeSourceLayout(next_.layoutRequest());
    });
    // The caret's line in the edit box points out its edge in every picture of the list.
    connect(source, &GraphView::linkedLineChanged, this, &GraphView::setLinkedLine);
    setLinkedLine(source->linkedLine());
    copySource();
}

void GraphView::copySource()
{
    // The same texts take the same room: the layouts made for `source` fit these labels.
    if (font() != source_->font())
        setFont(source_->font());
    next_.graph = source_->next_.graph;
    next_.marks = source_->next_.marks;
    walk_ = source_->walk_;
    pass_ = source_->pass_;
    other_ = source_->other_;
    passOverOther_ = source_->passOverOther_;
    bringUpToDate();
}

bool GraphView::takeSourceLayout(const LayoutRequest& request)
{
    // A layout that failed is not kept in the list: it is the drawing shown, if anything.
    if (source_->upToDate_ && source_->shown_.layoutRequest() == request) {
        show(source_->shown_.layout, source_->shown_.layoutFailures);
        return true;
    }
    for (const auto& [made, layout] : source_->layouts_) {
        if (made == request) {
            show(layout, {});
            return true;
        }
    }
    return false;
}

void GraphView::magnifyBeyond(const QSize& natural)
{
    natural_ = natural;
    QResizeEvent resized(size(), size());
    resizeEvent(&resized);
}

QRectF GraphView::area() const
{
    return QRectF(0, 0, width() / zoom_, height() / zoom_);
}

QRectF GraphView::toolsArea() const
{
    if (!tools_->isVisibleTo(this))
        return {};
    return QTransform::fromScale(1 / zoom_, 1 / zoom_).mapRect(QRectF(tools_->geometry()));
}

bool GraphView::clearOfTools(const PictureGeometry& geometry) const
{
    return !DrawnWithin(geometry, toolsArea());
}

void GraphView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    geometry_.reset();
    if (!natural_.isEmpty()) {
        // With the square root of the growth the graph gains room as well as size: a window
        // twice as wide and as high draws the text 1.4 times as large, the graph as large as
        // fits.
        const qreal growth =
            std::min(qreal(width()) / natural_.width(), qreal(height()) / natural_.height());
        zoom_ = std::max<qreal>(1, std::sqrt(growth));
    }
    // Another size is another view: the nodes keep their places, fitted to it, and the
    // edits after are drawn in that view.
    places_.releaseView();
    if (!places_.empty() && shown_.layoutFailure.isEmpty() && !shown_.layout.nodes.empty())
        places_.remember(shown_.layout, pictureGeometry());
}

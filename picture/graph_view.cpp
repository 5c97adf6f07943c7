#include "graph_view.h"
#include "picture_hit.h"

#include "edge_drawing.h"
#include "graph_view_accessible.h"
#include "kept_layout.h"
#include "layout_process.h"
#include "picture_export.h"
#include "picture_tools.h"
#include "platform/application.h"
#include "platform/file_dialog.h"
#include "platform/text_file.h"
#include "sheet_layout.h"

#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// The least pixels per logical pixel of the picture copied to the clipboard.
constexpr qreal CopiedPixelRatio = 2;

} // namespace

GraphView::GraphView(QWidget* parent)
    : QWidget(parent), layoutProcess_(new LayoutProcess(this)), sheetLayout_(new SheetLayout(this)),
      menu_(new QMenu(this)), tools_(new PictureTools(this)),
      saveDialog_(new platform::SaveDialog(this))
{
    // Before anything asks for the picture's accessible interface, which is made once.
    GraphViewAccessible::installFactory();
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Takes the focus (last in the window's tab order) so that its context menu can be
    // reached from the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    // Pointing at an edge shows its line in the list.
    setMouseTracking(true);

    createCommands();
    retranslateCommands();
    connect(layoutProcess_, &LayoutProcess::finished, this, &GraphView::takeLayout);
    connect(sheetLayout_, &SheetLayout::finished, this, &GraphView::takeSheetLayout);

    next_.font = font();
    next_.palette = palette();
    showGraph(route::ReadGraph({}), route::FindShortestPath({}));
}

GraphView::~GraphView() = default;

void GraphView::showGraph(const route::EdgeListGraph& graph, const route::ShortestPath& shortest)
{
    if (ReplacesGraph(next_.graph, graph))
        forgetPlaces();
    next_.graph = graph;
    next_.marks = MarkShortestPath(graph, shortest);
    walk_.reset();
    pass_.reset();
    other_.reset();
    bringUpToDate();
}

void GraphView::showWalk(const PictureOverlay& walk)
{
    walk_ = walk;
    bringUpToDate();
}

void GraphView::clearWalk()
{
    if (!walk_)
        return;
    walk_.reset();
    bringUpToDate();
}

void GraphView::showPass(const route::PassRecord& pass)
{
    pass_ = PassOverlay(next_.graph, pass);
    passOverOther_ = true;
    bringUpToDate();
}

void GraphView::clearPass()
{
    if (!pass_)
        return;
    pass_.reset();
    bringUpToDate();
}

void GraphView::showOverlay(const PictureOverlay& overlay)
{
    other_ = overlay;
    passOverOther_ = false;
    bringUpToDate();
}

void GraphView::clearOverlay()
{
    if (!other_)
        return;
    other_.reset();
    bringUpToDate();
}

const PictureOverlay* GraphView::currentOverlay() const
{
    // The pass table and the step window may both be open: the row chosen last is drawn.
    if (pass_ && (passOverOther_ || !other_))
        return &*pass_;
    if (other_)
        return &*other_;
    if (walk_)
        return &*walk_;
    return nullptr;
}

void GraphView::arrangeAfresh()
{
    // Asked for: the picture's own choice, even for a variant drawn as its sheet.
    variant_.reset();
    forgetPlaces();
    bringUpToDate();
}

void GraphView::bringUpToDate(bool reuseShown)
{
    emit contentChanged();
    const PictureOverlay* overlay = currentOverlay();
    next_.overlay = overlay ? *overlay : PictureOverlay{};
    // A keystroke that changes no edge (a comment past the 8th character) keeps the
    // drawing as it is, lines and all.
    const bool forgotten = std::exchange(forgotten_, false);
    // A variant is drawn as its sheet is, never in an arrangement chosen here meanwhile.
    if (takesSheet())
        return;
    if (reuseShown && !forgotten && shown_.layoutFailure.isEmpty() &&
        next_.layoutRequest() == shown_.layoutRequest() && !shown_.layout.nodes.empty()) {
        const GraphLayout same = shown_.layout; // show() replaces shown_ first
        show(same, {});
        return;
    }
    const LayoutRequest request = nextRequest();
    if (next_.graph.edges.empty()) {
        // The start and the goal alone, the picture before anything is typed: no process
        // is started for it. A list emptied leaves them where they stood.
        GraphLayout alone = PlaceWithoutGraphviz(request);
        for (const KeptPlace& place : request.kept)
            MoveNode(alone, request, place.number, place.centre);
        show(alone, {});
        return;
    }
    for (const auto& [made, layout] : layouts_) {
        if (made == request) {
            show(layout, {});
            return;
        }
    }
    upToDate_ = false;
    // Until the view followed has its layout: it is on its way there.
    // Its own places are not asked for: it shows the followed view's.
    if (source_) {
        takeSourceLayout(next_.layoutRequest());
        return;
    }
    layoutProcess_->start(nextTask(request));
}

LayoutTask GraphView::nextTask(const LayoutRequest& request) const
{
    LayoutTask task{request, next_.labels(), next_.lineWidths(), next_.drawingFrame(area()),
                    next_.font};
    if (!request.kept.empty())
        task.view = places_.view();
    for (const std::int32_t node : next_.graph.nodes)
        task.notes.push_back(next_.overlay.node(node).note);
    task.tools = toolsArea();
    QRectF lower = area();
    lower.setTop(task.tools.bottom());
    task.lowerFrame = next_.drawingFrame(lower);
    return task;
}

void GraphView::takeLayout(const LayoutOutcome& outcome)
{
    // An answer the edit has overtaken never replaces a newer drawing.
    if (!(outcome.request == nextRequest()))
        return;
    if (!outcome.laidOut()) {
        // Not kept: the next edit tries Graphviz again.
        show(PlaceWithoutGraphviz(outcome.request), outcome.failures);
        return;
    }
    const GraphLayout& chosen = outcome.layouts[outcome.chosen];
    layouts_.emplace_back(outcome.request, chosen);
    if (layouts_.size() > KeptLayouts)
        layouts_.pop_front();
    show(chosen, {}, &outcome);
}

void GraphView::show(const GraphLayout& layout, const QList<LayoutFailure>& failures,
                     const LayoutOutcome* outcome)
{
    shown_ = next_;
    shown_.layout = layout;
    shown_.setLayoutFailures(failures);
    upToDate_ = true;
    geometry_.reset();
    // Placed for the drawing as it was asked for: still good if no highlight came since,
    // and the picture has the same size and its buttons the same place.
    if (outcome && outcome->placedFor == shown_.drawingFrame(area()) &&
        outcome->toolsAvoided == toolsArea() && placedAsShown(outcome->placed) &&
        (outcome->inKeptView || !keepsView()))
        geometry_ = outcome->placed;
    // Graphviz's own circle, drawn when it failed, is not a place to keep. The places are
    // remembered as drawn, in the view the next edits are drawn in too.
    if (failures.isEmpty())
        places_.remember(layout, pictureGeometry());
    setAccessibleDescription(shown_.description());
    followNewDrawing();
    // Its nodes and edges, which screen readers walk, may all have changed.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&changed);
    }
    QWidget::update();
    emit pictureShown();
}

bool GraphView::keepsView() const
{
    return places_.view().held() && shown_.layoutFailure.isEmpty() && !shown_.layout.nodes.empty();
}

bool GraphView::placedAsShown(const PictureGeometry& placed) const
{
    const std::vector<qreal> widths = shown_.lineWidths();
    const std::vector<QString> notes = shown_.notes();
    return placed.edges.size() == widths.size() &&
           std::equal(widths.begin(), widths.end(), placed.edges.begin(),
                      [](qreal width, const EdgeShape& edge) { return width == edge.lineWidth; }) &&
           placed.nodes.size() == notes.size() &&
           std::equal(notes.begin(), notes.end(), placed.nodes.begin(),
                      [](const QString& note, const NodeShape& node) { return note == node.note; });
}

PictureGeometry GraphView::pictureGeometry() const
{
    if (geometry_)
        return *geometry_;
    if (keepsView()) {
        geometry_ = PlaceKept(shown_.layout, places_.view(), places_.seen(), shown_.labels(),
                              shown_.lineWidths(), shown_.drawingFrame(area()), shown_.font,
                              shown_.notes());
        return *geometry_;
    }
    geometry_ = shown_.geometry(area());
    if (!clearOfTools(*geometry_)) {
        // The buttons would stand over the graph: below them, if it reads as well there.
        QRectF lower = area();
        lower.setTop(toolsArea().bottom());
        const PictureGeometry below = shown_.geometry(lower);
        if (ReadabilityFaults(below, shown_.font).size() <=
            ReadabilityFaults(*geometry_, shown_.font).size())
            geometry_ = below;
    }
    return *geometry_;
}

void GraphView::retranslate()
{
    retranslateCommands();
    drawing_->retranslate();

    // The highlights kept for later, the one to be drawn and the one drawn now are said
    // again; the layout is not made again, so nothing moves. Only where the legend takes
    // another height is the drawing fitted to the room left, in the view held if any.
    for (std::optional<PictureOverlay>* overlay : {&walk_, &pass_, &other_}) {
        if (*overlay)
            (*overlay)->retranslate();
    }
    next_.retranslate();
    const QRectF frame = shown_.drawingFrame(area());
    const std::vector<QString> notes = shown_.notes();
    shown_.retranslate();
    if (shown_.drawingFrame(area()) != frame || shown_.notes() != notes)
        geometry_.reset();
    setAccessibleDescription(shown_.description());
    // What the nodes and edges say is asked of the picture whenever read: a screen reader
    // that keeps it is told it changed.
    if (QAccessible::isActive()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        const int items = static_cast<int>(shown_.graph.nodes.size() + shown_.graph.edges.size());
        for (int i = 0; i < items; ++i) {
            for (const QAccessible::Event kind :
                 {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
                QAccessibleEvent changed(this, kind);
                changed.setChild(i);
                QAccessible::updateAccessibility(&changed);
            }
        }
    }
    QWidget::update();
}

void GraphView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        next_.font = font();
        next_.palette = palette();
        shown_.font = font();
        shown_.palette = palette();
        geometry_.reset();
        places_.releaseView();
        // Circles and labels change size with the font: the drawing shown no longer fits.
        bringUpToDate(false);
    }
}

void GraphView::mouseDoubleClickEvent(QMouseEvent*)
{
    emit passTableRequested();
}

void GraphView::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const PictureGeometry geometry = pictureGeometry();
    const std::int32_t node = NodeAt(geometry, event->position() / zoom_).value_or(0);
    // A view that follows another shows its places; it does not keep its own.
    if (source_) {
        if (node)
            emit nodeClicked(node);
        return;
    }
    drag_.press(node, event->position() / zoom_, node ? geometry.node(node)->centre : QPointF());
}

bool GraphView::dragNode(const QMouseEvent& event)
{
    if (!(event.buttons() & Qt::LeftButton) || !drag_.move(event.position() / zoom_))
        return false;
    setCursor(Qt::ClosedHandCursor);
    // Kept inside the frame, in the view it was taken in: nothing else moves while it does.
    const PictureGeometry geometry = pictureGeometry();
    const NodeShape* node = geometry.node(drag_.node());
    if (!node)
        return true;
    const QRectF room =
        geometry.frame.adjusted(node->radius, node->radius, -node->radius, -node->radius);
    const QPointF centre = drag_.centreFor(event.position() / zoom_);
    const QPointF kept(std::clamp(centre.x(), room.left(), std::max(room.left(), room.right())),
                       std::clamp(centre.y(), room.top(), std::max(room.top(), room.bottom())));
    MoveNode(shown_.layout, shown_.layoutRequest(), drag_.node(),
             LayoutPointAt(shown_.layout, geometry, kept));
    geometry_.reset();
    QWidget::update();
    return true;
}

void GraphView::placeNewNode(std::int32_t number, QPointF at)
{
    if (source_ || shown_.layout.nodes.empty())
        return;
    places_.propose(number, LayoutPointAt(shown_.layout, pictureGeometry(), at));
}

void GraphView::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const bool dragged = drag_.dragging();
    const std::int32_t number = drag_.release();
    if (number == 0)
        return;
    if (!dragged) {
        emit nodeClicked(number);
        return;
    }
    unsetCursor();
    for (const NodePlace& node : shown_.layout.nodes) {
        if (node.number == number)
            places_.placeByUser(number, node.centre);
    }
    // Graphviz routes the lines round the circles where they now stand.
    bringUpToDate(false);
}

void GraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.scale(zoom_, zoom_);
    const PictureGeometry geometry = pictureGeometry();
    shown_.paint(painter, area(), geometry);
    PaintEmphasis(painter, geometry, emphasis(), palette().color(QPalette::Highlight));
    painter.resetTransform();
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (hasFocus()) {
        // A thin frame of our own: the style's focus marks fill the whole picture.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

void GraphView::contextMenuEvent(QContextMenuEvent* event)
{
    popUpMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                          : mapToGlobal(rect().center()));
}

void GraphView::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 opens the menu as the Menu key does, as in other programs.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        popUpMenu(mapToGlobal(rect().center()));
        return;
    }
    if (moveKeyboardItem(*event))
        return;
    QWidget::keyPressEvent(event);
}

void GraphView::popUpMenu(const QPoint& where)
{
    menu_->popup(where);
}

QRectF GraphView::nodeRect(std::int32_t number) const
{
    const PictureGeometry geometry = pictureGeometry();
    const NodeShape* node = geometry.node(number);
    if (!node)
        return {};
    return QRectF((node->centre - QPointF(node->radius, node->radius)) * zoom_,
                  QSizeF(2 * node->radius, 2 * node->radius) * zoom_);
}

QList<QRectF> GraphView::textRects() const
{
    const QFontMetricsF metrics(font());
    const PictureGeometry geometry = pictureGeometry();
    const QTransform magnified = QTransform::fromScale(zoom_, zoom_);
    QList<QRectF> rects;
    for (const EdgeShape& edge : geometry.edges)
        rects.append(edge.labelRect);
    for (const NodeShape& node : geometry.nodes) {
        QRectF box = metrics.boundingRect(QString::number(node.number));
        box.moveCenter(node.centre);
        rects.append(box);
    }
    for (const QRectF& rect : shown_.legendRects(area()))
        rects.append(rect);
    for (QRectF& rect : rects)
        rect = magnified.mapRect(rect);
    return rects;
}

QImage GraphView::image(const QSize& size, qreal pixelRatio) const
{
    QImage picture(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    QPainter painter(&picture);
    if (size == area().size().toSize())
        shown_.paint(painter, area(), pictureGeometry());
    else
        shown_.paint(painter, QRectF(QPointF(0, 0), size));
    return picture;
}

QByteArray GraphView::svg() const
{
    return PictureSvg(shown_, area().size().toSize());
}

void GraphView::savePicture()
{
    if (!saveDialog_->execute())
        return;
    QString path = saveDialog_->fileName();
    const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    // Without a known extension the picture is an SVG, and its name says so.
    if (!png && !path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        path += QStringLiteral(".svg");
    QByteArray bytes;
    if (png) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image(area().size().toSize(), 2 * zoom_).save(&buffer, "PNG");
    } else {
        bytes = svg();
    }
    platform::saveFile(path, bytes);
}

void GraphView::proposePictureName(const QString& edgeListFile)
{
    // In the format saved last: whoever saved a PNG most likely wants one again.
    const bool png = saveDialog_->fileName().endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    saveDialog_->setFileName(
        platform::withExtension(edgeListFile, png ? QStringLiteral("png") : QStringLiteral("svg")));
}

void GraphView::copyPicture() const
{
    // Pasted into a document the picture is printed or zoomed: twice the screen's pixels
    // at least, and the SVG too for the programs that take it, sharp at any size.
    auto* data = new QMimeData;
    data->setImageData(image(area().size().toSize(),
                             zoom_ * std::max<qreal>(CopiedPixelRatio, devicePixelRatioF())));
    data->setData(QStringLiteral("image/svg+xml"), svg());
    QGuiApplication::clipboard()->setMimeData(data);
}

/*
 * Draws an edge list's graph with its shortest path, the walk or one pass of it, and a legend,
 * both on the widget and into a PNG, an SVG or the clipboard. showGraph() computes the layout and
 * drops any walk and pass; showWalk() and showPass() then lay highlights over that graph, so they
 * must follow it. These setters finish with describe(), for screen readers, and a repaint. paint()
 * derives a Frame, which maps layout points to the target area, and draws from the stored state.
 * Edges share an index between graph and layout, while walk and pass data are looked up by slot.
 */
#include "graph_view.h"

#include "platform/application.h"
#include "platform/file_dialog.h"
#include "platform/text_file.h"

#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal Margin = 6;
// A small graph is drawn larger than laid out, up to this much; its text stays the same.
constexpr qreal MaxScale = 1.6;
const QColor WalkColour(0xd9, 0x48, 0x0f);     // orange: the route the walk took
const QColor StoodOnFill(0xff, 0xe8, 0xcc);    // the nodes it stood on
const QColor ShortestColour(0x1c, 0x64, 0xc8); // blue, dashed: the shortest path
const QColor OutsideColour(0x86, 0x8e, 0x96);  // grey: a node outside 1 to 12

const QString LayoutFailure =
    QStringLiteral("Ветви не нарисованы: Graphviz не смог расположить граф");

// Drawn over walkPen(), so its width has to stay well below that pen's 5 for the orange to show on
// both sides.
QPen shortestPen(qreal width = 2.5)
{
    QPen pen(ShortestColour, width, Qt::DashLine);
    // Qt's default square cap lengthens a dash by half the pen's width at both ends, which would
    // eat into the gaps.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QPen walkPen()
{
    // Wide enough for the shortest path's dashes to show inside it where the two share
    // an edge.
    return QPen(WalkColour, 5, Qt::SolidLine, Qt::RoundCap);
}

// Fills a triangle whose base is 0.9 of its length: with base (0,0) and tip (10,0), `across` is
// (0,4.5), so the head is 10 long and 9 wide. Base and tip coincide when the layout gave the edge
// no end arrow, and then nothing is drawn. The caller's pen and brush are restored.
void paintArrow(QPainter& painter, QPointF base, QPointF tip, const QColor& colour)
{
    const QPointF along = tip - base;
    const qreal length = std::hypot(along.x(), along.y());
    if (length < 0.01)
        return;
    const QPointF across = QPointF(-along.y(), along.x()) * 0.45; // half the head's width
    const QPointF head[] = {tip, base + across, base - across};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(head, 3);
    painter.restore();
}

} // namespace

// Where the layout's points land in an area: scaled to fit, centred.
struct GraphView::Frame
{
    qreal scale = 1;
    QPointF offset;
    qreal nodeRadius = 10;

    // Scales first and then shifts, so the offset is in the target's pixels. paintEdges() builds a
    // QTransform that has to match this.
    QPointF map(QPointF p) const { return p * scale + offset; }
};

// One row of the legend. A sample with Qt::NoPen leaves the line out but keeps the text's indent.
struct GraphView::Legend
{
    QPen sample;
    QString text;
};

GraphView::GraphView(QWidget* parent)
    : QWidget(parent), menu_(new QMenu(this)), saveDialog_(new platform::SaveDialog(this))
{
    setAccessibleName(QStringLiteral("Граф"));
    // Qt no longer clears the background before a paint event, so paint() must fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Takes the focus (last in the window's tab order) so that its context menu can be
    // reached from the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    saveDialog_->setFilter(QStringLiteral("Рисунок SVG или PNG *.svg *.png|*.svg;*.png"));

    // Takes the handler by value, since the returned slot outlives this constructor.
    const auto command = [](auto handler) {
        return [handler] { platform::Application::instance().runCommand(handler); };
    };
    connect(menu_->addAction(QStringLiteral("Ход обхода…")), &QAction::triggered, this,
            &GraphView::passTableRequested);
    menu_->addSeparator();
    connect(menu_->addAction(QStringLiteral("Сохранить рисунок…")), &QAction::triggered, this,
            command([this] { savePicture(); }));
    connect(menu_->addAction(QStringLiteral("Копировать рисунок")), &QAction::triggered, this,
            command([this] { copyPicture(); }));

    // Ends the constructor with an empty edge list, so that layout, description and legend hold
    // something before the first real graph arrives.
    showGraph(route::ReadGraph({}), route::FindShortestPath({}));
}

GraphView::~GraphView() = default;

// Everything derived from the graph is rebuilt here, and describe() comes last because it reads
// the failure flag and the shortest path's text. The walk and pass go because their slots refer to
// the previous list.
void GraphView::showGraph(const route::EdgeListGraph& graph, const route::ShortestPath& shortest)
{
    graph_ = graph;
    try {
        // After a failure layout_.edges is empty while graph_.edges is not, so drawing loops must
        // run over the layout's edges.
        layout_ = LayOutGraph(graph_);
        layoutFailed_ = false;
    } catch (const std::runtime_error&) {
        // Still the nodes and the sentences, and a word on why the edges are missing.
        layout_ = PlaceNodesInARow(graph_);
        layoutFailed_ = true;
    }
    // Slots are compared, not used as indices: a slot is the edge's number in the list, the flag's
    // index its position in graph_.edges. Edges off the path stay false, and an empty path marks
    // none.
    onShortestPath_.assign(graph_.edges.size(), false);
    for (const std::size_t slot : shortest.stepSlots) {
        for (std::size_t i = 0; i < graph_.edges.size(); ++i)
            onShortestPath_[i] = onShortestPath_[i] || graph_.edges[i].slot == slot;
    }
    shortestText_ = QString::fromStdString(route::DescribeShortestPath(shortest));
    walk_.reset();
    pass_.reset();
    describe();
    update();
}

// The use must belong to the graph shown, as edgePen() and edgeLabel() index timesTaken by that
// graph's slots without a check. A pass already shown stays in front of the new walk.
void GraphView::showWalk(const route::WalkUse& use, const QString& pathText, qint32 cost)
{
    walk_ = Walk{use, pathText, cost};
    describe();
    update();
}

void GraphView::clearWalk()
{
    if (!walk_)
        return;
    walk_.reset();
    describe();
    update();
}

// Leaves walk_ alone, so that clearPass() brings the walk's highlights back without it being
// handed over again.
void GraphView::showPass(const route::PassRecord& pass)
{
    pass_ = pass;
    describe();
    update();
}

void GraphView::clearPass()
{
    if (!pass_)
        return;
    pass_.reset();
    describe();
    update();
}

void GraphView::mouseDoubleClickEvent(QMouseEvent*)
{
    emit passTableRequested();
}

// How an edge is drawn: along a shown pass, along the walk, or plain.
QPen GraphView::edgePen(std::size_t edge, bool* highlighted) const
{
    // A shown pass hides the walk altogether. Its first examined entry with this slot decides:
    // taken gives the walk's pen, merely looked at a thin dotted one, and both count as
    // highlighted. A slot the pass did not examine is plain even if the walk used it.
    const std::size_t slot = graph_.edges[edge].slot;
    *highlighted = false;
    if (pass_) {
        for (const route::ExaminedSlot& examined : pass_->examined) {
            if (examined.slot != slot)
                continue;
            *highlighted = true;
            if (examined.taken)
                return walkPen();
            QPen looked(WalkColour, 1.5, Qt::DotLine);
            return looked;
        }
        return QPen(palette().color(QPalette::Text), 1);
    }
    if (walk_ && walk_->use.timesTaken[slot] > 0) {
        *highlighted = true;
        return walkPen();
    }
    return QPen(palette().color(QPalette::Text), 1);
}

// What a screen reader says of the picture: the sizes, the walk, the shortest path.
void GraphView::describe()
{
    // Nodes outside the graph are named one by one instead of being counted, so nodes 1, 12 and 15
    // give a count of 2 and a mention of 15.
    int inside = 0;
    QStringList outside;
    for (const std::int32_t node : graph_.nodes) {
        if (route::IsNode(node))
            ++inside;
        else
            outside << QString::number(node);
    }
    QString text = QStringLiteral("Узлов: %1, ветвей: %2").arg(inside).arg(graph_.edges.size());
    if (!outside.isEmpty())
        text += QStringLiteral(", узлы вне графа: ") + outside.join(QStringLiteral(", "));
    text += QStringLiteral(". ");
    if (layoutFailed_)
        text += LayoutFailure + QStringLiteral(". ");
    // Unlike the legend, the description gives both the pass and the walk when both are set.
    if (pass_)
        text += passText() + QStringLiteral(". ");
    if (walk_)
        text += QStringLiteral("Пройденный путь: %1, стоимость %2. ")
                    .arg(walk_->pathText.trimmed())
                    .arg(walk_->cost);
    setAccessibleDescription(text + shortestText_);
}

// Needs pass_ to be set; callers test it first.
QString GraphView::passText() const
{
    return QStringLiteral("Проход %1: из узла %2 в узел %3, Best %4")
        .arg(pass_->number)
        .arg(pass_->startNode)
        .arg(pass_->endNode)
        .arg(pass_->best);
}

// The number of rows and their wrapping decide how much height is left for the graph, so showing a
// pass or a walk can rescale the picture. A failure notice goes on top, and a pass takes the
// walk's row.
QList<GraphView::Legend> GraphView::legend() const
{
    QList<Legend> lines = {{shortestPen(), shortestText_}};
    if (layoutFailed_)
        lines.prepend({QPen(Qt::NoPen), LayoutFailure});
    if (pass_)
        lines.append({walkPen(), passText()});
    else if (walk_)
        lines.append({walkPen(), QStringLiteral("Обход: %1, стоимость %2")
                                     .arg(walk_->pathText.trimmed())
                                     .arg(walk_->cost)});
    return lines;
}

// Measures with the wrap width, flags and font that paintLegend() draws with; if they differed,
// rows would overlap or run past the bottom. The 1000 is just a nominal height for the wrapped
// text.
qreal GraphView::legendHeight(qreal width) const
{
    const QFontMetricsF metrics(font());
    const qreal sample = metrics.height() * 2;
    qreal height = 0;
    for (const Legend& line : legend()) {
        height +=
            metrics.boundingRect(QRectF(0, 0, width - sample, 1000), Qt::TextWordWrap, line.text)
                .height();
    }
    return height;
}

// Puts the legend at the bottom and gives the graph the rest. For a 400 by 300 area and a legend
// 20 high, the inner rectangle spans y 6 to 294, the legend starts at 274 and the graph's part
// ends at 271.
QRectF GraphView::drawingArea(const QRectF& area, qreal* legendTop) const
{
    const QRectF inner = area.adjusted(Margin, Margin, -Margin, -Margin);
    *legendTop = inner.bottom() - legendHeight(inner.width());
    return QRectF(inner.topLeft(), QPointF(inner.right(), *legendTop - Margin / 2));
}

GraphView::Frame GraphView::frameFor(const QRectF& area) const
{
    Frame frame;
    const QFontMetricsF metrics(font());
    // Room around the layout for labels drawn at the window's font, never scaled down.
    const qreal pad = metrics.height() * 0.5;
    const QRectF room = area.adjusted(pad, pad, -pad, -pad);
    const QRectF bounds = layout_.bounds;
    if (bounds.width() > 0 && bounds.height() > 0)
        frame.scale =
            std::min({MaxScale, room.width() / bounds.width(), room.height() / bounds.height()});
    // Chosen so that map() sends the centre of the bounds to the centre of the room.
    const QPointF centre = room.center() - bounds.center() * frame.scale;
    frame.offset = centre;

    // Nodes keep room for their number at the window's font while they stay apart.
    qreal closest = 1e9;
    // Finds the smallest distance between two centres. With fewer than two nodes it stays huge and
    // sets no limit.
    for (std::size_t i = 0; i < layout_.nodes.size(); ++i) {
        for (std::size_t j = i + 1; j < layout_.nodes.size(); ++j) {
            const QPointF d = layout_.nodes[i].centre - layout_.nodes[j].centre;
            closest = std::min(closest, std::hypot(d.x(), d.y()));
        }
    }
    const qreal layoutRadius = layout_.nodes.empty() ? 10 : layout_.nodes.front().radius;
    const qreal readable = metrics.height() * 0.8;
    // The readable size is capped at 0.45 of the closest distance, below the half at which two
    // circles would touch. With centres 43.2 apart, a layout radius of 10.8, scale 0.5 and a font
    // 16 high, the scaled radius is 5.4, the readable one 12.8 and the cap 9.72, so 9.72 is used.
    frame.nodeRadius =
        std::max(layoutRadius * frame.scale, std::min(readable, 0.45 * closest * frame.scale));
    return frame;
}

// Shared by the widget, the image and the SVG, so it takes its size from `area` and not from the
// widget. The border and focus frame are left to paintEvent() and stay out of exports.
void GraphView::paint(QPainter& painter, const QRectF& area) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    // A painter on an image or an SVG does not start with the widget's font, yet the measurements
    // are made with it.
    painter.setFont(font());
    painter.fillRect(area, palette().base());

    qreal legendTop = 0;
    const QRectF drawing = drawingArea(area, &legendTop);
    const Frame frame = frameFor(drawing);
    paintEdges(painter, frame);
    paintNodes(painter, frame);
    // Labels last, over lines and node borders, so that every weight can be read.
    paintLabels(painter, frame);
    paintLegend(painter, QRectF(QPointF(drawing.left(), legendTop),
                                QPointF(drawing.right(), area.bottom() - Margin)));
}

// A weight of 5 taken three times reads "5 ×3". The count covers the whole walk, so it is left off
// while a single pass is shown.
QString GraphView::edgeLabel(std::size_t edge) const
{
    QString label = QString::number(graph_.edges[edge].weight);
    if (walk_ && !pass_) {
        const std::uint64_t times = walk_->use.timesTaken[graph_.edges[edge].slot];
        if (times > 1)
            label += QStringLiteral(" ×%1").arg(times);
    }
    return label;
}

void GraphView::paintEdges(QPainter& painter, const Frame& frame) const
{
    // The path's points are transformed instead of the painter, which keeps pen widths and dashes
    // the same at any scale. QTransform::scale() applies before the translation, as in
    // Frame::map().
    const QTransform transform = QTransform::fromTranslate(frame.offset.x(), frame.offset.y())
                                     .scale(frame.scale, frame.scale);
    const QColor ink = palette().color(QPalette::Text);
    for (std::size_t i = 0; i < layout_.edges.size(); ++i) {
        const EdgePlace& place = layout_.edges[i];
        const QPainterPath line = transform.map(place.line);
        const QPointF base = frame.map(place.arrowBase);
        const QPointF tip = frame.map(place.arrowTip);
        bool highlighted = false;
        // drawPath() also fills, and with a brush set a curved edge would become a solid shape.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(edgePen(i, &highlighted));
        painter.drawPath(line);
        paintArrow(painter, base, tip, highlighted ? WalkColour : ink);
        // Comes after the walk's line, so that the dashes lie on top of it.
        if (onShortestPath_[i]) {
            painter.setPen(shortestPen());
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(line);
        }
    }
}

void GraphView::paintLabels(QPainter& painter, const Frame& frame) const
{
    const QFontMetricsF metrics(font());
    for (std::size_t i = 0; i < layout_.edges.size(); ++i) {
        const QString label = edgeLabel(i);
        QRectF box = metrics.boundingRect(label).adjusted(-2, 0, 2, 0);
        box.moveCenter(frame.map(layout_.edges[i].labelCentre));
        // Blanks the line behind the weight; the box was widened by 2 on both sides to keep it off
        // the digits.
        painter.fillRect(box, palette().base());
        bool highlighted = false;
        // Called for the flag alone, so that a label's colour follows the same rule as its edge.
        edgePen(i, &highlighted);
        painter.setPen(highlighted ? WalkColour : palette().color(QPalette::Text));
        painter.drawText(box, Qt::AlignCenter, label);
    }
}

void GraphView::paintNodes(QPainter& painter, const Frame& frame) const
{
    for (const NodePlace& node : layout_.nodes) {
        const bool inside = route::IsNode(node.number);
        // During a pass just its end node is filled. For a walk, `inside` is tested before stoodOn
        // is indexed, because a node outside the range could point past its end.
        const bool stoodOn = pass_ ? node.number == pass_->endNode
                                   : walk_ && inside && walk_->use.stoodOn[node.number];
        QPen outline(inside ? palette().color(QPalette::Text) : OutsideColour,
                     node.number == route::StartNode || node.number == route::GoalNode ? 2 : 1,
                     inside ? Qt::SolidLine : Qt::DashLine);
        painter.setPen(outline);
        painter.setBrush(stoodOn ? StoodOnFill : palette().color(QPalette::Base));
        const QPointF centre = frame.map(node.centre);
        painter.drawEllipse(centre, frame.nodeRadius, frame.nodeRadius);
        if (pass_ && node.number == pass_->startNode) {
            // Where the pass began: a ring around the node.
            painter.setPen(QPen(ShortestColour, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, frame.nodeRadius + 3, frame.nodeRadius + 3);
        }
        painter.setPen(inside ? palette().color(QPalette::Text) : OutsideColour);
        const QRectF box(centre.x() - frame.nodeRadius, centre.y() - frame.nodeRadius,
                         2 * frame.nodeRadius, 2 * frame.nodeRadius);
        // A number wider than its circle spills over the outline instead of being cut off.
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, QString::number(node.number));
    }
}

void GraphView::paintLegend(QPainter& painter, const QRectF& area) const
{
    const QFontMetricsF metrics(font());
    const qreal sample = metrics.height() * 2;
    qreal top = area.top();
    for (const Legend& line : legend()) {
        const QRectF text(area.left() + sample, top, area.width() - sample, area.bottom() - top);
        const QRectF used = metrics.boundingRect(text, Qt::TextWordWrap, line.text);
        // Half a line down, so the sample sits beside the first row of a wrapped text.
        const qreal y = top + metrics.height() / 2;
        painter.setPen(line.sample);
        painter.drawLine(QPointF(area.left() + 2, y), QPointF(area.left() + sample - 6, y));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(text, Qt::TextWordWrap, line.text);
        top += used.height();
    }
}

void GraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect());
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts a one-pixel pen on pixel centres, which keeps the border crisp
    // under antialiasing.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        // initFrom() also sets the rectangle to the whole widget, so the inset one has to be
        // assigned after it.
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void GraphView::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu asked for from the keyboard opens at the middle of the widget, as there is no click
    // to place it by.
    menu_->popup(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                             : mapToGlobal(rect().center()));
}

// Recomputes the frame as paint() does for the widget, so the answer follows its current size,
// font and legend. A number not in the layout gives a null rectangle.
QRectF GraphView::nodeRect(std::int32_t number) const
{
    qreal legendTop = 0;
    const Frame frame = frameFor(drawingArea(rect(), &legendTop));
    for (const NodePlace& node : layout_.nodes) {
        if (node.number == number) {
            const QPointF centre = frame.map(node.centre);
            return QRectF(centre.x() - frame.nodeRadius, centre.y() - frame.nodeRadius,
                          2 * frame.nodeRadius, 2 * frame.nodeRadius);
        }
    }
    return {};
}

// Lists edge labels, then node numbers, then legend rows. It repeats the placement done by the
// paint methods, so a change to theirs must be made here too.
QList<QRectF> GraphView::textRects() const
{
    const QFontMetricsF metrics(font());
    qreal legendTop = 0;
    const QRectF drawing = drawingArea(rect(), &legendTop);
    const Frame frame = frameFor(drawing);
    QList<QRectF> rects;
    for (std::size_t i = 0; i < layout_.edges.size(); ++i) {
        QRectF box = metrics.boundingRect(edgeLabel(i));
        box.moveCenter(frame.map(layout_.edges[i].labelCentre));
        rects.append(box);
    }
    for (const NodePlace& node : layout_.nodes) {
        QRectF box = metrics.boundingRect(QString::number(node.number));
        box.moveCenter(frame.map(node.centre));
        rects.append(box);
    }
    const qreal sample = metrics.height() * 2;
    qreal top = legendTop;
    for (const Legend& line : legend()) {
        const QRectF used = metrics.boundingRect(
            QRectF(drawing.left() + sample, top, drawing.width() - sample, 1000), Qt::TextWordWrap,
            line.text);
        rects.append(used);
        top += used.height();
    }
    return rects;
}

QImage GraphView::image(const QSize& size, qreal pixelRatio) const
{
    // For 400 by 300 at ratio 2 this makes 800 by 600 pixels, while painting goes on in logical
    // units. QImage leaves its pixels uninitialised; the fill in paint() supplies the background.
    QImage picture(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    QPainter painter(&picture);
    paint(painter, QRectF(QPointF(0, 0), size));
    return picture;
}

QByteArray GraphView::svg() const
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size());
    generator.setViewBox(rect());
    generator.setTitle(accessibleName());
    generator.setDescription(accessibleDescription());
    QPainter painter(&generator);
    paint(painter, rect());
    // The generator writes the document out when painting ends, so the buffer must not be read
    // before this.
    painter.end();
    return buffer.data();
}

void GraphView::savePicture()
{
    // Nothing is written when the dialog returns false.
    if (!saveDialog_->execute())
        return;
    QString path = saveDialog_->fileName();
    // Case does not matter, so "a.PNG" is a PNG, while "graph.v2" becomes "graph.v2.svg".
    const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    // Without a known extension the picture is an SVG, and its name says so.
    if (!png && !path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        path += QStringLiteral(".svg");
    QByteArray bytes;
    if (png) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Drawn at twice the widget's size in pixels, whatever the screen's own ratio is.
        image(size(), 2).save(&buffer, "PNG");
    } else {
        bytes = svg();
    }
    platform::saveFile(path, bytes);
}

void GraphView::copyPicture() const
{
    QGuiApplication::clipboard()->setImage(image(size(), devicePixelRatioF()));
}

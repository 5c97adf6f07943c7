#include "edge_drawing.h"

#include "edge_drawing_layer.h"
#include "picture_hit.h"
#include "picture_host.h"
#include "platform/application.h"
#include "weight_editor.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

EdgeDrawing::EdgeDrawing(PictureHost* view)
    : QObject(view->pictureWidget()), view_(view), widget_(view->pictureWidget()),
      layer_(new EdgeDrawingLayer(view, *this)), editor_(new WeightEditor(widget_)),
      drawEdge_(new QAction(this)), addEdge_(new QAction(this))
{
    drawEdge_->setCheckable(true);
    retranslate();
    connect(drawEdge_, &QAction::toggled, this, [this] { update(); });
    connect(addEdge_, &QAction::triggered, this, [this] {
        platform::Application::instance().runCommand([this] { addEdgeByDialog(); });
    });
    connect(editor_, &WeightEditor::accepted, this, &EdgeDrawing::finishEditor);
    connect(editor_, &WeightEditor::cancelled, this, &EdgeDrawing::closeEditor);
    // The hint follows the pointer over nodes and edges without a button held.
    widget_->setMouseTracking(true);
    widget_->installEventFilter(this);
}

void EdgeDrawing::retranslate()
{
    drawEdge_->setText(tr("Ветвь"));
    drawEdge_->setToolTip(tr("Перетаскивание от узла к узлу рисует ветвь"));
    addEdge_->setText(tr("Добавить ветвь…"));
    update();
}

void EdgeDrawing::setEdgeList(QTextDocument* list)
{
    list_ = list;
}

std::optional<std::int32_t> EdgeDrawing::dragTarget() const
{
    if (!dragging_)
        return std::nullopt;
    const auto node = NodeAt(view_->pictureGeometry(), pointer_);
    return node != source_ ? node : std::nullopt;
}

bool EdgeDrawing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return mousePress(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return mouseMove(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        return doubleClick(static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::Enter:
    case QEvent::Leave:
        hovered_ = event->type() == QEvent::Enter;
        update();
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        return false;
    default:
        return false;
    }
}

bool EdgeDrawing::mousePress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const PictureGeometry geometry = view_->pictureGeometry();
    pressedAt_ = pointer_ = event->position() / view_->zoom();
    const bool drawing = drawEdge_->isChecked() || event->modifiers() & Qt::ShiftModifier;
    source_ = drawing ? NodeAt(geometry, pointer_) : std::nullopt;
    if (const auto edge = EdgeAt(geometry, pointer_))
        view_->setCurrentEdgeLine(view_->graph().edges[*edge].slot);
    update();
    // A drag that draws is ours alone: the node is neither moved nor named.
    return source_.has_value();
}

bool EdgeDrawing::mouseMove(QMouseEvent* event)
{
    pointer_ = event->position() / view_->zoom();
    if (source_ && !dragging_ &&
        QLineF(pressedAt_, pointer_).length() >= QApplication::startDragDistance())
        dragging_ = true;
    update();
    return dragging_;
}

bool EdgeDrawing::mouseRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !source_)
        return false;
    pointer_ = event->position() / view_->zoom();
    const bool dragged = dragging_;
    const std::int32_t source = *source_;
    const std::optional<std::int32_t> target = dragTarget();
    dragging_ = false;
    source_.reset();
    update();
    if (!dragged)
        return true;
    Pending pending{Pending::Kind::EdgeTo, source, target.value_or(0), 0};
    if (!target) {
        if (NodeAt(view_->pictureGeometry(), pointer_))
            return true; // dropped back on its own node: no edge
        pending.kind = Pending::Kind::EdgeToNewNode;
        lastDropPoint_ = pointer_;
    }
    // Refused now rather than after the weight is typed, where the weight is not why.
    const route::EditOutcome check = outcome(pending, lastWeight_);
    // The pointer in the widget, which a magnified picture draws larger than its own plane.
    const QPointF at = pointer_ * view_->zoom();
    if (!check.edit)
        refuse(text(check.refusal), at);
    else
        openEditor(pending, at, lastWeight_);
    return true;
}

bool EdgeDrawing::doubleClick(QMouseEvent* event)
{
    const auto edge = EdgeAt(view_->pictureGeometry(), event->position() / view_->zoom());
    if (event->button() != Qt::LeftButton || !edge)
        return false; // elsewhere a double click opens the pass table, as it always has
    const route::GraphEdge& drawn = view_->graph().edges[*edge];
    view_->setCurrentEdgeLine(drawn.slot);
    editCurrentWeight();
    return true;
}

bool EdgeDrawing::keyPress(QKeyEvent* event)
{
    if (dragging_ && event->key() == Qt::Key_Escape) {
        dragging_ = false;
        source_.reset();
        update();
        return true;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        if (list_)
            event->matches(QKeySequence::Undo) ? list_->undo() : list_->redo();
        return true;
    }
    if (event->modifiers() & ~Qt::KeypadModifier || !view_->currentEdgeLine())
        return false;
    if (event->key() == Qt::Key_F2) {
        editCurrentWeight();
        return true;
    }
    if (event->key() == Qt::Key_Delete) {
        removeCurrentEdge();
        return true;
    }
    return false;
}

void EdgeDrawing::update()
{
    layer_->refresh();
}

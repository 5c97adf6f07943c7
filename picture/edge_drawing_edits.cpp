#include "edge_drawing.h"

#include "picture_host.h"
#include "platform/application.h"
#include "platform/document_lines.h"
#include "route/core/edge_list.h"
#include "weight_editor.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

// The edits the gestures end in: worked out from the list's lines as they are now, written
// as one step of its undo, or refused at the pointer with the reason.

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

std::vector<std::string> EdgeDrawing::lines() const
{
    std::vector<std::string> lines;
    if (!list_)
        return lines;
    for (QTextBlock block = list_->begin(); block.isValid(); block = block.next())
        lines.push_back(block.text().toStdString());
    return lines;
}

route::EditOutcome EdgeDrawing::outcome(const Pending& pending, std::int32_t weight) const
{
    switch (pending.kind) {
    case Pending::Kind::EdgeTo:
        return route::AddEdgeLine(lines(), {pending.source, pending.target, weight});
    case Pending::Kind::EdgeToNewNode:
        return route::AddEdgeToNewNode(lines(), pending.source, weight);
    case Pending::Kind::Weight:
        return route::ChangeEdgeWeight(lines(), pending.line, weight);
    }
    return {};
}

bool EdgeDrawing::lineStillDrawn(std::size_t line) const
{
    const std::vector<std::string> now = lines();
    const auto& edges = view_->graph().edges;
    const auto drawn = std::find_if(edges.begin(), edges.end(),
                                    [line](const route::GraphEdge& e) { return e.slot == line; });
    if (drawn == edges.end() || line >= now.size())
        return false;
    const route::LineReading reading = route::ReadEdgeLine(now[line]);
    return reading.givesEdge() &&
           reading.edge == route::TEdge{drawn->source, drawn->target, drawn->weight};
}

QPointF EdgeDrawing::labelCentre(std::size_t line) const
{
    const PictureGeometry geometry = view_->pictureGeometry();
    const auto& edges = view_->graph().edges;
    for (std::size_t k = 0; k < edges.size() && k < geometry.edges.size(); ++k) {
        if (edges[k].slot == line)
            return geometry.edges[k].labelRect.center() * view_->zoom();
    }
    return QRectF(widget_->rect()).center();
}

void EdgeDrawing::editCurrentWeight()
{
    const std::optional<std::size_t> line = view_->currentEdgeLine();
    if (!line)
        return;
    const QPointF where = labelCentre(*line);
    if (!lineStillDrawn(*line)) {
        refuse(tr("Строка %1 изменена после рисунка: дождитесь нового рисунка.").arg(*line + 1),
               where);
        return;
    }
    openEditor({Pending::Kind::Weight, 0, 0, *line}, where,
               route::ReadEdgeLine(lines()[*line]).edge.Weight);
}

void EdgeDrawing::removeCurrentEdge()
{
    const std::optional<std::size_t> line = view_->currentEdgeLine();
    if (!line)
        return;
    const QPointF where = labelCentre(*line);
    if (!lineStillDrawn(*line)) {
        refuse(tr("Строка %1 изменена после рисунка: дождитесь нового рисунка.").arg(*line + 1),
               where);
        return;
    }
    apply(route::RemoveEdgeLine(lines(), *line), where);
}

void EdgeDrawing::addEdgeByDialog()
{
    // Said before the dialog: an edge typed into it would have nowhere to go.
    if (const auto full = route::NoLineForEdge(lines())) {
        refuse(text(*full), QRectF(widget_->rect()).center());
        return;
    }
    platform::EdgeRequest request;
    request.owner = widget_;
    request.weight = lastWeight_;
    if (const auto line = view_->currentEdgeLine()) {
        // Going on from the edge chosen: a path is drawn edge after edge.
        for (const route::GraphEdge& edge : view_->graph().edges) {
            if (edge.slot == *line)
                request.source = edge.target;
        }
    }
    request.target = route::FreeNode(lines()).value_or(route::GoalNode);
    const auto answer = platform::Application::instance().prompter().askEdge(request);
    if (!answer)
        return;
    const route::EditOutcome made =
        route::AddEdgeLine(lines(), {answer->source, answer->target, answer->weight});
    if (apply(made, QRectF(widget_->rect()).center()))
        lastWeight_ = answer->weight;
}

void EdgeDrawing::openEditor(const Pending& pending, const QPointF& where, std::int32_t weight)
{
    pending_ = pending;
    editor_->open(where.toPoint(), QString::number(weight));
    update();
}

void EdgeDrawing::finishEditor(const QString& typed)
{
    if (!pending_)
        return;
    // Below the editor, which stays in view above the reason.
    const QPointF where = QRectF(editor_->geometry()).bottomLeft();
    const route::WeightOutcome weight = route::ReadTypedWeight(typed.toStdString());
    if (!weight.weight) {
        // The editor stays, its text selected, for the weight to be typed again.
        refuse(text(weight.refusal), where);
        editor_->selectAll();
        return;
    }
    const route::EditOutcome made = outcome(*pending_, *weight.weight);
    const std::optional<std::int32_t> newNode =
        pending_->kind == Pending::Kind::EdgeToNewNode ? route::FreeNode(lines()) : std::nullopt;
    closeEditor();
    if (!apply(made, where))
        return;
    lastWeight_ = *weight.weight;
    if (newNode && lastDropPoint_)
        view_->placeNewNode(*newNode, *lastDropPoint_);
}

void EdgeDrawing::closeEditor()
{
    pending_.reset();
    // Enter or Escape go back to the picture; a click elsewhere keeps the focus it gave.
    const bool hadFocus = editor_->hasFocus();
    editor_->hide();
    if (hadFocus)
        widget_->setFocus(Qt::OtherFocusReason);
    update();
}

bool EdgeDrawing::apply(const route::EditOutcome& outcome, const QPointF& where)
{
    if (!outcome.edit || !list_) {
        refuse(text(outcome.refusal), where);
        return false;
    }
    lastRefusal_.clear();
    drawnOnce_ = true;
    QToolTip::hideText();
    const route::LineEdit& edit = *outcome.edit;
    const int line = static_cast<int>(edit.line);
    switch (edit.kind) {
    case route::LineEdit::Kind::Replace:
        platform::replaceLine(*list_, line, text(edit.text));
        break;
    case route::LineEdit::Kind::Append:
        platform::appendLine(*list_, text(edit.text));
        break;
    case route::LineEdit::Kind::Remove:
        platform::removeLine(*list_, line);
        break;
    }
    // The edge written is the one F2 and Delete go on with; a removed or emptied one
    // leaves none.
    if (edit.kind == route::LineEdit::Kind::Remove || edit.text.empty())
        view_->setCurrentEdgeLine(std::nullopt);
    else
        view_->setCurrentEdgeLine(edit.line);
    update();
    return true;
}

void EdgeDrawing::refuse(const QString& reason, const QPointF& where)
{
    lastRefusal_ = reason;
    QToolTip::showText(widget_->mapToGlobal(where.toPoint()), reason, widget_);
}

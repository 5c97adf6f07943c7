#include "edge_drawing.h"

#include "graph_view.h"
#include "picture_hit.h"
#include "route/edge_list.h"
#include "weight_editor.h"

#include <QAction>

namespace {

QString edgeName(const route::GraphEdge& edge)
{
    return QStringLiteral("%1 → %2").arg(edge.source).arg(edge.target);
}

} // namespace

bool EdgeDrawing::hintShown() const
{
    if (dragging_ || editor_->isVisible() || (view_->hasFocus() && view_->currentEdgeLine()))
        return true;
    if (!hovered_)
        return false;
    // Once an edge has been drawn the gesture is known: over empty space the strip no
    // longer covers the legend, over a node or an edge it still says what can be done.
    const PictureGeometry geometry = view_->pictureGeometry();
    return !drawnOnce_ || NodeAt(geometry, pointer_) || EdgeAt(geometry, pointer_);
}

QString EdgeDrawing::hint() const
{
    if (editor_->isVisible())
        return QStringLiteral("Enter — записать вес, Escape — отменить");
    const QString drag = drawEdge_->isChecked() ? QStringLiteral("Перетаскивание")
                                                : QStringLiteral("Shift + перетаскивание");
    const PictureGeometry geometry = view_->pictureGeometry();
    if (dragging_ && source_) {
        Pending pending{Pending::Kind::EdgeTo, *source_, 0, 0};
        if (const auto target = dragTarget()) {
            pending.target = *target;
        } else if (NodeAt(geometry, pointer_)) {
            return QStringLiteral("Ведите к другому узлу или в пустое место");
        } else {
            pending.kind = Pending::Kind::EdgeToNewNode;
        }
        const route::EditOutcome check = outcome(pending, lastWeight_);
        if (!check.edit)
            return QString::fromStdString(check.refusal);
        const route::TEdge edge = route::ReadEdgeLine(check.edit->text).edge;
        const QString to =
            QStringLiteral("Отпустите — ветвь %1 → %2").arg(edge.Source).arg(edge.Target);
        return pending.kind == Pending::Kind::EdgeTo
                   ? to
                   : to + QStringLiteral(" к новому узлу %1").arg(edge.Target);
    }
    if (hovered_) {
        if (const auto node = NodeAt(geometry, pointer_))
            return QStringLiteral("%1 от узла %2 — новая ветвь из него").arg(drag).arg(*node);
        if (const auto edge = EdgeAt(geometry, pointer_))
            return QStringLiteral("Двойной щелчок — вес ветви %1; щелчок, Delete — удалить")
                .arg(edgeName(view_->graph().edges[*edge]));
    }
    if (view_->hasFocus()) {
        if (const auto line = view_->currentEdgeLine()) {
            for (const route::GraphEdge& edge : view_->graph().edges) {
                if (edge.slot == *line)
                    return QStringLiteral("F2 — вес ветви %1, Delete — удалить её")
                        .arg(edgeName(edge));
            }
        }
    }
    return drag + QStringLiteral(" от узла к узлу — новая ветвь");
}

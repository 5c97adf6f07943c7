#include "edge_drawing.h"

#include "picture_hit.h"
#include "picture_host.h"
#include "route/core/edge_list.h"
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
    if (gestureUnderWay())
        return true;
    // Over an empty picture, until an edge has been drawn: how to begin. A typed graph
    // needs no such strip over it; over a node or an edge the tool tip says what can be
    // done there, and the legend stays in view.
    if (!hovered_ || drawnOnce_ || !view_->graph().edges.empty())
        return false;
    const PictureGeometry geometry = view_->pictureGeometry();
    return !NodeAt(geometry, pointer_) && !EdgeAt(geometry, pointer_);
}

bool EdgeDrawing::gestureUnderWay() const
{
    return dragging_ || editor_->isVisible();
}

QString EdgeDrawing::gestureAt(const QPointF& at) const
{
    // With the tool on a plain drag draws; without it, a drag with Shift.
    const bool plain = drawEdge_->isChecked();
    const PictureGeometry geometry = view_->pictureGeometry();
    if (const auto node = NodeAt(geometry, at))
        return (plain ? tr("Перетаскивание от узла %1 — новая ветвь из него")
                      : tr("Shift + перетаскивание от узла %1 — новая ветвь из него"))
            .arg(*node);
    if (const auto edge = EdgeAt(geometry, at))
        return tr("Двойной щелчок — изменить вес ветви %1; щелчок, Delete — удалить")
            .arg(edgeName(view_->graph().edges[*edge]));
    return plain ? tr("Перетаскивание от узла к узлу — новая ветвь")
                 : tr("Shift + перетаскивание от узла к узлу — новая ветвь");
}

QString EdgeDrawing::hint() const
{
    if (editor_->isVisible())
        return tr("Enter — записать вес, Escape — отменить");
    const PictureGeometry geometry = view_->pictureGeometry();
    if (dragging_ && source_) {
        Pending pending{Pending::Kind::EdgeTo, *source_, 0, 0};
        if (const auto target = dragTarget()) {
            pending.target = *target;
        } else if (NodeAt(geometry, pointer_)) {
            return tr("Ведите к другому узлу или в пустое место");
        } else {
            pending.kind = Pending::Kind::EdgeToNewNode;
        }
        const route::EditOutcome check = outcome(pending, lastWeight_);
        if (!check.edit)
            return QString::fromStdString(check.refusal);
        const route::TEdge edge = route::ReadEdgeLine(check.edit->text).edge;
        return (pending.kind == Pending::Kind::EdgeTo
                    ? tr("Отпустите — ветвь %1 → %2")
                    : tr("Отпустите — ветвь %1 → %2 к новому узлу %2"))
            .arg(edge.Source)
            .arg(edge.Target);
    }
    return gestureAt(hovered_ ? pointer_ : QPointF(-1, -1));
}

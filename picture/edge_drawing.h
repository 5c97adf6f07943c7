#pragma once

#include "route/edit/edge_list_edit.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class EdgeDrawingLayer;
class PictureHost;
class QAction;
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QTextDocument;
class WeightEditor;

// Editing the edge list on its picture: a drag with Shift (or with the «Ветвь» tool on)
// from a node to another draws an edge, into empty space an edge to a new node; a double
// click on an edge, or F2 on the current one, changes its weight; Delete removes it;
// «Добавить ветвь…» asks for all three. Each is one line changed in the edge list's
// document, one step of its undo, so the picture follows as when typing.
class EdgeDrawing : public QObject
{
    Q_OBJECT

public:
    explicit EdgeDrawing(PictureHost* view);

    // The document whose lines the picture shows; nothing is edited without it.
    void setEdgeList(QTextDocument* list);

    QAction* drawEdgeAction() const { return drawEdge_; }
    QAction* addEdgeAction() const { return addEdge_; }

    // What the strip at the picture's bottom says the next gesture does.
    QString hint() const;
    bool hintShown() const;
    // A drag or a weight being typed: the strip then stands over the legend's place.
    bool gestureUnderWay() const;
    // What a gesture does at `at` (in the picture's plane): over a node, over an edge, or
    // how to begin; the picture's tool tip says it.
    QString gestureAt(const QPointF& at) const;
    // Why the last edit was refused (shown at the pointer), empty when none was.
    QString lastRefusal() const { return lastRefusal_; }
    // Where the last edge to a new node was dropped, in the picture's pixels.
    std::optional<QPointF> lastDropPoint() const { return lastDropPoint_; }
    WeightEditor* weightEditor() const { return editor_; }

    // For the layer: the drag in progress, from `dragSource()` to `dragPoint()`.
    std::optional<std::int32_t> dragSource() const { return dragging_ ? source_ : std::nullopt; }
    QPointF dragPoint() const { return pointer_; }
    std::optional<std::int32_t> dragTarget() const;

    // «Добавить ветвь…»: from, to and weight in a dialog.
    void addEdgeByDialog();
    // F2 and Delete on the current edge.
    void editCurrentWeight();
    void removeCurrentEdge();

    // The picture under the layer was drawn anew: the layer is painted with it.
    void pictureShown() { update(); }
    // The commands' texts and the hint in the language chosen now.
    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What Enter in the weight editor completes.
    struct Pending
    {
        enum class Kind { EdgeTo, EdgeToNewNode, Weight } kind;
        std::int32_t source = 0;
        std::int32_t target = 0;
        std::size_t line = 0;
    };

    bool mousePress(QMouseEvent* event);
    bool mouseMove(QMouseEvent* event);
    bool mouseRelease(QMouseEvent* event);
    bool doubleClick(QMouseEvent* event);
    bool keyPress(QKeyEvent* event);

    std::vector<std::string> lines() const;
    route::EditOutcome outcome(const Pending& pending, std::int32_t weight) const;
    // The edge of the picture at `line`, as long as the list still has it there.
    bool lineStillDrawn(std::size_t line) const;
    void openEditor(const Pending& pending, const QPointF& where, std::int32_t weight);
    void finishEditor(const QString& text);
    void closeEditor();
    // Writes the edit, or shows why not at `where`; true when written.
    bool apply(const route::EditOutcome& outcome, const QPointF& where);
    void refuse(const QString& reason, const QPointF& where);
    QPointF labelCentre(std::size_t line) const;
    void update();

    PictureHost* view_;
    QWidget* widget_; // the view's
    EdgeDrawingLayer* layer_;
    WeightEditor* editor_;
    QAction* drawEdge_;
    QAction* addEdge_;
    QPointer<QTextDocument> list_;
    std::optional<Pending> pending_;
    std::optional<std::int32_t> source_; // the node a drag may start from
    QPointF pressedAt_;
    QPointF pointer_;
    bool dragging_ = false;
    bool hovered_ = false;
    bool drawnOnce_ = false; // an edit was written from the picture
    // The last weight written, offered first: drawing several edges of one weight is
    // then one key each.
    std::int32_t lastWeight_ = 1;
    QString lastRefusal_;
    std::optional<QPointF> lastDropPoint_;
};

#pragma once

#include "platform/line_marks.h"
#include "route/core/walk_trace.h"
#include "route/explain/dijkstra_trace.h"

#include <QObject>

#include <optional>
#include <vector>

class GraphView;
class QPlainTextEdit;

// The edge list and its picture linked both ways: the edge pointed at in the picture (or
// reached there by the arrow keys) tints its line; the caret's line, while the list has
// the focus, emphasises its edge; a pass or a step chosen in its table tints the lines it
// names (a pass: the lines it examined, darker the ones it took; a step: the lines it
// relaxed, darker the ones that lowered a label). Of a pass and a step the one chosen last
// is shown, as on the picture.
class EdgeListLinks : public QObject
{
public:
    EdgeListLinks(QPlainTextEdit* edgeList, GraphView* picture);

    void showPass(const route::PassRecord& pass);
    void clearPass();
    void showStep(const route::TraceStep& step);
    void clearStep();

    // Tints, each in the colour of its kind on the picture.
    static const QColor Examined;
    static const QColor Taken;
    static const QColor Relaxed;
    static const QColor Lowered;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Layer { Rows, Pointed }; // the pointed line over a row's
    void followCaret();
    void followPicture();
    void showRowLines();

    QPlainTextEdit* edgeList_;
    GraphView* picture_;
    platform::LineMarks* marks_;
    std::optional<std::vector<platform::LineMarks::Mark>> pass_;
    std::optional<std::vector<platform::LineMarks::Mark>> step_;
    bool passOverStep_ = false; // the pass was chosen after the step
};

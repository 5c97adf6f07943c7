#pragma once

#include "graph_layout.h"
#include "picture_geometry.h"

#include <QFont>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <vector>

// What to lay out, and how the picture will draw it: the layout kept is the one that
// reads best drawn that way.
struct LayoutTask
{
    LayoutRequest request;
    std::vector<QString> labels;
    std::vector<qreal> lineWidths;
    QRectF frame;
    QFont font;
    // What the window adds: the notes beside the nodes (per node of the graph), and where
    // its buttons stand with the frame below them, since a drawing they would cover is
    // placed below them where it reads as well there. Placed here, the window's thread
    // only paints.
    std::vector<QString> notes = {};
    QRectF tools = {};
    QRectF lowerFrame = {};
    // The view the kept places were drawn in, held for the new picture; none: fitted.
    PictureView view = {};
};

// What the layout processes gave for one task: a layout per arrangement that Graphviz
// laid out, why the others failed, and which reads best.
struct LayoutOutcome
{
    LayoutRequest request;
    std::vector<GraphLayout> layouts;
    QList<LayoutFailure> failures;
    std::size_t chosen = 0;
    // The chosen layout placed as the task asked: in its frame (or the one below the
    // buttons), with its notes.
    PictureGeometry placed;
    QRectF placedFor;        // the frame of the task it was placed for
    QRectF toolsAvoided;     // the buttons it was placed round, if any
    bool inKeptView = false; // placed in the view held, or zoomed out from it
    bool laidOut() const { return !layouts.empty(); }
};

// Lays graphs out with Graphviz's programs, one process per arrangement, outside the
// program: a crash, a hang or garbage from Graphviz is a failed layout, never the end of
// the program. The processes are started, waited for and their answers read and compared
// on a thread of their own, so the window's thread never waits: the answer comes as
// finished().
class LayoutProcess : public QObject
{
    Q_OBJECT

public:
    explicit LayoutProcess(QObject* parent = nullptr);
    ~LayoutProcess() override;

    // Starts laying the task out; a task still running is overtaken: its processes are
    // ended and its answer never comes.
    void start(const LayoutTask& task);

    // Longer than any layout of 25 edges takes; past it a process is ended.
    static constexpr int TimeoutMs = 2000;

    // The same, waiting for the answer: for the command line, where no window waits.
    // `overtaken`, when set, ends the processes early.
    static LayoutOutcome layOut(const LayoutTask& task,
                                const std::atomic<quint64>* generation = nullptr, quint64 mine = 0);

signals:
    void finished(const LayoutOutcome& outcome);

private:
    QThreadPool pool_;
    std::shared_ptr<std::atomic<quint64>> generation_;
};

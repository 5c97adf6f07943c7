#pragma once

#include "graph_layout.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

// A generated variant's drawing as its task sheet and answer key have it.
struct SheetDrawing
{
    std::vector<std::string> lines;
    bool drawn = false;
    GraphLayout layout; // the sheet's (the key's too, wherever the sheet reads well on it)
    QList<LayoutFailure> failures; // why Graphviz did not lay it out, where it did not
};

// Lays variants out as `--generate` draws their sheets and keys (PictureWithoutAnswers()),
// so that the window shows a variant in the same arrangement: a variant has one drawing.
// On threads of its own, as LayoutProcess is: the window's thread never waits for
// Graphviz, and the answer comes as finished().
class SheetLayout : public QObject
{
    Q_OBJECT

public:
    explicit SheetLayout(QObject* parent = nullptr);
    ~SheetLayout() override;

    // Starts laying out the variant of `lines`; one still being laid out is overtaken: its
    // processes are ended and its answer never comes.
    void start(const std::vector<std::string>& lines);

signals:
    void finished(const SheetDrawing& drawing);

private:
    QThreadPool pool_;
    std::shared_ptr<std::atomic<quint64>> generation_;
};

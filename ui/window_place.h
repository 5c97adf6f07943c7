#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Where an explanation window goes on `screen` (its available area): never over the main
// window's frame `owner`, nor over the frames `open` of the explanation windows already
// open. Of the free places it takes the nearest one that holds the whole `wanted` size,
// leaving the most room for a window opened after it; where none does, it gives up size
// before place: the one showing the most of it, at least `least`. Only a screen with no
// such room anywhere makes it cover the other windows, then the main window.
QRect PlaceWindow(const QRect& screen, const QRect& owner, const QList<QRect>& open,
                  const QSize& wanted, const QSize& least);

// The windows that explain the main window, each with a place of its own in a plan.
enum class ExplanationWindow { Pass, Step, Practice };

// Where the main window and each explanation window go on `screen` (its available area),
// so that all three can be open at once, none over another or over the part `kept` of the
// main window (its edit box and picture, in the coordinates of its frame, sized `main`):
// the main window in a corner and the others round it, the tables as wide as a graph of
// 12 nodes needs (the step table and the practice squeeze their columns to fit).
struct WindowPlan
{
    QRect main;
    QRect pass;
    QRect step;
    QRect practice;
    // Whether each place is at least what its window works in; a screen too small for
    // that places the windows one by one instead.
    bool fits = false;

    QRect of(ExplanationWindow window) const;
};
WindowPlan PlanWindows(const QRect& screen, const QSize& main, const QRect& kept);

// A main window whose explanation windows go by the plan: what of it they must leave in
// sight, in its frame's coordinates.
class ArrangedWindow
{
public:
    virtual QRect keptInSight() const = 0;

protected:
    ~ArrangedWindow() = default;
};

// Moves (and where it must, shrinks) `window`, being shown, beside the window of `owner`
// and clear of the owner's other windows on the screen. An owner that is an
// ArrangedWindow goes to the plan's place first when no other window of its is open, and
// `window` then to its own place in the plan.
void PlaceWindowBeside(QWidget& window, const QWidget* owner, ExplanationWindow kind);

#include "window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

bool ClearOf(const QRect& place, const QList<QRect>& obstacles)
{
    return std::none_of(obstacles.begin(), obstacles.end(),
                        [&](const QRect& obstacle) { return obstacle.intersects(place); });
}

// The rectangles of `area` that cover none of `obstacles` and are bounded by the area's
// edges or the obstacles': the largest free rectangles are among them. With a main window
// and two more that is a few hundred rectangles.
QList<QRect> ClearRectangles(const QRect& area, const QList<QRect>& obstacles)
{
    std::vector<int> xs{area.left(), area.right() + 1};
    std::vector<int> ys{area.top(), area.bottom() + 1};
    for (const QRect& obstacle : obstacles) {
        const QRect inside = obstacle & area;
        if (inside.isEmpty())
            continue;
        xs.insert(xs.end(), {inside.left(), inside.right() + 1});
        ys.insert(ys.end(), {inside.top(), inside.bottom() + 1});
    }
    for (std::vector<int>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    QList<QRect> clear;
    for (std::size_t left = 0; left < xs.size(); ++left)
        for (std::size_t right = left + 1; right < xs.size(); ++right)
            for (std::size_t top = 0; top < ys.size(); ++top)
                for (std::size_t bottom = top + 1; bottom < ys.size(); ++bottom) {
                    const QRect place(xs[left], ys[top], xs[right] - xs[left],
                                      ys[bottom] - ys[top]);
                    if (ClearOf(place, obstacles))
                        clear << place;
                }
    return clear;
}

// The free rectangles no other free rectangle holds: the places a window may go.
QList<QRect> FreeRectangles(const QRect& area, const QList<QRect>& obstacles)
{
    const QList<QRect> clear = ClearRectangles(area, obstacles);
    QList<QRect> largest;
    for (const QRect& place : clear) {
        const bool inAnother = std::any_of(clear.begin(), clear.end(), [&](const QRect& other) {
            return other != place && other.contains(place);
        });
        if (!inAnother)
            largest << place;
    }
    return largest;
}

qint64 Area(const QSize& size)
{
    return qint64(size.width()) * size.height();
}

// Pixels between two rectangles across and down; 0 for rectangles that touch.
int Gap(const QRect& a, const QRect& b)
{
    const int across = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int down = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return across + down;
}

// Right, below, left, above: where the eye looks first for what explains a window.
int Side(const QRect& place, const QRect& owner)
{
    if (place.left() > owner.right())
        return 0;
    if (place.top() > owner.bottom())
        return 1;
    if (place.right() < owner.left())
        return 2;
    return 3;
}

// How far a window beside the owner strays from lining up with it: its top with the
// owner's top beside it, its left with the owner's left above or below it.
int Drift(const QRect& place, const QRect& owner)
{
    const int side = Side(place, owner);
    return side == 0 || side == 2 ? std::abs(place.top() - owner.top())
                                  : std::abs(place.left() - owner.left());
}

struct Choice
{
    QRect place;
    qint64 shown = -1; // of the wanted size
    int gap = 0;       // to the owner
    bool room = false; // left for another window of the same size
    int side = 0;
    int drift = 0;

    bool betterThan(const Choice& other) const
    {
        if (shown != other.shown)
            return shown > other.shown;
        if (gap != other.gap)
            return gap < other.gap;
        if (room != other.room)
            return room;
        if (side != other.side)
            return side < other.side;
        if (drift != other.drift)
            return drift < other.drift;
        return place.top() < other.place.top();
    }
};

// The best place clear of `obstacles` (the owner first), or an empty rectangle where no
// free rectangle holds `least`.
QRect BestPlace(const QRect& screen, const QList<QRect>& obstacles, const QSize& wanted,
                const QSize& least)
{
    const QRect& owner = obstacles.first();
    Choice best;
    for (const QRect& free : FreeRectangles(screen, obstacles)) {
        if (free.width() < least.width() || free.height() < least.height())
            continue;
        const QSize size = wanted.boundedTo(free.size());
        const auto within = [](int wish, int low, int high) {
            return std::max(low, std::min(wish, high));
        };
        const int left = free.left();
        const int right = free.right() + 1 - size.width();
        const int top = free.top();
        const int bottom = free.bottom() + 1 - size.height();
        const int xs[] = {within(owner.left(), left, right), within(owner.right() + 1, left, right),
                          within(owner.left() - size.width(), left, right), left, right};
        const int ys[] = {within(owner.top(), top, bottom), within(owner.bottom() + 1, top, bottom),
                          within(owner.top() - size.height(), top, bottom), top, bottom};
        for (const int x : xs)
            for (const int y : ys) {
                Choice choice;
                choice.place = QRect(QPoint(x, y), size);
                choice.shown = Area(size);
                choice.gap = Gap(choice.place, owner);
                if (best.shown > choice.shown ||
                    (best.shown == choice.shown && best.gap < choice.gap))
                    continue; // the room left is the dear part: skip it where it cannot win
                const QList<QRect> left = ClearRectangles(screen, obstacles + QList{choice.place});
                choice.room = std::any_of(left.begin(), left.end(), [&](const QRect& free) {
                    return free.width() >= wanted.width() && free.height() >= wanted.height();
                });
                choice.side = Side(choice.place, owner);
                choice.drift = Drift(choice.place, owner);
                if (choice.betterThan(best))
                    best = choice;
            }
    }
    return best.place;
}

} // namespace

QRect PlaceWindow(const QRect& screen, const QRect& owner, const QList<QRect>& open,
                  const QSize& wanted, const QSize& least)
{
    const QSize floor = least.boundedTo(wanted);
    QRect place = BestPlace(screen, QList{owner} + open, wanted, floor);
    // A screen too small for them all: the other windows give way before the main window.
    if (place.isEmpty() && !open.isEmpty())
        place = BestPlace(screen, {owner}, wanted, floor);
    if (!place.isEmpty())
        return place;
    // No useful room beside the main window anywhere: the screen's bottom right corner.
    const QSize size = wanted.boundedTo(screen.size());
    return {screen.bottomRight() - QPoint(size.width() - 1, size.height() - 1), size};
}

namespace {

// What the windows want for a graph of 12 nodes, and the least each works in: the step
// table and the practice with every node column in sight, the practice six rows high.
struct Wish
{
    QSize wanted;
    QSize least;
};
const Wish StepWish{{840, 540}, {480, 282}};
const Wish PassWish{{900, 460}, {300, 170}};
const Wish PracticeWish{{840, 560}, {760, 315}};
// On a screen 900 pixels high or more the windows open with their pseudocode unfolded,
// and the practice needs that much more.
constexpr int UnfoldedFrom = 900;
constexpr int PracticeUnfolded = 640;

Wish PracticeWishOn(const QRect& screen)
{
    Wish wish = PracticeWish;
    if (screen.height() >= UnfoldedFrom)
        wish.least.setHeight(PracticeUnfolded);
    return wish;
}

// How much of its wish each place gives, 3 for all three whole; a place smaller than a
// window works in costs far more than any size given up elsewhere.
double Worth(const WindowPlan& plan, const QRect& screen)
{
    double worth = 0;
    for (const auto& [place, wish] :
         {std::pair{plan.pass, PassWish}, std::pair{plan.step, StepWish},
          std::pair{plan.practice, PracticeWishOn(screen)}}) {
        const auto share = [](int given, int asked) {
            return std::min(1.0, double(std::max(0, given)) / asked);
        };
        worth +=
            share(place.width(), wish.wanted.width()) * share(place.height(), wish.wanted.height());
        worth -= 10 * (2 - share(place.width(), wish.least.width()) -
                       share(place.height(), wish.least.height()));
    }
    return worth;
}

// The main window at the bottom left, the step table and the practice side by side over
// it, the pass table to its right: for screens wide enough for both tables at once.
WindowPlan TablesAbove(const QRect& screen, const QSize& main)
{
    WindowPlan plan;
    plan.main = QRect(QPoint(screen.left(), screen.bottom() + 1 - main.height()), main);
    const int high = plan.main.top() - screen.top();
    const int both = StepWish.wanted.width() + PracticeWish.wanted.width();
    const int stepWidth = screen.width() >= both ? StepWish.wanted.width()
                                                 : screen.width() * StepWish.wanted.width() / both;
    plan.step =
        QRect(screen.left(), screen.top(), stepWidth, std::min(high, StepWish.wanted.height()));
    plan.practice = QRect(plan.step.right() + 1, screen.top(),
                          std::min(screen.right() - plan.step.right(), PracticeWish.wanted.width()),
                          std::min(high, PracticeWish.wanted.height()));
    plan.pass = QRect(plan.main.right() + 1, plan.main.top(),
                      std::min(screen.right() - plan.main.right(), PassWish.wanted.width()),
                      std::min(main.height(), PassWish.wanted.height()));
    return plan;
}

// The main window at the top left, the pass and step tables in a column to its right at
// least as high as the part kept in sight, the practice across the screen below: for
// small screens, where only one table has the screen's width.
// The main window at the bottom left, the step table over it, the practice beside both
// as high as the screen and the pass table at the right edge: for screens high enough to
// unfold the practice's pseudocode but not wide enough for both tables above.
WindowPlan PracticeBeside(const QRect& screen, const QSize& main)
{
    WindowPlan plan;
    plan.main = QRect(QPoint(screen.left(), screen.bottom() + 1 - main.height()), main);
    plan.step = QRect(screen.left(), screen.top(), main.width(), plan.main.top() - screen.top());
    const int practiceWide = std::min(PracticeWish.wanted.width(),
                                      screen.width() - main.width() - PassWish.least.width());
    plan.practice = QRect(plan.main.right() + 1, screen.top(), practiceWide, screen.height());
    plan.pass = QRect(plan.practice.right() + 1, screen.top(),
                      std::min(screen.right() - plan.practice.right(), PassWish.wanted.width()),
                      screen.height());
    return plan;
}

WindowPlan PracticeBelow(const QRect& screen, const QSize& main, const QRect& kept)
{
    WindowPlan plan;
    plan.main = QRect(screen.topLeft(), main);
    const int left = screen.left() + kept.right() + 1;
    const int wide = screen.right() + 1 - left;
    // The column as high as the picture's bottom, or as both tables need where the
    // practice below can spare it.
    const int high = std::max(kept.bottom() + 1,
                              std::min(StepWish.least.height() + PassWish.least.height(),
                                       screen.height() - PracticeWishOn(screen).least.height()));
    const int stepHigh = std::min(StepWish.wanted.height(), high - PassWish.least.height());
    const int passHigh = std::min(PassWish.wanted.height(), high - stepHigh);
    plan.pass = QRect(left, screen.top(), std::min(wide, PassWish.wanted.width()), passHigh);
    plan.step =
        QRect(left, plan.pass.bottom() + 1, std::min(wide, StepWish.wanted.width()), stepHigh);
    const int top = screen.top() + high;
    plan.practice = QRect(screen.left(), top, std::min(screen.width(), PracticeWish.wanted.width()),
                          std::min(screen.bottom() + 1 - top, PracticeWish.wanted.height()));
    return plan;
}

} // namespace

QRect WindowPlan::of(ExplanationWindow window) const
{
    switch (window) {
    case ExplanationWindow::Pass:
        return pass;
    case ExplanationWindow::Step:
        return step;
    case ExplanationWindow::Practice:
        break;
    }
    return practice;
}

WindowPlan PlanWindows(const QRect& screen, const QSize& main, const QRect& kept)
{
    WindowPlan best = TablesAbove(screen, main);
    for (const WindowPlan& other :
         {PracticeBeside(screen, main), PracticeBelow(screen, main, kept)}) {
        if (Worth(other, screen) > Worth(best, screen))
            best = other;
    }
    best.fits = Worth(best, screen) > 0;
    return best;
}

namespace {

// The plan's place for `window`, the owner moved to its own first; empty where the plan
// cannot be kept (the owner moved away by the user while another window was open, or a
// window standing in the place).
QRect PlannedPlace(QWidget& owner, ExplanationWindow kind, const QRect& screen,
                   const QList<QRect>& open)
{
    const auto* arranged = dynamic_cast<const ArrangedWindow*>(&owner);
    if (!arranged)
        return {};
    const WindowPlan plan =
        PlanWindows(screen, owner.frameGeometry().size(), arranged->keptInSight());
    if (!plan.fits)
        return {};
    if (owner.frameGeometry().topLeft() != plan.main.topLeft()) {
        if (!open.isEmpty())
            return {};
        owner.move(plan.main.topLeft());
    }
    const QRect place = plan.of(kind);
    return ClearOf(place, open) ? place : QRect();
}

} // namespace

void PlaceWindowBeside(QWidget& window, const QWidget* owner, ExplanationWindow kind)
{
    if (!owner)
        return;
    owner = owner->window();
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const auto edgesOf = [](const QWidget& widget) {
        const QRect frame = widget.frameGeometry();
        const QRect inner = widget.geometry();
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                        frame.right() - inner.right(), frame.bottom() - inner.bottom());
    };
    // A window manager tells a new window's frame only once it is on the screen: until
    // then the owner's frame, drawn by the same manager, is the better guess.
    QMargins edges = edgesOf(window);
    if (edges.isNull())
        edges = edgesOf(*owner);
    QList<QRect> open;
    for (const QWidget* other : owner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != &window && other->isWindow() && other->isVisible())
            open << other->frameGeometry();
    }
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    // The owner moves to its place in the plan: it is the program's own main window.
    QRect place =
        PlannedPlace(*const_cast<QWidget*>(owner), kind, screen->availableGeometry(), open);
    // A place smaller than the window works in would put it over its neighbour: then it
    // finds room of its own as on a screen with no plan.
    if (!place.isEmpty() && (place.width() < least.grownBy(edges).width() ||
                             place.height() < least.grownBy(edges).height()))
        place = QRect();
    if (!place.isEmpty())
        place.setSize(window.size().grownBy(edges).boundedTo(place.size()));
    else
        place = PlaceWindow(screen->availableGeometry(), owner->frameGeometry(), open,
                            window.size().grownBy(edges), least.grownBy(edges));
    window.resize(place.size().shrunkBy(edges));
    window.move(place.topLeft());
}

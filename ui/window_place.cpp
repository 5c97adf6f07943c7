#include "window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect PlaceBeside(const QRect& owner, const QSize& size, const QRect& available)
{
    constexpr int MinimumRoom = 160; // pixels: the heading and a few rows of the table
    const int right = available.right() - owner.right();
    const int below = available.bottom() - owner.bottom();
    const int left = owner.left() - available.left();
    const int above = owner.top() - available.top();
    const auto clampX = [&](int x, int width) {
        return std::max(available.left(), std::min(x, available.right() + 1 - width));
    };
    const auto clampY = [&](int y, int height) {
        return std::max(available.top(), std::min(y, available.bottom() + 1 - height));
    };
    const int width = std::min(size.width(), available.width());
    const int height = std::min(size.height(), available.height());
    if (right >= size.width())
        return {QPoint(owner.right() + 1, clampY(owner.top(), height)),
                QSize(size.width(), height)};
    if (below >= size.height())
        return {QPoint(clampX(owner.left(), width), owner.bottom() + 1),
                QSize(width, size.height())};
    // No side takes the whole window: the roomiest one, the window made to fit it. An
    // owner that fills the screen leaves no useful room anywhere: then the screen's
    // bottom right corner, the one place left.
    const int most = std::max({right, below, left, above});
    if (most < MinimumRoom)
        return {QPoint(available.right() + 1 - width, available.bottom() + 1 - height),
                QSize(width, height)};
    if (most == right)
        return {QPoint(owner.right() + 1, clampY(owner.top(), height)), QSize(right, height)};
    if (most == below)
        return {QPoint(clampX(owner.left(), width), owner.bottom() + 1), QSize(width, below)};
    if (most == left)
        return {QPoint(available.left(), clampY(owner.top(), height)), QSize(left, height)};
    return {QPoint(clampX(owner.left(), width), available.top()), QSize(width, above)};
}

void PlaceWindowBeside(QWidget& window, const QWidget* owner)
{
    if (!owner)
        return;
    owner = owner->window();
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins edges(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QRect place =
        PlaceBeside(owner->frameGeometry(), frame.size(), screen->availableGeometry());
    window.resize(place.size().shrunkBy(edges));
    window.move(place.topLeft());
}

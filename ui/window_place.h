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

// Moves (and where it must, shrinks) `window`, being shown, beside the window of `owner`
// and clear of the owner's other windows on the screen.
void PlaceWindowBeside(QWidget& window, const QWidget* owner);

#pragma once

#include <QRect>

class QWidget;

// Where a window of `size` goes beside its owner's frame `owner` within the screen's
// `available` area: right of it, else below it, else on the side with the most room,
// made smaller where it must be so that it never covers the owner.
QRect PlaceBeside(const QRect& owner, const QSize& size, const QRect& available);

// Moves (and where it must, shrinks) `window`, shown, beside the window of `owner`: the
// explanation windows never cover the edge list and the picture they explain.
void PlaceWindowBeside(QWidget& window, const QWidget* owner);

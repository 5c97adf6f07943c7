#pragma once

#include <QIcon>
#include <QStyle>

class QWidget;

// The style's own icon for a command, looked up the first time it is drawn: the lookup
// searches the icon theme and reads image files, which a window being built need not wait
// for.
QIcon StyleIconWhenDrawn(const QWidget* widget, QStyle::StandardPixmap icon);

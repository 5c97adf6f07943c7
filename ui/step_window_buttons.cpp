#include "step_window_buttons.h"

#include <QEvent>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

StepButtons::StepButtons(const QList<QWidget*>& buttons, QWidget* parent)
    : QWidget(parent), buttons_(buttons)
{
    for (QWidget* button : buttons_)
        button->setParent(this);
    // As tall as the rows it has; as wide as its window lets it be.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int StepButtons::spacing() const
{
    return style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
}

int StepButtons::rowWidth(int from, int to) const
{
    int width = 0;
    for (int index = from; index < to; ++index)
        width += buttons_[index]->sizeHint().width() + (index > from ? spacing() : 0);
    return width;
}

int StepButtons::rowHeight() const
{
    int height = 0;
    for (const QWidget* button : buttons_)
        height = std::max(height, button->sizeHint().height());
    return height;
}

bool StepButtons::fitsInARow(int width) const
{
    return width >= rowWidth(0, static_cast<int>(buttons_.size()));
}

QSize StepButtons::sizeHint() const
{
    const int rows = inARow_ ? 1 : 2;
    return {rowWidth(0, static_cast<int>(buttons_.size())),
            rows * rowHeight() + (rows - 1) * spacing()};
}

QSize StepButtons::minimumSizeHint() const
{
    const int half = static_cast<int>(buttons_.size() + 1) / 2;
    return {std::max(rowWidth(0, half), rowWidth(half, static_cast<int>(buttons_.size()))),
            sizeHint().height()};
}

// A button's text changed (a new language), and its width with it: the buttons are placed
// again, and the window told of the size they now take.
bool StepButtons::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        fit();
    }
    return QWidget::event(event);
}

void StepButtons::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit();
}

void StepButtons::fit()
{
    const bool inARow = fitsInARow(width());
    if (inARow != inARow_) {
        inARow_ = inARow;
        updateGeometry(); // one row's height or two
    }
    arrange();
}

void StepButtons::arrange()
{
    const int count = static_cast<int>(buttons_.size());
    const int half = (count + 1) / 2;
    const int height = rowHeight();
    int x = 0;
    int y = 0;
    for (int index = 0; index < count; ++index) {
        if (!inARow_ && index == half) {
            x = 0;
            y += height + spacing();
        }
        const int width = buttons_[index]->sizeHint().width();
        buttons_[index]->setGeometry(x, y, width, height);
        x += width + spacing();
    }
}

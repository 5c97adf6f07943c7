#include "line_number_gutter.h"

#include "memo.h"

namespace platform {

namespace {

constexpr int Padding = 3;

} // namespace

LineNumberGutter::LineNumberGutter(Memo* memo, int readLines)
    : QWidget(memo), memo_(memo), readLines_(readLines)
{
    // Numbers are no text of the box: a screen reader reads the lines themselves.
    setAccessibleName(QString());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int LineNumberGutter::neededWidth() const
{
    int digits = 2;
    for (int count = memo_->lineCount(); count >= 100; count /= 10)
        ++digits;
    return 2 * Padding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void LineNumberGutter::paintEvent(QPaintEvent* event)
{
    memo_->paintLineNumbers(*this, event->rect());
}

} // namespace platform

#include "memo.h"

#include "file_drop.h"
#include "line_number_gutter.h"
#include "text_file.h"

#include <QDropEvent>
#include <QPainter>
#include <QTextBlock>

namespace platform {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

int Memo::lineCount() const
{
    return document()->blockCount();
}

QString Memo::line(int index) const
{
    const QTextBlock block = document()->findBlockByNumber(index);
    return index >= 0 && block.isValid() ? block.text() : QString();
}

void Memo::addLine(const QString& text)
{
    appendPlainText(text);
}

void Memo::loadFromFile(const QString& path)
{
    const QString text = loadTextFile(path);
    if (text != toPlainText())
        setPlainText(text);
}

void Memo::saveToFile(const QString& path) const
{
    saveTextFile(path, toPlainText());
}

void Memo::showLineNumbers(int readLines)
{
    if (gutter_)
        return;
    gutter_ = new LineNumberGutter(this, readLines);
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { placeLineNumbers(); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0)
            gutter_->scroll(0, dy);
        else
            gutter_->update(0, rect.y(), gutter_->width(), rect.height());
    });
    placeLineNumbers();
    gutter_->show();
}

void Memo::placeLineNumbers()
{
    const int width = gutter_->neededWidth();
    setViewportMargins(width, 0, 0, 0);
    const QRect inside = contentsRect();
    gutter_->setGeometry(inside.left(), inside.top(), width, inside.height());
}

void Memo::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    if (gutter_)
        placeLineNumbers();
}

void Memo::paintLineNumbers(LineNumberGutter& gutter, const QRect& area)
{
    QPainter painter(&gutter);
    painter.fillRect(area, palette().color(QPalette::Window));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    const int lineHeight = fontMetrics().height();
    while (block.isValid() && top <= area.bottom()) {
        if (block.isVisible() && top + lineHeight >= area.top()) {
            const int number = block.blockNumber() + 1;
            painter.setPen(number > gutter.readLines() ? palette().color(QPalette::PlaceholderText)
                                                       : palette().color(QPalette::WindowText));
            painter.drawText(QRectF(0, top, gutter.width() - 3, lineHeight),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(number));
        }
        top += blockBoundingRect(block).height();
        block = block.next();
    }
}

void Memo::dragEnterEvent(QDragEnterEvent* event)
{
    if (openDropped_ && carriesFiles(event->mimeData()))
        event->setAccepted(singleDroppedFile(event->mimeData()).has_value());
    else
        QPlainTextEdit::dragEnterEvent(event);
}

void Memo::dragMoveEvent(QDragMoveEvent* event)
{
    if (openDropped_ && carriesFiles(event->mimeData()))
        event->setAccepted(singleDroppedFile(event->mimeData()).has_value());
    else
        QPlainTextEdit::dragMoveEvent(event);
}

void Memo::dropEvent(QDropEvent* event)
{
    if (!openDropped_ || !carriesFiles(event->mimeData())) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    const auto file = singleDroppedFile(event->mimeData());
    event->setAccepted(file.has_value());
    if (file)
        openDropped_(*file);
}

} // namespace platform

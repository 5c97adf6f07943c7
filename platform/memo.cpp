#include "memo.h"

#include "file_drop.h"
#include "text_file.h"

#include <QDropEvent>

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

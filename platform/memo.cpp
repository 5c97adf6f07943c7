#include "memo.h"

#include "text_file.h"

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

} // namespace platform

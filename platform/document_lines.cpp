#include "document_lines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {
namespace {

// Replaces the characters from `from` to `to` by `text` as one step of the undo.
void replaceRange(QTextDocument& document, int from, int to, const QString& text)
{
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    cursor.endEditBlock();
}

} // namespace

void replaceLine(QTextDocument& document, int line, const QString& text)
{
    const QTextBlock block = document.findBlockByNumber(line);
    if (!block.isValid())
        return;
    replaceRange(document, block.position(), block.position() + block.length() - 1, text);
}

void appendLine(QTextDocument& document, const QString& text)
{
    const QTextBlock last = document.lastBlock();
    const int end = last.position() + last.length() - 1;
    replaceRange(document, end, end, QChar(u'\n') + text);
}

void removeLine(QTextDocument& document, int line)
{
    const QTextBlock block = document.findBlockByNumber(line);
    if (!block.isValid())
        return;
    const int start = block.position();
    const int end = start + block.length() - 1; // before its line break
    if (block.next().isValid())
        replaceRange(document, start, block.next().position(), {});
    else if (block.previous().isValid())
        replaceRange(document, start - 1, end, {}); // the last line takes the break before it
    else
        replaceRange(document, start, end, {});
}

} // namespace platform

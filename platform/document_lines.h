#pragma once

#include <QString>

class QTextDocument;

namespace platform {

// Changes of one line of a text box's document, each a single step of its undo, so that
// one Undo takes it back whoever made it. Lines are counted from 0, one per line break.
void replaceLine(QTextDocument& document, int line, const QString& text);
// A new line after the last.
void appendLine(QTextDocument& document, const QString& text);
// The line and its line break go; the lines after it move up.
void removeLine(QTextDocument& document, int line);

} // namespace platform

#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Text files are 8-bit text in the code page of the system that wrote them: UTF-8 on
// today's systems, Windows-1251 on the ones the program's files first came from. A file
// that is valid UTF-8 is read as UTF-8, any other as Windows-1251, which maps every byte.
QString decodeText(const QByteArray& bytes);

// Whether the bytes can be a text file at all: no more than a few bytes that no text holds
// under the reading decodeText() takes (NUL and the other control characters but tab, line
// breaks and form feed; in Windows-1251 also its one unassigned byte, 0x98). A stray
// character or two is a damaged text, which is read; more is a file of another kind, a
// program or a picture.
bool isText(const QByteArray& bytes);

// Every line break in a file (CR LF, a lone CR, a lone LF) as the "\n" of a text box.
QString normalizeLineBreaks(QString text);

// A text box's text as file bytes: UTF-8, CR LF between lines, no break added at the end.
QByteArray encodeText(const QString& text);

} // namespace platform

#pragma once

#include <QByteArray>
#include <QString>

namespace formats {

// The text of a graph file. Spreadsheets save «Unicode text» as UTF-16 with a byte order
// mark: such a file (UTF-16 or UTF-32, either byte order) is decoded as its mark says;
// any other is read as an edge list file is (UTF-8, else Windows-1251). Throws
// route::ImportError naming the encoding for a file whose bytes its mark does not
// decode, or that holds zero bytes without a mark (UTF-16 that says nothing of itself).
QString decodeGraphText(const QByteArray& bytes);

// The file read and decoded so; platform::FileError when it cannot be read.
QString loadGraphText(const QString& path);

} // namespace formats

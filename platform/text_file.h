#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace platform {

// A file that cannot be read or written; what() is the message for the user.
class FileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// How much text a text box takes from a file.
constexpr qint64 TextBoxCapacity = 1024 * 1024;

// Reads a text file whole for a text box. Throws FileError when the file cannot be
// opened or holds more than `capacity` bytes, which are never read into memory. A named
// pipe or socket is refused rather than waited on.
QString loadTextFile(const QString& path, qint64 capacity = TextBoxCapacity);

// The same file's bytes as they are, for a reader that decodes them itself.
QByteArray loadFileBytes(const QString& path, qint64 capacity = TextBoxCapacity);

// Throws FileError, naming the file, when it cannot be read as loadTextFile() reads it or
// holds no text (see isText()): a program or a picture given where a list was meant.
void requireTextFile(const QString& path);

// Writes `bytes` to `path`, replacing any file there. The new bytes go to a temporary
// file beside it that takes the old file's place only once every byte is on the disk, so
// a failure part-way (a full disk) leaves the old file as it was. A symbolic link is
// followed; a character device is written through; a pipe, socket or block device is
// refused. Where the folder takes no new file, a writable file is written in place.
// Throws FileError.
void saveFile(const QString& path, const QByteArray& bytes);

// Writes a text box's text to `path` as saveFile() does.
void saveTextFile(const QString& path, const QString& text);

} // namespace platform

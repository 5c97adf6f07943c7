#pragma once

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
// opened or holds more than `capacity` bytes, which are never read into memory.
QString loadTextFile(const QString& path, qint64 capacity = TextBoxCapacity);

// Writes a text box's text to `path`, replacing any file there. The new text goes to a
// temporary file beside it that takes the old file's place only once it is complete, so
// a failure part-way leaves the old file as it was. Throws FileError.
void saveTextFile(const QString& path, const QString& text);

} // namespace platform

#include "text_file.h"

#include "text_encoding.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace platform {
namespace {

// The system's text for an error number, in the words Qt gives its own file errors.
QString systemErrorText(int error)
{
    return qt_error_string(error);
}

[[noreturn]] void cannotOpen(const QString& path, const QString& reason)
{
    throw FileError(QStringLiteral("Cannot open file \"%1\". %2")
                        .arg(QFileInfo(path).absoluteFilePath(), reason)
                        .toStdString());
}

[[noreturn]] void cannotCreate(const QString& path, const QString& reason)
{
    throw FileError(QStringLiteral("Cannot create file \"%1\". %2")
                        .arg(QFileInfo(path).absoluteFilePath(), reason)
                        .toStdString());
}

} // namespace

QString loadTextFile(const QString& path, qint64 capacity)
{
    // Qt reports a folder in words of its own; the user gets the system's.
    if (QFileInfo(path).isDir())
        cannotOpen(path, systemErrorText(EISDIR));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        cannotOpen(path, file.errorString());

    // One byte past the capacity tells a file that is too long without reading it all.
    const QByteArray bytes = file.read(capacity + 1);
    if (bytes.size() > capacity)
        throw FileError("Text exceeds memo capacity");
    if (file.error() != QFileDevice::NoError)
        cannotOpen(path, file.errorString());
    return normalizeLineBreaks(decodeText(bytes));
}

void saveTextFile(const QString& path, const QString& text)
{
    const QFileInfo target(path);
    if (target.isDir())
        cannotCreate(path, systemErrorText(EISDIR));
    // Replacing the file by renaming only needs the folder's permission: refuse a file
    // that the user may not write, as creating it in place would.
    if (target.exists() && !target.isWritable())
        cannotCreate(path, systemErrorText(EACCES));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        cannotCreate(path, file.errorString());
    file.write(encodeText(text));
    if (!file.commit())
        cannotCreate(path, file.errorString());
}

} // namespace platform

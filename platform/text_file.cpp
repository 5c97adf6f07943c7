#include "text_file.h"

#include "text_encoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The system's text for an error number, in the words Qt gives its own file errors.
QString systemErrorText(int error)
{
    return qt_error_string(error);
}

[[noreturn]] void cannotOpen(const QString& path, const QString& reason)
{
    throw FileError(QCoreApplication::translate("TextFile", "Cannot open file \"%1\". %2")
                        .arg(QFileInfo(path).absoluteFilePath(), reason)
                        .toStdString());
}

[[noreturn]] void cannotCreate(const QString& path, const QString& reason)
{
    throw FileError(QCoreApplication::translate("TextFile", "Cannot create file \"%1\". %2")
                        .arg(QFileInfo(path).absoluteFilePath(), reason)
                        .toStdString());
}

// Why a file of this kind holds no text to open or replace, worded like the system's
// own "Is a directory".
QString notAFileReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return systemErrorText(EISDIR);
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("TextFile", "Is a named pipe");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("TextFile", "Is a socket");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("TextFile", "Is a block device");
    return QCoreApplication::translate("TextFile", "Is not a regular file");
}

// Closes a descriptor on every way out; close() errors are checked where they matter.
class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now; 0 or the error number.
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 || errno == EINTR ? 0 : errno;
    }

private:
    int fd_;
};

// A character device (a terminal, /dev/null) is written through as any program would
// write to it; it cannot be replaced by renaming. Non-blocking, so that a device that
// takes no more cannot hold up the window.
void writeThrough(const QString& path, const QByteArray& bytes)
{
    Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        cannotCreate(path, systemErrorText(errno));
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.constData() + written,
                                  static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            cannotCreate(path, systemErrorText(n < 0 ? errno : EIO));
        written += n;
    }
    if (const int error = fd.close())
        cannotCreate(path, systemErrorText(error));
}

// Writes a new file beside the old one and renames it into place, checking every step
// at which a write error can surface: the write, the flush of Qt's buffer, the sync to
// the disk and the rename. Until the rename the old file is untouched.
void replaceByRenaming(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // A file the user may write in a folder the user may not: written in place, the only
    // way left, as any editor does.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        cannotCreate(path, file.errorString());

    QString error;
    if (file.write(bytes) != bytes.size() || !file.flush())
        error = file.errorString();
    else if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        error = systemErrorText(errno);

    if (!error.isEmpty()) {
        // commit() after cancelWriting() removes the new file; the destructor must not be
        // left to do it, as in place it would remove the user's own file.
        file.cancelWriting();
        file.commit();
        cannotCreate(path, error);
    }
    if (!file.commit())
        cannotCreate(path, file.errorString());
}

} // namespace

QString loadTextFile(const QString& path, qint64 capacity)
{
    return normalizeLineBreaks(decodeText(loadFileBytes(path, capacity)));
}

QByteArray loadFileBytes(const QString& path, qint64 capacity)
{
    // Non-blocking, so that neither a named pipe nor a terminal can hold up the window.
    Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        cannotOpen(path, systemErrorText(errno));
    struct stat status = {};
    if (::fstat(fd.get(), &status) != 0)
        cannotOpen(path, systemErrorText(errno));
    // Regular files, and character devices as the old program read them (/dev/zero
    // stops at the capacity below). A pipe would wait for a writer or read as empty.
    if (!S_ISREG(status.st_mode) && !S_ISCHR(status.st_mode))
        cannotOpen(path, notAFileReason(status.st_mode));

    // One byte past the capacity tells a file that is too long without reading it all.
    QByteArray bytes(capacity + 1, Qt::Uninitialized);
    qint64 size = 0;
    while (size < bytes.size()) {
        const ssize_t n =
            ::read(fd.get(), bytes.data() + size, static_cast<size_t>(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            cannotOpen(path, systemErrorText(errno));
        if (n == 0)
            break;
        size += n;
    }
    if (size > capacity)
        throw FileError(
            QCoreApplication::translate("TextFile", "Text exceeds memo capacity").toStdString());
    bytes.truncate(size);
    return bytes;
}

void requireTextFile(const QString& path)
{
    if (!isText(loadFileBytes(path, TextBoxCapacity)))
        cannotOpen(path, QCoreApplication::translate("TextFile", "Is not a text file"));
}

void saveFile(const QString& path, const QByteArray& bytes)
{
    // What the name stands for, following symbolic links: the file a link names is
    // written and the link stays a link.
    struct stat status = {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &status) == 0;
    if (exists && S_ISCHR(status.st_mode)) {
        writeThrough(path, bytes);
        return;
    }
    // Renaming would put a regular file in place of a pipe, socket or disk.
    if (exists && !S_ISREG(status.st_mode))
        cannotCreate(path, notAFileReason(status.st_mode));
    // Replacing the file by renaming only needs the folder's permission: refuse a file
    // that the user may not write, as creating it in place would.
    if (exists && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        cannotCreate(path, systemErrorText(errno));
    replaceByRenaming(path, bytes);
}

void saveTextFile(const QString& path, const QString& text)
{
    saveFile(path, encodeText(text));
}

} // namespace platform

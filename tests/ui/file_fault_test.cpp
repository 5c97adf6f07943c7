// Open and Save when the file system says no: real pipes, devices, links, permissions and a
// full disk, each row with the message the user sees and what is on disk afterwards.
#include "form_test.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The same text as the memo holds it and, below, as Save writes it: line breaks become CR LF, and
// none is added after the last line.
const QString Example = QStringLiteral("1,2=7;\n1,3=9;\n2,12=5;");
const QByteArray ExampleBytes("1,2=7;\r\n1,3=9;\r\n2,12=5;");
// Differs from ExampleBytes, so a file that kept its content can be told from one that was
// written.
const QByteArray OldBytes("1,12=5;");

// Set by run-on-small-disk.sh: an empty tmpfs of a few pages, ours alone.
const char* const SmallDiskVariable = "DEYROUTE_SMALL_DISK";

// Each value is a situation prepare() sets up on the disk before a save; the data rows carry it as
// a column.
enum class Fault {
    FullDisk,
    NamedPipe,
    NullDevice,
    FullDevice,
    ReadOnlyFile,
    ReadOnlyFolderExistingFile,
    ReadOnlyFolderNewFile,
    MissingFolder,
    Folder,
    SymbolicLink,
    DanglingLink,
};

// What stands at a path afterwards, without following a link.
QString kindAt(const QString& path)
{
    // lstat reports a link itself, so a link is seen as such even when its target is missing. A
    // failed call counts as "nothing".
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("pipe");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("device");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("file");
}

// Follows links, unlike kindAt(). The marker keeps a file that cannot be opened apart from an
// empty one, and a folder gives the marker too.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QFile buffers what is written, so a lack of space may show only at flush(); without it the
    // function could report success too early.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Writes filler until the disk holding `folder` has no block left.
bool fillDisk(const QString& folder)
{
    QFile filler(folder + "/filler");
    // Without buffering each write goes to the system at once, so a short count shows the moment
    // the space runs out.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    // Then byte by byte, so that not even a partial block is left.
    while (filler.write("f", 1) == 1) {
    }
    // True only if a write was refused, which is the sign that the disk is full. The filler file
    // stays behind to hold the space, and the full-disk row lists it.
    return filler.error() != QFileDevice::NoError;
}

// A device node that can be used: mknod needs root, and a folder on a file system
// mounted "nodev" takes the node but refuses to open it.
bool makeDevice(const QString& path, unsigned major, unsigned minor)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(major, minor)) != 0)
        return false;
    QFile device(path);
    if (device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    // A node that cannot be opened is taken away again, leaving the path free.
    QFile::remove(path);
    return false;
}

// The error text comes from the system for the given errno, so the expectation follows the wording
// of the machine. %1 is left in place until the test knows the path.
QString cannotCreate(int error)
{
    return "Cannot create file \"%1\". " + qt_error_string(error) + ".";
}

QString cannotOpen(const QString& reason)
{
    return "Cannot open file \"%1\". " + reason + ".";
}

} // namespace

// addColumn<Fault>() and QFETCH need the type registered, and the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Fault)

class FileFaultTest : public FormTest
{
    Q_OBJECT

public:
    explicit FileFaultTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    std::unique_ptr<QTemporaryDir> dir_;

    // Queues one name for the file dialog and triggers the command; a second dialog would find the
    // queue empty and be cancelled.
    void choose(QAction* command, const QString& file)
    {
        prompter_.answers = {file};
        command->trigger();
    }

    // Puts the fault in place; the name to save under, or empty when this machine cannot
    // make the fault (the row is then skipped).
    QString prepare(Fault fault, QString& skipReason)
    {
        const QString folder = dir_->path();
        const QString target = folder + "/graph.dey";
        const bool root = geteuid() == 0;
        switch (fault) {
        case Fault::FullDisk: {
            const QByteArray disk = qgetenv(SmallDiskVariable);
            if (disk.isEmpty()) {
                skipReason = "needs a small disk of its own (run-on-small-disk.sh)";
                return {};
            }
            const QString onDisk = QString::fromLocal8Bit(disk) + "/graph.dey";
            // The old file goes first, while there is room; then the rest of the disk is filled.
            // An empty name without a skip reason makes the test fail, not skip.
            if (!write(onDisk, OldBytes) || !fillDisk(QString::fromLocal8Bit(disk)))
                return {};
            return onDisk;
        }
        case Fault::NamedPipe:
            return ::mkfifo(QFile::encodeName(target).constData(), 0644) == 0 ? target : QString();
        case Fault::NullDevice:
        case Fault::FullDevice:
            // On Linux character device 1:3 is the null device, which swallows what is written,
            // and 1:7 the full one, which answers a write with ENOSPC.
            if (!makeDevice(target, 1, fault == Fault::NullDevice ? 3 : 7)) {
                skipReason = "no usable device node here (needs root, a file system without nodev)";
                return {};
            }
            return target;
        case Fault::ReadOnlyFile:
            if (root) {
                skipReason = "root writes every file; runs again as an ordinary user";
                return {};
            }
            write(target, OldBytes);
            QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadUser);
            return target;
        case Fault::ReadOnlyFolderExistingFile:
        case Fault::ReadOnlyFolderNewFile: {
            if (root) {
                skipReason = "root writes every folder; runs again as an ordinary user";
                return {};
            }
            const QString locked = folder + "/locked";
            QDir().mkdir(locked);
            const QString file = locked + "/graph.dey";
            if (fault == Fault::ReadOnlyFolderExistingFile)
                write(file, OldBytes);
            // Locked last, after the file is in it. Read and search rights stay, so the path can
            // still be looked up, but no entry can be added or removed.
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
            return file;
        }
        case Fault::MissingFolder:
            return folder + "/nowhere/graph.dey";
        case Fault::Folder:
            QDir().mkdir(target);
            return target;
        case Fault::SymbolicLink:
            write(folder + "/real.dey", OldBytes);
            QFile::link(folder + "/real.dey", target);
            return target;
        case Fault::DanglingLink:
            // The link points to a file that is not there: the save has to create real.dey through
            // it.
            QFile::link(folder + "/real.dey", target);
            return target;
        }
        return {};
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(openWindow());
    }

    void cleanup()
    {
        form_.reset();
        // A locked folder must be opened up again before it can be removed.
        QFile::setPermissions(dir_->path() + "/locked",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        dir_.reset();
    }

    void saveUnderFaults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message"); // %1: the full path; empty: saved
        QTest::addColumn<QString>("kindAfter");
        QTest::addColumn<QByteArray>("bytesAfter");   // of the file the name leads to
        QTest::addColumn<QStringList>("folderAfter"); // the files beside it

        // The old content must survive a save that finds no room, and the folder list would show a
        // partial or temporary file left behind.
        QTest::newRow("full disk") << Fault::FullDisk << cannotCreate(ENOSPC) << "file" << OldBytes
                                   << QStringList{"filler", "graph.dey"};
        QTest::newRow("named pipe")
            << Fault::NamedPipe << QString("Cannot create file \"%1\". Is a named pipe.") << "pipe"
            << QByteArray() << QStringList{};
        QTest::newRow("device written through")
            << Fault::NullDevice << QString() << "device" << QByteArray() << QStringList{};
        QTest::newRow("device that is full") << Fault::FullDevice << cannotCreate(ENOSPC)
                                             << "device" << QByteArray() << QStringList{};
        QTest::newRow("read-only file") << Fault::ReadOnlyFile << cannotCreate(EACCES) << "file"
                                        << OldBytes << QStringList{"graph.dey"};
        // No file can be made beside this one, so the save cannot depend on a temporary file there
        // and a rename.
        QTest::newRow("read-only folder, writable file")
            << Fault::ReadOnlyFolderExistingFile << QString() << "file" << ExampleBytes
            << QStringList{"graph.dey"};
        QTest::newRow("read-only folder, new file")
            << Fault::ReadOnlyFolderNewFile << cannotCreate(EACCES) << "nothing"
            << QByteArray("<unreadable>") << QStringList{};
        QTest::newRow("missing folder") << Fault::MissingFolder << cannotCreate(ENOENT) << "nothing"
                                        << QByteArray("<unreadable>") << QStringList{};
        QTest::newRow("folder") << Fault::Folder << cannotCreate(EISDIR) << "folder"
                                << QByteArray("<unreadable>") << QStringList{};
        QTest::newRow("symbolic link: the file it names is written")
            << Fault::SymbolicLink << QString() << "link" << ExampleBytes
            << QStringList{"graph.dey", "real.dey"};
        QTest::newRow("dangling link: the file it names is made")
            << Fault::DanglingLink << QString() << "link" << ExampleBytes
            << QStringList{"graph.dey", "real.dey"};
    }

    void saveUnderFaults()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        QFETCH(QString, kindAfter);
        QFETCH(QByteArray, bytesAfter);
        QFETCH(QStringList, folderAfter);

        QString skipReason;
        const QString file = prepare(fault, skipReason);
        // Looked at before the name, because a skipped row returns an empty name as well.
        if (!skipReason.isEmpty())
            QSKIP(qPrintable(skipReason));
        QVERIFY2(!file.isEmpty(), "could not put the fault in place");

        form_->Memo1->setPlainText(Example);
        // A pipe without a reader can block a writer, so the time is checked too.
        QElapsedTimer clock;
        clock.start();
        choose(form_->N3, file);
        QVERIFY2(clock.elapsed() < 5000, "Save held up the window");

        QCOMPARE(lastMessage(), message.isEmpty() ? QString() : message.arg(file));
        QCOMPARE(kindAt(file), kindAfter);
        // Reading a pipe would wait for a writer, a device has no content of its own.
        if (kindAfter != "pipe" && kindAfter != "device") {
            QCOMPARE(bytesOf(file), bytesAfter);
            const QFileInfo info(file);
            // System brings in links that lead nowhere and special files, Hidden a temporary file
            // with a leading dot. Files leaves folders out, which is why the folder row expects an
            // empty list.
            QStringList beside =
                info.absoluteDir().entryList(QDir::Files | QDir::System | QDir::Hidden);
            QCOMPARE(beside, folderAfter);
        }
        QCOMPARE(form_->Memo1->toPlainText(), Example);
    }

    void openUnderFaults_data()
    {
        QTest::addColumn<QString>("name"); // what to open; relative names lie in the test folder
        QTest::addColumn<QString>("message");

        QTest::newRow("named pipe with no writer")
            << "pipe.dey" << cannotOpen(QStringLiteral("Is a named pipe"));
        // The device gives bytes without end, so Open has to stop reading by itself once the text
        // is too long for the memo.
        QTest::newRow("endless device") << "/dev/zero"
                                        << "Text exceeds memo capacity.";
        QTest::newRow("dangling link") << "dangling.dey" << cannotOpen(qt_error_string(ENOENT));
    }

    void openUnderFaults()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString folder = dir_->path();
        // Pipe and dangling link are made for each row; the row's name picks one of them or, being
        // absolute, leads out of the folder unchanged.
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe.dey").constData(), 0644), 0);
        QVERIFY(QFile::link(folder + "/missing.dey", folder + "/dangling.dey"));
        const QString file = QDir(folder).absoluteFilePath(name);

        form_->Memo1->setPlainText(Example);
        QElapsedTimer clock;
        clock.start();
        choose(form_->N2, file);
        QVERIFY2(clock.elapsed() < 5000, "Open held up the window");
        // Only messages with a place for the path take one; the memo message has none, and arg()
        // would warn.
        QCOMPARE(lastMessage(), message.contains("%1") ? message.arg(file) : message);
        QCOMPARE(form_->Memo1->toPlainText(), Example);
    }

    void openFollowsASymbolicLink()
    {
        const QString folder = dir_->path();
        QVERIFY(write(folder + "/real.dey", ExampleBytes));
        QVERIFY(QFile::link(folder + "/real.dey", folder + "/link.dey"));
        choose(form_->N2, folder + "/link.dey");
        QCOMPARE(lastMessage(), QString());
        // The CR LF of the file comes back as plain line breaks in the memo.
        QCOMPARE(form_->Memo1->toPlainText(), Example);
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<FileFaultTest>(argc, argv);
}

#include "file_fault_test.moc"

#include "run_report.h"

#include "report_row.h"
#include "report_table.h"
#include "usage.h"

#include "platform/application.h"
#include "platform/text_file.h"
#include "ui/picture_export.h"
#include "ui/report_pdf.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace report {
namespace {

constexpr int Success = 0;
constexpr int Failure = 1;
constexpr int UsageFailure = 2;

void write(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

void write(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// The name the program was started by, without its folder, as the window's error boxes
// name it.
std::string programName(int argc, char** argv)
{
    if (argc < 1 || !argv[0] || !*argv[0])
        return "deyroute";
    const std::string path = argv[0];
    return path.substr(path.find_last_of('/') + 1);
}

// Pictures need fonts, and fonts a GUI application: on Qt's offscreen platform, so that
// still no display is needed. Without them a core application, which loads no platform
// plugin at all. Either sets the locale as the window does, so the system's reasons in
// file messages come in the same words as Open's.
std::unique_ptr<QCoreApplication> applicationFor(int& argc, char** argv,
                                                 const Invocation& invocation)
{
    if (invocation.picturesFolder.empty() && invocation.pdfFolder.empty())
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

// The file's name in the folder: its own name without ".dey", then `extension`.
QString outputPath(const std::string& folder, const QString& file, const QString& extension)
{
    QString name = QFileInfo(file).fileName();
    if (name.endsWith(QStringLiteral(".dey"), Qt::CaseInsensitive))
        name.chop(4);
    return QDir(QFile::decodeName(folder.c_str())).filePath(name + extension);
}

// The picture and the PDF of a file that was read. Returns false, with the save's message
// on standard error, when one could not be written.
bool writePictures(const Invocation& invocation, const ReportRow& row, const std::string& program)
{
    bool written = true;
    const auto save = [&](const std::string& folder, const QString& extension,
                          const auto& bytesOf) {
        if (folder.empty())
            return;
        try {
            platform::saveFile(outputPath(folder, row.file, extension), bytesOf());
        } catch (const platform::FileError& error) {
            // As for a file not read: its line first, the message as the error box words it.
            std::fflush(stdout);
            write(stderr,
                  program + ": " +
                      platform::errorBoxText(QString::fromUtf8(error.what())).toStdString() + "\n");
            written = false;
        }
    };
    save(invocation.picturesFolder, QStringLiteral(".svg"),
         [&] { return PictureSvg(PictureOfEdgeList(row.lines), PictureSize); });
    save(invocation.pdfFolder, QStringLiteral(".pdf"),
         [&] { return ReportPdf(row.lines, row.file, QDateTime::currentDateTime()); });
    return written;
}

int writeReport(int& argc, char** argv, const Invocation& invocation)
{
    const std::unique_ptr<QCoreApplication> application = applicationFor(argc, argv, invocation);
    const std::string program = programName(argc, argv);
    const TableFormat format = invocation.csv ? TableFormat::Csv : TableFormat::Tabs;

    write(stdout, reportHeader(format));
    bool everyFileRead = true;
    for (const std::string& file : invocation.files) {
        const ReportRow row = reportEdgeListFile(QFile::decodeName(file.c_str()));
        write(stdout, reportLine(row, format));
        if (!row.fileRead) {
            everyFileRead = false;
            // Its line first, where both streams go to one terminal.
            std::fflush(stdout);
            write(stderr, program + ": " + row.walk.toStdString() + "\n");
        } else if (!writePictures(invocation, row, program)) {
            everyFileRead = false;
        }
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        write(stderr, program + ": ошибка записи: " + std::strerror(errno) + "\n");
        return Failure;
    }
    return everyFileRead ? Success : Failure;
}

} // namespace

int runWithoutWindow(int& argc, char** argv, const Invocation& invocation)
{
    const std::string program = programName(argc, argv);
    switch (invocation.action) {
    case Invocation::Action::Help:
        write(stdout, helpText(program));
        return std::fflush(stdout) == 0 ? Success : Failure;
    case Invocation::Action::Version:
        write(stdout, versionText(program));
        return std::fflush(stdout) == 0 ? Success : Failure;
    case Invocation::Action::UsageError:
        write(stderr, usageErrorText(program, invocation.error));
        return UsageFailure;
    case Invocation::Action::Report:
        return writeReport(argc, argv, invocation);
    case Invocation::Action::OpenWindow:
        break;
    }
    return UsageFailure;
}

} // namespace report

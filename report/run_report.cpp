#include "run_report.h"

#include "batch_language.h"
#include "output_names.h"
#include "report_row.h"
#include "report_table.h"
#include "run_collect.h"
#include "run_generate.h"
#include "usage.h"

#include "picture/picture_export.h"
#include "platform/application.h"
#include "platform/text_file.h"
#include "printout/report_pdf.h"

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
#include <vector>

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

// The file's output in `folder`. The folder itself must exist, as a mistyped one should
// not be made; the folders below it that the files' own folders give are made.
QString outputPath(const std::string& folder, const OutputName& name, const QString& extension)
{
    const QDir top(QFile::decodeName(folder.c_str()));
    const QString path = top.filePath(name.stem + extension);
    const QString below = QFileInfo(name.stem).path();
    // A folder not made is said by the save that follows, in the error box's words.
    if (below != QStringLiteral(".") && top.exists())
        top.mkpath(below);
    return path;
}

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// "рисунок и PDF для «ФАЙЛ» не записаны: ПОЧЕМУ", as far as they were asked for.
std::string outputsNotWritten(const Invocation& invocation, const std::string& file,
                              const QString& reason)
{
    const bool picture = !invocation.picturesFolder.empty();
    const bool pdf = !invocation.pdfFolder.empty();
    const QString pattern =
        picture && pdf
            ? QCoreApplication::translate("Report", "рисунок и PDF для «%1» не записаны: %2")
        : picture ? QCoreApplication::translate("Report", "рисунок для «%1» не записан: %2")
                  : QCoreApplication::translate("Report", "PDF для «%1» не записан: %2");
    return pattern.arg(q(file), reason).toStdString();
}

void sayError(const std::string& program, const std::string& message)
{
    // Its line first, where both streams go to one terminal.
    std::fflush(stdout);
    write(stderr, program + ": " + message + "\n");
}

// The picture and the PDF of a file that was read. Returns false, with the reason on
// standard error, when one was not written: it could not be, or its name belongs to an
// earlier file of the run, whose outputs are never replaced.
bool writePictures(const Invocation& invocation, const std::vector<OutputName>& names,
                   std::size_t index, const ReportRow& row, const std::string& program)
{
    if (invocation.picturesFolder.empty() && invocation.pdfFolder.empty())
        return true;
    const OutputName& name = names[index];
    if (name.takenBy >= 0) {
        const std::string& earlier = invocation.files[static_cast<std::size_t>(name.takenBy)];
        const QString reason =
            name.sameFile ? QCoreApplication::translate("Report", "тот же файл уже указан как «%1»")
                                .arg(q(earlier))
                          : QCoreApplication::translate("Report", "имя «%1» уже занято файлом «%2»")
                                .arg(name.stem, q(earlier));
        sayError(program, outputsNotWritten(invocation, invocation.files[index], reason));
        return false;
    }
    bool written = true;
    const auto save = [&](const std::string& folder, const QString& extension,
                          const auto& bytesOf) {
        if (folder.empty())
            return;
        try {
            platform::saveFile(outputPath(folder, name, extension), bytesOf());
        } catch (const platform::FileError& error) {
            // As for a file not read: the message as the error box words it.
            sayError(program,
                     platform::errorBoxText(QString::fromUtf8(error.what())).toStdString());
            written = false;
        }
    };
    save(invocation.picturesFolder, QStringLiteral(".svg"),
         [&] { return PictureSvg(PictureOfEdgeList(row.lines), PictureSize); });
    save(invocation.pdfFolder, QStringLiteral(".pdf"), [&] {
        return ReportPdf(row.lines, name.shown, QDateTime::currentDateTime(), nullptr, row.notes);
    });
    return written;
}

int writeReport(int& argc, char** argv, const Invocation& invocation)
{
    const std::unique_ptr<QCoreApplication> application = applicationFor(argc, argv, invocation);
    SpeakLanguageOf(invocation);
    const std::string program = programName(argc, argv);
    const TableFormat format = invocation.csv ? TableFormat::Csv : TableFormat::Tabs;

    std::vector<QString> files;
    for (const std::string& file : invocation.files)
        files.push_back(QFile::decodeName(file.c_str()));
    const std::vector<OutputName> names = outputNames(files, QDir::currentPath());

    // Folders below DIR are made for the files' own folders; DIR itself must be there, as
    // a mistyped one would otherwise be made without a word. Said once, not once a file;
    // the lines of the report still come.
    Invocation outputs = invocation;
    bool foldersThere = true;
    for (std::string* folder : {&outputs.picturesFolder, &outputs.pdfFolder}) {
        if (!folder->empty() && !QFileInfo(QFile::decodeName(folder->c_str())).isDir()) {
            sayError(
                program,
                (folder == &outputs.pdfFolder
                     ? QCoreApplication::translate("Report", "папки «%1» нет: PDF не записаны")
                     : QCoreApplication::translate("Report", "папки «%1» нет: рисунки не записаны"))
                    .arg(q(*folder))
                    .toStdString());
            folder->clear();
            foldersThere = false;
        }
    }

    write(stdout, reportHeader(format));
    bool everyFileRead = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ReportRow row = reportEdgeListFile(files[i], {invocation.goal, {}});
        write(stdout, reportLine(row, format));
        if (!row.fileRead) {
            everyFileRead = false;
            sayError(program, row.walk.toStdString());
        } else if (!writePictures(outputs, names, i, row, program)) {
            everyFileRead = false;
        }
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int error = errno;
        write(stderr, program + ": " +
                          QCoreApplication::translate("Report", "ошибка записи: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(error)))
                              .toStdString() +
                          "\n");
        return Failure;
    }
    return everyFileRead && foldersThere ? Success : Failure;
}

// The help, the version and a usage error, in the user's language. The command line was
// parsed before any application could hold a translator: a usage error is found again,
// now in that language.
int writeUsage(int& argc, char** argv, const Invocation& invocation)
{
    const std::string program = programName(argc, argv);
    const std::vector<std::string> arguments(argv + (argc > 0), argv + argc);
    const QCoreApplication application(argc, argv);
    SpeakLanguageOf(invocation);
    switch (invocation.action) {
    case Invocation::Action::Help:
        write(stdout, helpText(program));
        return std::fflush(stdout) == 0 ? Success : Failure;
    case Invocation::Action::Version:
        write(stdout, versionText(program));
        return std::fflush(stdout) == 0 ? Success : Failure;
    default:
        write(stderr, usageErrorText(program, parseCommandLine(arguments).error));
        return UsageFailure;
    }
}

} // namespace

int runWithoutWindow(int& argc, char** argv, const Invocation& invocation)
{
    const std::string program = programName(argc, argv);
    switch (invocation.action) {
    case Invocation::Action::Help:
    case Invocation::Action::Version:
    case Invocation::Action::UsageError:
        return writeUsage(argc, argv, invocation);
    case Invocation::Action::Report:
        return writeReport(argc, argv, invocation);
    case Invocation::Action::Generate:
        return runGenerate(argc, argv, program, invocation);
    case Invocation::Action::Collect:
        return runCollect(argc, argv, program, invocation);
    case Invocation::Action::OpenWindow:
        break;
    }
    return UsageFailure;
}

} // namespace report

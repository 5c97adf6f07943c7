#include "run_report.h"

#include "report_row.h"
#include "report_table.h"
#include "usage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

int writeReport(int& argc, char** argv, const Invocation& invocation)
{
    // A core application, not the window's: no display is needed and no platform plugin
    // is loaded. It sets the locale as the window does, so the system's reasons in file
    // messages come in the same words as Open's.
    QCoreApplication application(argc, argv);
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

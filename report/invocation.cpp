#include "invocation.h"

#include "platform/command_line.h"

namespace report {
namespace {

Invocation usageError(std::string error)
{
    Invocation invocation;
    invocation.action = Invocation::Action::UsageError;
    invocation.error = std::move(error);
    return invocation;
}

Invocation unknownOption(const std::string& argument)
{
    if (argument[1] == '-')
        return usageError("нераспознанный параметр «" + argument + "»");
    return usageError("неверный параметр — «" + argument.substr(1) + "»");
}

} // namespace

Invocation parseCommandLine(const std::vector<std::string>& arguments)
{
    Invocation invocation;
    bool report = false;
    std::string needsReport; // the first option that makes sense only with the report
    std::string needsWindow; // the first of Qt's options, which make sense only without it
    bool optionsEnded = false;
    // By index, so that an option can take the argument after it as its value.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // "-" alone is a file's name, as in every GNU program.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            invocation.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            invocation.action = Invocation::Action::Help;
            return invocation;
        } else if (argument == "--version") {
            invocation.action = Invocation::Action::Version;
            return invocation;
        } else if (argument == "--report" || argument == "-r") {
            report = true;
        } else if (argument == "--csv") {
            invocation.csv = true;
            needsReport = needsReport.empty() ? argument : needsReport;
        } else if (argument == "--pictures" || argument == "--pdf") {
            // The folder is the next argument whatever it looks like, as getopt takes it.
            if (i + 1 == arguments.size())
                return usageError("параметру «" + argument + "» нужна ПАПКА");
            (argument == "--pdf" ? invocation.pdfFolder : invocation.picturesFolder) =
                arguments[++i];
            needsReport = needsReport.empty() ? argument : needsReport;
        } else if (const platform::QtOption qt = platform::qtOption(argument);
                   qt != platform::QtOption::None) {
            invocation.qtArguments.push_back(argument);
            if (qt == platform::QtOption::WithValue) {
                if (i + 1 == arguments.size())
                    return usageError("параметру «" + argument + "» нужно значение");
                invocation.qtArguments.push_back(arguments[++i]);
            }
            needsWindow = needsWindow.empty() ? argument : needsWindow;
        } else {
            return unknownOption(argument);
        }
    }
    if (!report) {
        if (!needsReport.empty())
            return usageError("параметр «" + needsReport + "» допустим только вместе с «--report»");
        return invocation;
    }
    if (!needsWindow.empty())
        return usageError("параметр «" + needsWindow + "» недопустим вместе с «--report»");
    if (invocation.files.empty())
        return usageError("не указан ни один файл для «--report»");
    invocation.action = Invocation::Action::Report;
    return invocation;
}

} // namespace report

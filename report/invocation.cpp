#include "invocation.h"

#include <algorithm>

namespace report {
namespace {

bool isReportOption(const std::string& argument)
{
    return argument == "--report" || argument == "-r" || argument == "--csv" ||
           argument == "--pictures" || argument == "--pdf" || argument == "--help" ||
           argument == "--version";
}

bool asksForReport(const std::vector<std::string>& arguments)
{
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    return std::any_of(arguments.begin(), optionsEnd, isReportOption);
}

Invocation usageError(std::string error)
{
    Invocation invocation;
    invocation.action = Invocation::Action::UsageError;
    invocation.error = std::move(error);
    return invocation;
}

} // namespace

Invocation parseCommandLine(const std::vector<std::string>& arguments)
{
    Invocation invocation;
    if (!asksForReport(arguments))
        return invocation;

    bool report = false;
    std::string needsReport; // the first option that makes sense only with the report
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
        } else if (argument[1] == '-') {
            return usageError("нераспознанный параметр «" + argument + "»");
        } else {
            return usageError("неверный параметр — «" + argument.substr(1) + "»");
        }
    }
    if (!report)
        return usageError("параметр «" + needsReport + "» допустим только вместе с «--report»");
    if (invocation.files.empty())
        return usageError("не указан ни один файл для «--report»");
    invocation.action = Invocation::Action::Report;
    return invocation;
}

} // namespace report

#include "invocation.h"

#include "platform/command_line.h"

#include <QCoreApplication>
#include <QString>

#include <set>
#include <stdexcept>

namespace report {
namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

Invocation usageError(std::string error)
{
    Invocation invocation;
    invocation.action = Invocation::Action::UsageError;
    invocation.error = std::move(error);
    return invocation;
}

Invocation usageError(const QString& error)
{
    return usageError(error.toStdString());
}

Invocation unknownOption(const std::string& argument)
{
    if (argument[1] == '-')
        return usageError(QCoreApplication::translate("CommandLine", "нераспознанный параметр «%1»")
                              .arg(q(argument)));
    return usageError(QCoreApplication::translate("CommandLine", "неверный параметр — «%1»")
                          .arg(q(argument.substr(1))));
}

// A command without a window speaks the language --lang names; the window its menu's.
std::optional<platform::Language> languageOf(const std::string& code)
{
    return platform::LanguageFromCode(q(code));
}

// The language a command line names, looked for before it is parsed, so that an error
// found before --lang (or in an option after it) is said in that language too.
std::optional<platform::Language> languageNamed(const std::vector<std::string>& arguments)
{
    for (std::size_t i = 0; i + 1 < arguments.size() && arguments[i] != "--"; ++i) {
        if (arguments[i] == "--lang")
            return languageOf(arguments[i + 1]);
    }
    return std::nullopt;
}

// An option that takes a value, by its long name: given twice, one of the two values would
// be dropped without a word.
std::string valueOptionName(const std::string& argument)
{
    if (argument == "-g")
        return "--generate";
    for (const char* name : {"--generate", "--out", "--seed", "--difficulty", "--roster",
                             "--secret", "--goal", "--pdf", "--pictures", "--lang"}) {
        if (argument == name)
            return name;
    }
    return {};
}

// A wrong value is a usage error, said at once; `invocation.error` carries it out.
bool takeGenerateOptionOrFail(const std::vector<std::string>& arguments, std::size_t& i,
                              Invocation& invocation, bool& generate)
{
    try {
        return takeGenerateOption(arguments, i, invocation.generate, generate);
    } catch (const std::invalid_argument& error) {
        invocation.error = error.what();
        return false;
    }
}

// The generator writes files of its own and reads none: the report's options, files and
// Qt's options make no sense with it.
Invocation generateInvocation(Invocation invocation, bool report, const std::string& needsReport,
                              const std::string& needsWindow)
{
    if (report)
        return usageError(QCoreApplication::translate(
            "CommandLine", "параметры «--generate» и «--report» несовместимы"));
    for (const std::string& other : {needsReport, needsWindow}) {
        if (!other.empty())
            return usageError(QCoreApplication::translate(
                                  "CommandLine", "параметр «%1» недопустим вместе с «--generate»")
                                  .arg(q(other)));
    }
    if (!invocation.files.empty())
        return usageError(QCoreApplication::translate(
                              "CommandLine", "лишний аргумент «%1»: «--generate» не читает файлов")
                              .arg(q(invocation.files.front())));
    const GenerateRequest& request = invocation.generate;
    if (request.roster.empty() && request.count == 0)
        return usageError(QCoreApplication::translate(
            "CommandLine", "параметру «--generate» нужно число вариантов"));
    if (!request.roster.empty()) {
        if (request.count != 0)
            return usageError(QCoreApplication::translate(
                "CommandLine", "с «--roster» вариантов столько, сколько учеников: число у "
                               "«--generate» лишнее"));
        if (request.secret.empty())
            return usageError(QCoreApplication::translate(
                "CommandLine", "для «--roster» нужно секретное слово: --secret СЛОВО"));
        if (request.seed)
            return usageError(QCoreApplication::translate(
                "CommandLine", "параметры «--seed» и «--roster» несовместимы: зёрна учеников "
                               "даёт секретное слово"));
    } else if (!request.secret.empty()) {
        return usageError(QCoreApplication::translate(
            "CommandLine", "параметр «--secret» допустим только вместе с «--roster»"));
    }
    if (request.folder.empty())
        return usageError(QCoreApplication::translate("CommandLine",
                                                      "для «--generate» нужна папка: --out ПАПКА"));
    invocation.action = Invocation::Action::Generate;
    return invocation;
}

// The collector reads attempt files and writes one table: only the class list, its word,
// CSV and the table's file make sense with it.
Invocation collectInvocation(Invocation invocation, const std::string& notForCollect)
{
    if (!notForCollect.empty())
        return usageError(QCoreApplication::translate(
                              "CommandLine", "параметр «%1» недопустим вместе с «--collect»")
                              .arg(q(notForCollect)));
    if (invocation.files.empty())
        return usageError(QCoreApplication::translate(
            "CommandLine", "не указан ни один файл или папка для «--collect»"));
    const GenerateRequest& request = invocation.generate;
    if (!request.roster.empty() && request.secret.empty())
        return usageError(QCoreApplication::translate(
            "CommandLine", "для «--roster» нужно секретное слово: --secret СЛОВО"));
    if (request.roster.empty() && !request.secret.empty())
        return usageError(QCoreApplication::translate(
            "CommandLine", "параметр «--secret» допустим только вместе с «--roster»"));
    invocation.collectOut = request.folder;
    invocation.action = Invocation::Action::Collect;
    return invocation;
}

Invocation parse(const std::vector<std::string>& arguments)
{
    Invocation invocation;
    bool report = false;
    bool generate = false;
    std::string needsGenerate; // the first of the generator's options
    std::string needsReport;   // the first option that makes sense only with the report
    std::string needsWindow;   // the first of Qt's options, which make sense only without it
    bool optionsEnded = false;
    bool collect = false;
    std::string notForCollect;          // the first option that makes no sense with --collect
    std::set<std::string> givenOptions; // the options with a value met so far
    std::string needsBatch;             // an option of the commands without a window only (--lang)
    // By index, so that an option can take the argument after it as its value.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // "-" alone is a file's name, as in every GNU program.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            invocation.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (const std::string name = valueOptionName(argument);
                   !name.empty() && !givenOptions.insert(name).second) {
            return usageError(
                QCoreApplication::translate("CommandLine", "параметр «%1» указан дважды")
                    .arg(q(name)));
        } else if (argument == "--help") {
            invocation.action = Invocation::Action::Help;
            return invocation;
        } else if (argument == "--version") {
            invocation.action = Invocation::Action::Version;
            return invocation;
        } else if (argument == "--collect") {
            collect = true;
        } else if (argument == "--report" || argument == "-r") {
            report = true;
            notForCollect = notForCollect.empty() ? argument : notForCollect;
        } else if (argument == "--csv") {
            invocation.csv = true;
            needsReport = needsReport.empty() ? argument : needsReport;
        } else if (argument == "--goal") {
            const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
            if (value.empty() || value.size() > 2 ||
                value.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(value) < 1 || std::stoi(value) > 12)
                return usageError(QCoreApplication::translate(
                    "CommandLine", "параметру «--goal» нужен номер узла от 1 до 12"));
            invocation.goal = std::stoi(arguments[++i]);
            needsReport = needsReport.empty() ? argument : needsReport;
            notForCollect = notForCollect.empty() ? argument : notForCollect;
        } else if (argument == "--pictures" || argument == "--pdf") {
            // The folder is the next argument whatever it looks like, as getopt takes it.
            if (i + 1 == arguments.size())
                return usageError(
                    QCoreApplication::translate("CommandLine", "параметру «%1» нужна ПАПКА")
                        .arg(q(argument)));
            (argument == "--pdf" ? invocation.pdfFolder : invocation.picturesFolder) =
                arguments[++i];
            needsReport = needsReport.empty() ? argument : needsReport;
            notForCollect = notForCollect.empty() ? argument : notForCollect;
        } else if (argument == "--lang") {
            if (i + 1 == arguments.size())
                return usageError(QCoreApplication::translate(
                    "CommandLine", "параметру «--lang» нужен язык: ru или en"));
            invocation.language = languageOf(arguments[++i]);
            if (!invocation.language)
                return usageError(QCoreApplication::translate(
                                      "CommandLine", "неизвестный язык «%1»: допустимы ru и en")
                                      .arg(q(arguments[i])));
            needsBatch = needsBatch.empty() ? argument : needsBatch;
        } else if (const std::size_t at = i;
                   takeGenerateOptionOrFail(arguments, i, invocation, generate)) {
            if (arguments[at] != "--generate" && arguments[at] != "-g")
                needsGenerate = needsGenerate.empty() ? arguments[at] : needsGenerate;
            const bool collects = arguments[at] == "--roster" || arguments[at] == "--secret" ||
                                  arguments[at] == "--out";
            if (!collects)
                notForCollect = notForCollect.empty() ? arguments[at] : notForCollect;
        } else if (!invocation.error.empty()) {
            return usageError(invocation.error);
        } else if (const platform::QtOption qt = platform::qtOption(argument);
                   qt != platform::QtOption::None) {
            invocation.qtArguments.push_back(argument);
            if (qt == platform::QtOption::WithValue) {
                if (i + 1 == arguments.size())
                    return usageError(
                        QCoreApplication::translate("CommandLine", "параметру «%1» нужно значение")
                            .arg(q(argument)));
                invocation.qtArguments.push_back(arguments[++i]);
            }
            needsWindow = needsWindow.empty() ? argument : needsWindow;
            notForCollect = notForCollect.empty() ? argument : notForCollect;
        } else {
            return unknownOption(argument);
        }
    }
    if (collect)
        return collectInvocation(invocation, notForCollect);
    if (generate)
        return generateInvocation(invocation, report, needsReport, needsWindow);
    if (!needsGenerate.empty())
        return usageError(QCoreApplication::translate(
                              "CommandLine", "параметр «%1» допустим только вместе с «--generate»")
                              .arg(q(needsGenerate)));
    if (!report) {
        if (!needsReport.empty())
            return usageError(
                QCoreApplication::translate("CommandLine",
                                            "параметр «%1» допустим только вместе с «--report»")
                    .arg(q(needsReport)));
        // The window speaks the language of its menu, which --lang would contradict.
        if (!needsBatch.empty())
            return usageError(
                QCoreApplication::translate("CommandLine",
                                            "параметр «%1» допустим только вместе с «--report», "
                                            "«--generate» или «--collect»")
                    .arg(q(needsBatch)));
        return invocation;
    }
    if (!needsWindow.empty())
        return usageError(QCoreApplication::translate(
                              "CommandLine", "параметр «%1» недопустим вместе с «--report»")
                              .arg(q(needsWindow)));
    if (invocation.files.empty())
        return usageError(
            QCoreApplication::translate("CommandLine", "не указан ни один файл для «--report»"));
    invocation.action = Invocation::Action::Report;
    return invocation;
}

} // namespace

Invocation parseCommandLine(const std::vector<std::string>& arguments)
{
    Invocation invocation = parse(arguments);
    if (!invocation.language)
        invocation.language = languageNamed(arguments);
    return invocation;
}

} // namespace report

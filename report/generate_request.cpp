#include "generate_request.h"

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

namespace report {
namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

[[noreturn]] void fail(const QString& message)
{
    throw std::invalid_argument(message.toStdString());
}

// `missing` says what the option needs, its name as %1.
const std::string& valueOf(const std::vector<std::string>& arguments, std::size_t& i,
                           const QString& missing)
{
    if (i + 1 == arguments.size())
        fail(missing.arg(q(arguments[i])));
    return arguments[++i];
}

// Digits only: no sign, no spaces, nothing after, and no more than `limit`.
std::optional<std::uint64_t> number(const std::string& text, std::uint64_t limit)
{
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

route::Difficulty difficultyOf(const std::string& word)
{
    if (word == "лёгкий" || word == "легкий" || word == "easy")
        return route::Difficulty::Easy;
    if (word == "средний" || word == "medium")
        return route::Difficulty::Medium;
    if (word == "трудный" || word == "hard")
        return route::Difficulty::Hard;
    fail(QCoreApplication::translate(
             "CommandLine", "неверная сложность «%1»: допустимы лёгкий, средний, трудный (easy, "
                            "medium, hard)")
             .arg(q(word)));
}

} // namespace

bool takeGenerateOption(const std::vector<std::string>& arguments, std::size_t& i,
                        GenerateRequest& request, bool& generate)
{
    const std::string& argument = arguments[i];
    if (argument == "--generate" || argument == "-g") {
        generate = true;
        // With a class list the count is the list's, and the next argument one of the long
        // options that follow.
        if (i + 1 == arguments.size() || arguments[i + 1].rfind("--", 0) == 0)
            return true;
        const std::string& count = arguments[++i];
        const auto value = number(count, MaxVariants);
        if (!value || *value == 0)
            fail(QCoreApplication::translate("CommandLine",
                                             "неверное число вариантов «%1»: нужно от 1 до %2")
                     .arg(q(count), QString::number(MaxVariants)));
        request.count = static_cast<int>(*value);
    } else if (argument == "--roster") {
        request.roster =
            valueOf(arguments, i,
                    QCoreApplication::translate("CommandLine",
                                                "параметру «%1» нужно список класса (файл CSV)"));
        if (request.roster.empty())
            fail(QCoreApplication::translate("CommandLine",
                                             "пустое имя файла у параметра «--roster»"));
    } else if (argument == "--secret") {
        request.secret = valueOf(
            arguments, i,
            QCoreApplication::translate("CommandLine", "параметру «%1» нужно секретное слово"));
        if (request.secret.empty())
            fail(QCoreApplication::translate("CommandLine",
                                             "пустое секретное слово у параметра «--secret»"));
    } else if (argument == "--out") {
        request.folder = valueOf(
            arguments, i, QCoreApplication::translate("CommandLine", "параметру «%1» нужно ПАПКА"));
        if (request.folder.empty())
            fail(
                QCoreApplication::translate("CommandLine", "пустое имя папки у параметра «--out»"));
    } else if (argument == "--seed") {
        const std::string& seed = valueOf(
            arguments, i, QCoreApplication::translate("CommandLine", "параметру «%1» нужно зерно"));
        request.seed = number(seed, UINT64_MAX);
        if (!request.seed)
            fail(QCoreApplication::translate("CommandLine",
                                             "неверное зерно «%1»: нужно целое число от 0 до %2")
                     .arg(q(seed), QString::number(UINT64_MAX)));
    } else if (argument == "--difficulty") {
        request.options.difficulty = difficultyOf(
            valueOf(arguments, i,
                    QCoreApplication::translate("CommandLine", "параметру «%1» нужно сложность")));
    } else if (argument == "--negative") {
        request.options.negative = true;
    } else if (argument == "--walk-differs") {
        request.options.walkDiffers = true;
    } else if (argument == "--force") {
        request.force = true;
    } else {
        return false;
    }
    return true;
}

} // namespace report

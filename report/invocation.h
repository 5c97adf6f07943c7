#pragma once

#include "generate_request.h"

#include "platform/language.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace report {

// What the command line asks of the program.
struct Invocation
{
    enum class Action {
        OpenWindow, // the window, with the first of `files`, if any
        Report,     // the report on `files`, no window
        Generate,   // a set of exercises as `generate` asks, no window
        Collect,    // the attempt files among `files` totalled, no window
        Help,
        Version,
        UsageError, // `error` says what is wrong
    };
    Action action = Action::OpenWindow;
    std::vector<std::string> files;       // as given: the report's, or the window's to open
    std::vector<std::string> qtArguments; // the window's: Qt's own options with their values
    bool csv = false;
    std::string picturesFolder; // --pictures: each file's picture as an SVG there
    std::string pdfFolder;      // --pdf: each file's report as a PDF there
    // --goal: the node of a matrix or DOT file that is written as node 12
    std::optional<std::int64_t> goal;
    GenerateRequest generate;
    // --collect: the grade table to this file instead of standard output; the class list
    // and its word are `generate.roster` and `generate.secret`
    std::string collectOut;
    // --lang: the language the commands without a window speak; none for the user's own
    // (chosen in the window's menu, else the system's). Also set on a usage error, where
    // the command line names one, so that the error is said in it.
    std::optional<platform::Language> language;
    std::string error;
};

// Parses the arguments after the program's name. Every argument must be an option or a file
// ("--" ends the options, "-" alone is a file); anything else is a usage error before any
// window or display is asked for, so that a mistyped option never opens a window. Qt's own
// options are the window's, and an error with --report.
//
// The errors are said in the language of the translators installed: with no application
// object yet, as main() parses, in Russian. A usage error is parsed again, and so said in
// the user's language, once the application and its translators are there.
Invocation parseCommandLine(const std::vector<std::string>& arguments);

} // namespace report

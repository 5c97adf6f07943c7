#pragma once

#include <string>
#include <vector>

namespace report {

// What the command line asks of the program.
struct Invocation
{
    enum class Action {
        OpenWindow, // the window, with the file named, if any (Qt's options left to Qt)
        Report,     // the report on `files`, no window
        Help,
        Version,
        UsageError, // `error` says what is wrong
    };
    Action action = Action::OpenWindow;
    std::vector<std::string> files; // as given, for the report
    bool csv = false;
    std::string picturesFolder; // --pictures: each file's picture as an SVG there
    std::string pdfFolder;      // --pdf: each file's report as a PDF there
    std::string error;
};

// Parses the arguments after the program's name. Without any of the report's options
// (--report or -r, --csv, --pictures, --pdf, --help, --version) the command line is the window's,
// as it always was: nothing is checked, Qt takes its own options. With one of them, every argument
// must be one of them or a file ("--" ends the options).
Invocation parseCommandLine(const std::vector<std::string>& arguments);

} // namespace report

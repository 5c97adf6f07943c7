#pragma once

#include <string>
#include <vector>

namespace platform {

// How Qt takes an argument when it starts the window.
enum class QtOption {
    None,      // not Qt's: ours, or a file's name
    Alone,     // an option of Qt's own ("-reverse")
    WithValue, // an option of Qt's that takes the next argument as its value ("-platform xcb")
};

// Qt's options as Qt 6 reads them, with one dash or two ("-style=fusion" too), the X11
// ones included.
QtOption qtOption(const std::string& argument);

// The command line Qt gets for the window: the program's name and Qt's own options, none
// of ours and no file, so that Qt never takes a file's name given after "--" for an
// option. Qt keeps argc and argv for as long as the application lives; so must this.
class QtCommandLine
{
public:
    QtCommandLine(const char* program, std::vector<std::string> options);
    QtCommandLine(const QtCommandLine&) = delete;
    QtCommandLine& operator=(const QtCommandLine&) = delete;

    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

} // namespace platform

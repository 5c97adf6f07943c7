#include "command_line.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace platform {
namespace {

// QGuiApplication's, QApplication's and the X11 platform's, without their dash.
const std::string_view WithValueOptions[] = {"platform",
                                             "platformpluginpath",
                                             "platformtheme",
                                             "plugin",
                                             "qwindowgeometry",
                                             "geometry",
                                             "qwindowtitle",
                                             "title",
                                             "qwindowicon",
                                             "icon",
                                             "session",
                                             "style",
                                             "stylesheet",
                                             "display",
                                             "name",
                                             "visual"};
const std::string_view AloneOptions[] = {"reverse", "testability", "widgetcount", "nograb",
                                         "dograb"};
// Options whose value Qt takes only after "=".
const std::string_view AssignedOptions[] = {"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N> bool among(const std::string_view (&names)[N], std::string_view name)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

} // namespace

QtOption qtOption(const std::string& argument)
{
    std::string_view name = argument;
    // Qt reads "--platform" as "-platform".
    if (name.substr(0, 2) == "--")
        name.remove_prefix(2);
    else if (name.substr(0, 1) == "-")
        name.remove_prefix(1);
    else
        return QtOption::None;
    if (among(WithValueOptions, name))
        return QtOption::WithValue;
    const bool assigned = std::any_of(
        std::begin(AssignedOptions), std::end(AssignedOptions),
        [&](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; });
    return among(AloneOptions, name) || assigned ? QtOption::Alone : QtOption::None;
}

QtCommandLine::QtCommandLine(const char* program, std::vector<std::string> options)
    : arguments_(std::move(options))
{
    arguments_.insert(arguments_.begin(), program ? program : "deyroute");
    for (std::string& argument : arguments_)
        pointers_.push_back(argument.data());
    argc_ = static_cast<int>(arguments_.size());
    pointers_.push_back(nullptr);
}

} // namespace platform

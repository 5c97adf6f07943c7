#include "command_line.h"

namespace platform {

std::optional<QString> fileNamedOnCommandLine(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].isEmpty() && !arguments[i].startsWith('-'))
            return arguments[i];
    }
    return std::nullopt;
}

} // namespace platform

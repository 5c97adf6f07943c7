#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The file named on the command line: the first argument after the program's name that
// is no option. Qt has already taken out the options it understands; others are ignored.
std::optional<QString> fileNamedOnCommandLine(const QStringList& arguments);

} // namespace platform

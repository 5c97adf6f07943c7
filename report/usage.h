#pragma once

#include <string>

namespace report {

// The texts of --help and --version and of a usage error, in the GNU form. `program` is
// the name the program was started by.
std::string helpText(const std::string& program);
std::string versionText(const std::string& program);
std::string usageErrorText(const std::string& program, const std::string& error);

} // namespace report

#pragma once

#include "generate_request.h"

#include <string>

namespace report {

// Writes the set of exercises `request` asks for: the variants' files, the answer key and
// the printed sheets. Nothing is written when any of those files is there already, unless
// the request says to replace them. Returns the exit status: 0 when everything was
// written, 1 otherwise, with the reason on standard error.
int runGenerate(int& argc, char** argv, const std::string& program, const GenerateRequest& request);

} // namespace report

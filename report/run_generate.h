#pragma once

#include "invocation.h"

#include <string>

namespace report {

// Writes the set of exercises `invocation.generate` asks for, in the invocation's
// language: the variants' files, the answer key and the printed sheets. Nothing is written
// when any of those files is there already, unless the request says to replace them. Returns the
// exit status: 0 when everything was written, 1 otherwise, with the reason on standard error.
int runGenerate(int& argc, char** argv, const std::string& program, const Invocation& invocation);

} // namespace report

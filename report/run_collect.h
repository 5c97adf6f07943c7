#pragma once

#include "invocation.h"

#include <string>

namespace report {

// `--collect`: the attempt files named, and those in the folders named, totalled into a
// grade table (a row per student with the best attempt, then a row per file that is no
// attempt to count), on standard output or into the file asked for. Returns the exit
// status: 0 when every file was read, 1 when some were not or the table was not written.
int runCollect(int& argc, char** argv, const std::string& program, const Invocation& invocation);

} // namespace report

#pragma once

#include "invocation.h"

namespace report {

// Does what the command line asks when it asks for no window: the report, the help, the
// version, or the usage error. Returns the exit status: 0 when every file was read, 1
// when some file could not be read or the report, a picture or a PDF not written, 2 on a
// usage error.
int runWithoutWindow(int& argc, char** argv, const Invocation& invocation);

} // namespace report

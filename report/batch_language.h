#pragma once

#include "invocation.h"

namespace report {

// Speaks the language the command line names (--lang), else the user's own, as the window
// would: the one chosen in its menu, else the system's. Needs the application object,
// which holds the translators; so each command calls it once it has made its own.
void SpeakLanguageOf(const Invocation& invocation);

} // namespace report

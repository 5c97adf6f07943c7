#pragma once

// One catalogue for every sentence of the program. The texts are written here in Russian,
// the program's own language, and marked so that Qt's lupdate finds them:
//
//     Translate("WalkFailure", "Узел 12 недостижим из узла 1.")
//     Translate("PracticeScore", "%n шаг|%n шага|%n шагов", nullptr, steps)
//     ROUTE_TEXT("Legend", "Кратчайший путь")   // in a table; Translate() it where shown
//
// A text with a count gives Russian's three forms (one, few, many) parted by '|', and the
// count as `n`; `%n` stands for it. The window installs a translator for the language the
// user reads; without one (the library on its own, its tests, the Russian interface) every
// text is the Russian one, byte for byte.

#include <string>

#define ROUTE_TEXT(context, text) text

namespace route {

// Gives `source` (of `context`) in the chosen language, or nothing where the catalogue
// has no translation. `n` is -1 for a text without a count.
using Translator = bool (*)(const char* context, const char* source, const char* disambiguation,
                            int n, std::string& translated);

// Installed by the window's language setting; nullptr goes back to Russian. Safe to call
// while other threads translate.
void SetTranslator(Translator translator);

// `source` in the chosen language; with a count (`n` >= 0) the form for `n`, its `%n`
// replaced by the number.
std::string Translate(const char* context, const char* source,
                      const char* disambiguation = nullptr, int n = -1);

// The form of "one|few|many" for `n` by Russian's rule (1, 21 → one; 2–4, 22–24 → few;
// 0, 5–20, 25 → many), `%n` replaced by `n`. A text with fewer forms uses its last.
std::string RussianPlural(const std::string& forms, int n);

} // namespace route

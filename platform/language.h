#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The languages the program speaks. Russian is its own: every text is written in it, and
// it is what a system that asks for neither gets.
enum class Language { Russian, English };

// "ru" / "en", as `--lang` and the settings write them.
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(const QString& code);

// The first of Russian and English among the system's interface languages (most wanted
// first, as QLocale::uiLanguages() gives them); Russian where it names neither, and for
// the C/POSIX locale.
Language LanguageForSystem(const QStringList& uiLanguages);
Language SystemLanguage();

// The language chosen in the menu, remembered in the settings; else the system's.
Language PreferredLanguage();
void RememberLanguage(Language language);

// Speaks `language` from now on: Qt's own dialogs and boxes, every tr() of the windows and
// every sentence the route computation composes. Installing the catalogues sends every
// widget a QEvent::LanguageChange. Needs a QCoreApplication.
void UseLanguage(Language language);
Language CurrentLanguage();

} // namespace platform

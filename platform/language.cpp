#include "language.h"

#include "qt_text_gaps.h"
#include "route/text/translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <atomic>

namespace platform {
namespace {

const QString LanguageKey = QStringLiteral("language");

// The program's catalogue for one language: every `<name>_<code>.qm` built into the
// program, in one translator each.
struct Catalogue
{
    std::vector<QTranslator*> program;
    std::vector<QTranslator*> qt;
};

// Loaded once each and kept for the program's life: the route computation's threads may
// be reading one while the user switches.
std::atomic<const std::vector<QTranslator*>*> routeCatalogue{nullptr};
// Until UseLanguage() first runs, no catalogue is installed and everything is Russian.
std::optional<Language> installed;

bool translateForRoute(const char* context, const char* source, const char* disambiguation, int n,
                       std::string& translated)
{
    const std::vector<QTranslator*>* catalogue = routeCatalogue.load();
    if (!catalogue)
        return false;
    for (const QTranslator* translator : *catalogue) {
        const QString text = translator->translate(context, source, disambiguation, n);
        if (!text.isEmpty()) {
            translated = text.toStdString();
            return true;
        }
    }
    return false;
}

Catalogue& catalogueFor(Language language)
{
    static Catalogue russian;
    static Catalogue english;
    static bool loaded[2] = {false, false};
    Catalogue& catalogue = language == Language::English ? english : russian;
    bool& done = loaded[language == Language::English ? 1 : 0];
    if (done)
        return catalogue;
    done = true;
    QObject* owner = QCoreApplication::instance();
    const QString suffix = QLatin1Char('_') + LanguageCode(language) + QStringLiteral(".qm");
    const QDir builtIn(QStringLiteral(":/i18n"));
    for (const QString& name : builtIn.entryList({QLatin1Char('*') + suffix}, QDir::Files)) {
        auto* translator = new QTranslator(owner);
        if (translator->load(builtIn.filePath(name)))
            catalogue.program.push_back(translator);
        else
            delete translator;
    }
    // Qt's own dialogs: they are written in English; Russian comes from Qt's catalogue,
    // and what that lacks from ours.
    if (language == Language::Russian) {
        auto* translator = new QTranslator(owner);
        if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                             QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            catalogue.qt.push_back(translator);
        else
            delete translator;
        catalogue.qt.push_back(new QtTextGaps(owner));
    }
    return catalogue;
}

} // namespace

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<Language> LanguageFromCode(const QString& code)
{
    if (code == QLatin1String("ru"))
        return Language::Russian;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

Language LanguageForSystem(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (code.compare(QLatin1String("ru"), Qt::CaseInsensitive) == 0)
            return Language::Russian;
        if (code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
            return Language::English;
    }
    return Language::Russian;
}

Language SystemLanguage()
{
    const QLocale system = QLocale::system();
    // The C/POSIX locale names no language; the program's answer to it is Russian.
    if (system.language() == QLocale::C)
        return Language::Russian;
    return LanguageForSystem(system.uiLanguages());
}

Language PreferredLanguage()
{
    const QString kept = QSettings().value(LanguageKey).toString();
    if (const std::optional<Language> chosen = LanguageFromCode(kept))
        return *chosen;
    return SystemLanguage();
}

void RememberLanguage(Language language)
{
    QSettings().setValue(LanguageKey, LanguageCode(language));
}

void UseLanguage(Language language)
{
    if (installed == language)
        return;
    if (installed) {
        const Catalogue& leaving = catalogueFor(*installed);
        for (QTranslator* translator : leaving.program)
            QCoreApplication::removeTranslator(translator);
        for (QTranslator* translator : leaving.qt)
            QCoreApplication::removeTranslator(translator);
    }

    const Catalogue& coming = catalogueFor(language);
    // Installed last, asked first: ours before Qt's, and Qt's gaps before its catalogue.
    for (QTranslator* translator : coming.qt)
        QCoreApplication::installTranslator(translator);
    for (QTranslator* translator : coming.program)
        QCoreApplication::installTranslator(translator);
    installed = language;

    routeCatalogue.store(language == Language::Russian ? nullptr : &coming.program);
    route::SetTranslator(language == Language::Russian ? nullptr : translateForRoute);
    QLocale::setDefault(language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                      : QLocale(QLocale::Russian, QLocale::Russia));
}

Language CurrentLanguage()
{
    return installed.value_or(Language::Russian);
}

} // namespace platform

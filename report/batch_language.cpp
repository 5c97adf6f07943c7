#include "batch_language.h"

#include <QCoreApplication>

namespace report {

void SpeakLanguageOf(const Invocation& invocation)
{
    // Where the window keeps the language chosen in its menu (~/.config/deyroute/).
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("deyroute"));
    const platform::Language language =
        invocation.language ? *invocation.language : platform::PreferredLanguage();
    // Russian is the texts' own language: nothing to install. Qt's Russian catalogue, which
    // the window's dialogs need, would also put the system's reasons in file messages
    // («No such file or directory») into Russian, where the commands without a window give
    // them as they always have.
    if (language != platform::Language::Russian)
        platform::UseLanguage(language);
}

} // namespace report

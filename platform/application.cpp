#include "application.h"

#include "language.h"

namespace platform {
namespace {

Application* current = nullptr;

} // namespace

Application::Application(int& argc, char** argv)
    : qt_(argc, argv), prompter_(std::make_unique<WidgetPrompter>())
{
    current = this;
    // Where QSettings keeps what the windows remember (~/.config/deyroute/).
    QCoreApplication::setOrganizationName(QStringLiteral("deyroute"));
    loadTranslations();
}

Application::~Application()
{
    delete mainForm_.data();
    current = nullptr;
}

Application& Application::instance()
{
    Q_ASSERT(current);
    return *current;
}

// The program speaks the language chosen in its menu, else the system's where that is
// Russian or English, else Russian; down to the buttons of Qt's own boxes and dialogs.
void Application::loadTranslations()
{
    UseLanguage(PreferredLanguage());
}

QString Application::title() const
{
    // Qt takes the application name from the executable's file name.
    return QCoreApplication::applicationName();
}

void Application::setPrompter(std::unique_ptr<Prompter> prompter)
{
    prompter_ = std::move(prompter);
}

int Application::run()
{
    if (mainForm_)
        mainForm_->show();
    return QApplication::exec();
}

void Application::runCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& error) {
        showException(error);
    }
}

void Application::showException(const std::exception& error)
{
    prompter_->showMessage(
        {mainForm_, errorBoxText(QString::fromUtf8(error.what())), title(), MessageIcon::Stop});
}

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + '.';
    return message;
}

} // namespace platform

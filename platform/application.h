#pragma once

#include "prompter.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

namespace platform {

// The program's application object: starts Qt in the user's language, owns the main
// form, runs the event loop, and shows every error that escapes a command in the default
// error box.
class Application
{
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& instance();

    // The executable's file name without its extension; the caption of error boxes.
    QString title() const;

    Prompter& prompter() const { return *prompter_; }
    // Tests put their own prompter here to answer boxes and dialogs.
    void setPrompter(std::unique_ptr<Prompter> prompter);

    // Creates the main form; the program ends when it closes.
    template <class Form> Form* createForm()
    {
        auto* form = new Form();
        form->setAttribute(Qt::WA_DeleteOnClose);
        mainForm_ = form;
        return form;
    }
    QWidget* mainForm() const { return mainForm_; }

    // Shows the main form and runs the event loop until it closes.
    int run();

    // Runs a command handler; an exception that escapes it ends the command and is shown
    // in the default error box, after which the program carries on.
    void runCommand(const std::function<void()>& command);
    void showException(const std::exception& error);

private:
    void loadTranslations();

    QApplication qt_;
    std::unique_ptr<Prompter> prompter_;
    QPointer<QWidget> mainForm_;
};

// The text of the default error box: the message, with a full stop after it when its last
// character's code lies above the full stop's.
QString errorBoxText(const QString& message);

} // namespace platform

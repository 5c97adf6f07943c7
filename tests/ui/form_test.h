#pragma once

#include "fake_prompter.h"
#include "platform/application.h"
#include "ui/Unit1.h"

#include <QTest>

#include <memory>

// What the window's test objects share: a FakePrompter answering in place of the user,
// and a fresh window for every test function.
class FormTest : public QObject
{
protected:
    explicit FormTest(FakePrompter& prompter) : prompter_(prompter) {}

    // For init(): forgets what earlier tests asked and shows a new window.
    bool openWindow()
    {
        prompter_.reset();
        form_ = std::make_unique<TForm1>();
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get());
    }

    QString lastMessage() const
    {
        return prompter_.messages.isEmpty() ? QString() : prompter_.messages.last().text;
    }

    FakePrompter& prompter_;
    std::unique_ptr<TForm1> form_;
};

// Runs a test object under the program's application object, with a FakePrompter
// answering every box and dialog.
template <class Test> int runWindowTest(int argc, char** argv)
{
    platform::Application application(argc, argv);
    auto prompter = std::make_unique<FakePrompter>();
    Test test(*prompter);
    application.setPrompter(std::move(prompter));
    return QTest::qExec(&test, argc, argv);
}

#pragma once

#include "fake_prompter.h"
#include "platform/application.h"

#include <QTest>

#include <memory>

// Runs a QtTest object under the program's application object, with a FakePrompter
// answering every box and dialog. The test object takes the prompter in its constructor.
template <class Test> int runWindowTest(int argc, char** argv)
{
    platform::Application application(argc, argv);
    auto prompter = std::make_unique<FakePrompter>();
    Test test(*prompter);
    application.setPrompter(std::move(prompter));
    return QTest::qExec(&test, argc, argv);
}

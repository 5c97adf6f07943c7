#pragma once

#include "platform/prompter.h"

#include <QList>

#include <optional>

// Answers in place of the user: records every message box and answers file dialogs
// from a queue (an empty queue cancels).
class FakePrompter : public platform::Prompter
{
public:
    QList<platform::MessageRequest> messages;
    QList<platform::FileDialogRequest> dialogs;
    QList<std::optional<QString>> answers;

    void reset()
    {
        messages.clear();
        dialogs.clear();
        answers.clear();
    }

    void showMessage(const platform::MessageRequest& request) override { messages.append(request); }

    std::optional<QString> chooseFile(const platform::FileDialogRequest& request) override
    {
        dialogs.append(request);
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};

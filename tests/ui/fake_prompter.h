#pragma once

#include "platform/prompter.h"

#include <QList>

#include <optional>

// Answers in place of the user: records every message box and answers file dialogs
// and the edge dialog from queues (an empty queue cancels).
class FakePrompter : public platform::Prompter
{
public:
    QList<platform::MessageRequest> messages;
    QList<platform::FileDialogRequest> dialogs;
    QList<std::optional<QString>> answers;
    QList<platform::EdgeRequest> edgeRequests;
    QList<std::optional<platform::EdgeAnswer>> edgeAnswers;

    void reset()
    {
        messages.clear();
        dialogs.clear();
        answers.clear();
        edgeRequests.clear();
        edgeAnswers.clear();
    }

    void showMessage(const platform::MessageRequest& request) override { messages.append(request); }

    std::optional<QString> chooseFile(const platform::FileDialogRequest& request) override
    {
        dialogs.append(request);
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }

    std::optional<platform::EdgeAnswer> askEdge(const platform::EdgeRequest& request) override
    {
        edgeRequests.append(request);
        return edgeAnswers.isEmpty() ? std::nullopt : edgeAnswers.takeFirst();
    }
};

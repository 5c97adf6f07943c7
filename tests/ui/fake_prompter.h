#pragma once

#include "platform/prompter.h"

#include <QList>

#include <optional>

// Answers in place of the user: records every message box and answers file dialogs
// and the edge dialog from queues (an empty queue cancels). The question before a
// changed list is dropped is answered from its own queue, «Не сохранять» once it is
// empty, so that a test closing or replacing a typed list goes on as it did before
// anyone asked.
class FakePrompter : public platform::Prompter
{
public:
    QList<platform::MessageRequest> messages;
    QList<platform::FileDialogRequest> dialogs;
    QList<std::optional<QString>> answers;
    QList<platform::EdgeRequest> edgeRequests;
    QList<std::optional<platform::EdgeAnswer>> edgeAnswers;
    QList<platform::SaveRequest> saveQuestions;
    QList<platform::SaveChoice> saveAnswers;
    QList<platform::StudentRequest> studentRequests;
    QList<std::optional<platform::StudentAnswer>> studentAnswers;

    void reset()
    {
        messages.clear();
        dialogs.clear();
        answers.clear();
        edgeRequests.clear();
        edgeAnswers.clear();
        saveQuestions.clear();
        saveAnswers.clear();
        studentRequests.clear();
        studentAnswers.clear();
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

    std::optional<platform::StudentAnswer>
    askStudent(const platform::StudentRequest& request) override
    {
        studentRequests.append(request);
        return studentAnswers.isEmpty() ? std::nullopt : studentAnswers.takeFirst();
    }

    platform::SaveChoice askToSave(const platform::SaveRequest& request) override
    {
        saveQuestions.append(request);
        return saveAnswers.isEmpty() ? platform::SaveChoice::Discard : saveAnswers.takeFirst();
    }
};

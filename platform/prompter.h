#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform {

enum class MessageIcon { None, Stop };

// A modal message box with one OK button.
struct MessageRequest
{
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
};

enum class FileDialogKind { Open, Save };

// A modal file dialog with a single filter, shown as `filterName` and matching `patterns`.
struct FileDialogRequest
{
    QWidget* owner = nullptr;
    FileDialogKind kind = FileDialogKind::Open;
    QString filterName;
    QStringList patterns;
    QString fileName; // offered when the dialog opens
    // Further entries the user can switch to, each "name (patterns)"; the first stays
    // selected.
    QStringList moreFilters;
};

// A small dialog asking for an edge: from, to and weight, offered with these.
struct EdgeRequest
{
    QWidget* owner = nullptr;
    int source = 1;
    int target = 12;
    int weight = 1;
};

struct EdgeAnswer
{
    int source = 0;
    int target = 0;
    int weight = 0;
};

// Who hands an attempt in: the name and the ID (or e-mail) the teacher's list has,
// offered with the ones given last.
struct StudentRequest
{
    QWidget* owner = nullptr;
    QString name;
    QString id;
};

struct StudentAnswer
{
    QString name;
    QString id;
};

// What to do with a changed edge list about to be closed or replaced.
enum class SaveChoice { Save, Discard, Cancel };

struct SaveRequest
{
    QWidget* owner = nullptr;
    QString text;
    QString caption;
};

// Everything the program asks of the user goes through here, so that a test can answer
// in place of a person without any modal dialog on screen.
class Prompter
{
public:
    virtual ~Prompter() = default;
    // Returns when the user has dismissed the box.
    virtual void showMessage(const MessageRequest& request) = 0;
    // The chosen file's path, or nothing when the user cancels.
    virtual std::optional<QString> chooseFile(const FileDialogRequest& request) = 0;
    // The edge the user asks for, or nothing when the user cancels.
    virtual std::optional<EdgeAnswer> askEdge(const EdgeRequest& request) = 0;
    // «Сохранить», «Не сохранять» or «Отмена»; closing the box is «Отмена».
    virtual SaveChoice askToSave(const SaveRequest& request) = 0;
    // The student's name and ID, or nothing when the user cancels.
    virtual std::optional<StudentAnswer> askStudent(const StudentRequest& request) = 0;
};

// Qt's own message boxes and file dialogs.
class WidgetPrompter : public Prompter
{
public:
    void showMessage(const MessageRequest& request) override;
    std::optional<QString> chooseFile(const FileDialogRequest& request) override;
    std::optional<EdgeAnswer> askEdge(const EdgeRequest& request) override;
    SaveChoice askToSave(const SaveRequest& request) override;
    std::optional<StudentAnswer> askStudent(const StudentRequest& request) override;
};

} // namespace platform

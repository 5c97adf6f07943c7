#pragma once

#include "platform/file_dialog.h"
#include "route/practice/practice_session.h"

#include <QDateTime>
#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// Practices handed in as attempt files and taken up again: when each attempt began, which
// variant a list was, who the student is (asked once, then remembered), and the files.
class AttemptDesk : public QObject
{
public:
    explicit AttemptDesk(QWidget* owner);

    // An attempt begun now, or at `started` when it was read back from a file.
    void begin(const std::shared_ptr<route::PracticeSession>& attempt,
               const QDateTime& started = QDateTime::currentDateTimeUtc());
    // The edge list «Новый вариант» (or an attempt file) put in the box, with its seed.
    void noteVariant(std::vector<std::string> lines, std::uint64_t seed);

    // «Сохранить попытку…»: the student named (asked the first time), a file chosen,
    // offered as "ivanov-ivan.deyattempt", and written whole or not at all. Throws
    // platform::FileError for the error box.
    void save(const std::shared_ptr<route::PracticeSession>& attempt,
              const std::vector<std::string>& lines);

    // An attempt file read back: its list, and the practice to go on with. Throws
    // std::runtime_error with the user's message for a file that is no attempt this
    // program can go on with.
    struct Opened
    {
        std::vector<std::string> lines;
        std::shared_ptr<route::PracticeSession> attempt;
        QDateTime started;
        std::optional<std::uint64_t> seed;
    };
    static Opened open(const QString& path);

    // Whether `path` names an attempt file, by its extension.
    static bool isAttemptFile(const QString& path);

private:
    QDateTime startOf(const std::shared_ptr<route::PracticeSession>& attempt) const;
    // The student's name and ID as given last, asked where there is none yet.
    bool knowStudent();

    QWidget* owner_;
    platform::SaveDialog* dialog_;
    std::vector<std::pair<std::weak_ptr<route::PracticeSession>, QDateTime>> started_;
    std::vector<std::string> variantLines_;
    std::optional<std::uint64_t> variantSeed_;
    QString name_;
    QString id_;
};

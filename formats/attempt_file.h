#pragma once

#include "route/course/attempt_record.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

// An attempt file (`.deyattempt`): the record as UTF-8 JSON, its check value last.
QByteArray AttemptFileBytes(const route::AttemptRecord& record);

// What a file holds as an attempt. `record` is there when the file is one of this
// version, edited or not (its check value then tells); otherwise `problem` says what the
// file is instead, in the user's words: not JSON, cut short, no attempt, another version.
struct AttemptFileContent
{
    std::optional<route::AttemptRecord> record;
    std::string problem;
};
AttemptFileContent ReadAttemptBytes(const QByteArray& bytes);

// The file at `path` for the grader, never throwing: a file that cannot be opened, or
// holds no attempt of this version, is a summary not read, with the reason.
route::AttemptSummary ReadAttemptSummary(const QString& path);

// The name an attempt file of `student` is saved under: the student's name as a file's
// name, "ivanov-ivan.deyattempt".
QString AttemptFileName(const std::string& student);

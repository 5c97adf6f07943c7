#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace route {
class PracticeSession;
}

// The file a report's list came from, as its heading names it.
struct ReportSource
{
    // A file's name alone: the list is that file's as it was opened or saved.
    ReportSource(QString name = {}, bool changedSince = false, bool savedLast = false)
        : fileName(std::move(name)), changed(changedSince), saved(savedLast)
    {
    }

    QString fileName; // empty for a list never in a file
    bool changed;     // the list was changed after the file was opened or saved
    bool saved;       // the list was saved to the file last, not opened from it

    // «Файл: граф.dey», «Файл: без имени», or that the list is no longer the file's.
    QString heading() const;
    // The same for the document's title, after the program's name.
    QString title() const;

private:
    QString changeNote() const;
};

// A printed report of an edge list, for a student's hand-in or a teacher's marking: the
// list with its line numbers and the reader's marks, the picture with the walk and the
// shortest path, what Execute shows, the walk pass by pass and the shortest path step by
// step. One A4 page whatever the list, vector throughout, readable in greyscale: a dense
// list or a long walk gets smaller type and fewer passes, never a second page.
//
// `source` is the edge list's file as the report names it, its folders too where they
// tell it from another of the same name; empty for a list never saved («без имени»);
// where the list was changed after the file was opened, the page says so instead of
// naming the file as the list's.
// With a begun `attempt` of «Проверь себя» the student's own table, marked, and its score
// stand in place of the program's step table: the page is the student's to hand in.
//
// `readingNotes`, for a graph file read into the list (a matrix, CSV or DOT), say how it
// was read, under the file's name, while the list is still what the file gave.
QByteArray ReportPdf(const std::vector<std::string>& lines, const ReportSource& source,
                     const QDateTime& when, const route::PracticeSession* attempt = nullptr,
                     const QStringList& readingNotes = {});

// Writes the report to `path` with the same checked save as edge list files: a failure
// leaves any old file as it was and throws platform::FileError with the user's message.
void SaveReportPdf(const QString& path, const std::vector<std::string>& lines,
                   const ReportSource& source, const QDateTime& when = QDateTime::currentDateTime(),
                   const route::PracticeSession* attempt = nullptr);

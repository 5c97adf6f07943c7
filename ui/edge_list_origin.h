#pragma once

#include <QString>

class QPlainTextEdit;

// Where the edge list came from: the file it was opened from or saved to last, and the
// text it had then. The list is the file's while its text is that text again (an edit
// undone back to it included); the report names the file only then, and only a list
// that differs from it is worth a question before it is closed or replaced.
class EdgeListOrigin
{
public:
    explicit EdgeListOrigin(const QPlainTextEdit* list = nullptr) : list_(list) {}

    // The list as it stands now is `path`'s: just opened or imported, or just `saved`.
    void setFile(const QString& path, bool saved);
    // The list as it stands now is still the file's, read again another way.
    void keepText();

    // The file opened or saved last; empty before any.
    const QString& fileName() const { return fileName_; }
    // Whether the file was written last rather than read.
    bool saved() const { return saved_; }
    // Whether the list is the file's text now: false before any file.
    bool isFilesText() const;
    // Whether the list differs from what was opened or saved last (from an empty box
    // before any file): what closing it would lose.
    bool changed() const;

private:
    const QPlainTextEdit* list_;
    QString fileName_;
    QString text_;
    bool saved_ = false;
};

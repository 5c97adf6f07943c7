#pragma once

#include "prompter.h"

#include <QObject>

class QWidget;

namespace platform {

// A file dialog that remembers the name chosen last and offers it the next time.
// The filter is written "name|patterns", as in "Текст *.txt|*.txt"; more entries may
// follow, "name|patterns|name|patterns", the first selected when the dialog opens.
class FileDialog : public QObject
{
public:
    FileDialog(QWidget* owner, FileDialogKind kind);

    void setFilter(const QString& filter);
    QString fileName() const { return fileName_; }
    // The name offered the next time, until the user chooses another.
    void setFileName(const QString& name) { fileName_ = name; }

    // Shows the dialog; true when the user chose a file, which fileName() then gives.
    bool execute();

private:
    QWidget* owner_;
    FileDialogKind kind_;
    QString filterName_;
    QStringList patterns_;
    QStringList moreFilters_;
    QString fileName_;
};

// The file beside `path` with the same name and `extension`: "/a/28_random.dey" and "pdf"
// give "/a/28_random.pdf".
QString withExtension(const QString& path, const QString& extension);

class OpenDialog : public FileDialog
{
public:
    explicit OpenDialog(QWidget* owner) : FileDialog(owner, FileDialogKind::Open) {}
};

class SaveDialog : public FileDialog
{
public:
    explicit SaveDialog(QWidget* owner) : FileDialog(owner, FileDialogKind::Save) {}
};

} // namespace platform

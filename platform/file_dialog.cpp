#include "file_dialog.h"

#include "application.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace platform {

FileDialog::FileDialog(QWidget* owner, FileDialogKind kind)
    : QObject(owner), owner_(owner), kind_(kind)
{
}

void FileDialog::setFilter(const QString& filter)
{
    filterName_ = filter.section('|', 0, 0);
    patterns_ = filter.section('|', 1, 1).split(';', Qt::SkipEmptyParts);
    moreFilters_.clear();
    const QStringList parts = filter.split('|');
    for (qsizetype i = 2; i + 1 < parts.size(); i += 2)
        moreFilters_ << parts[i] + " (" + parts[i + 1].split(';').join(' ') + ")";
}

bool FileDialog::execute()
{
    const auto chosen = Application::instance().prompter().chooseFile(
        {owner_, kind_, filterName_, patterns_, fileName_, moreFilters_});
    if (!chosen)
        return false;
    fileName_ = *chosen;
    return true;
}

QString withExtension(const QString& path, const QString& extension)
{
    const QFileInfo file(path);
    return file.absoluteDir().filePath(file.completeBaseName() + '.' + extension);
}

} // namespace platform

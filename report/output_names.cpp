#include "output_names.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <map>

namespace report {
namespace {

// The file's folders from the root down, its own name last. Absolute and without "." or
// "..", so that every file's path lies below the folder all of them share.
QStringList pathParts(const QString& file, const QString& workingFolder)
{
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(file)).split(u'/');
}

// How many leading folders all the files share. An empty name is no file and shares
// everything.
qsizetype sharedFolders(const std::vector<QStringList>& paths)
{
    const QStringList* first = nullptr;
    qsizetype shared = 0;
    for (const QStringList& parts : paths) {
        if (parts.isEmpty())
            continue;
        if (!first) {
            first = &parts;
            shared = parts.size() - 1;
            continue;
        }
        qsizetype same = 0;
        while (same < shared && same < parts.size() - 1 && parts[same] == (*first)[same])
            ++same;
        shared = same;
    }
    return shared;
}

} // namespace

std::vector<OutputName> outputNames(const std::vector<QString>& files, const QString& workingFolder)
{
    std::vector<QStringList> paths;
    for (const QString& file : files)
        paths.push_back(file.isEmpty() ? QStringList() : pathParts(file, workingFolder));
    const qsizetype shared = sharedFolders(paths);

    std::vector<OutputName> names(files.size());
    std::map<QString, int> firstWithStem; // by the stem case-folded
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (paths[i].isEmpty())
            continue;
        OutputName& name = names[i];
        name.shown = paths[i].mid(shared).join(u'/');
        name.stem = name.shown;
        if (name.stem.endsWith(QStringLiteral(".dey"), Qt::CaseInsensitive))
            name.stem.chop(4);
        const auto [first, isFirst] =
            firstWithStem.emplace(name.stem.toCaseFolded(), static_cast<int>(i));
        if (!isFirst) {
            name.takenBy = first->second;
            name.sameFile = paths[i] == paths[static_cast<std::size_t>(first->second)];
        }
    }
    return names;
}

} // namespace report

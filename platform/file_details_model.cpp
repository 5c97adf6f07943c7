#include "file_details_model.h"

#include "route/text/translate.h"

#include <QFileSystemModel>
#include <QLocale>

namespace platform {
namespace {

// The columns of QFileSystemModel, which the file dialog shows.
enum Column { Name, Size, Type, DateModified };

} // namespace

QString fileSizeText(qint64 bytes)
{
    // Qt's Russian writes «байты» after any number, and its binary units in Latin
    // («KiB»); the short units of Russian file managers read naturally after any count.
    // English counts its bytes.
    if (bytes < 1024) {
        const int count = static_cast<int>(bytes); // lupdate takes a count only as a plain name
        return QString::fromStdString(route::Translate("FileDetailsModel", "%n байт", nullptr, count));
    }
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QVariant FileDetailsModel::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == Size && !files->isDir(source))
        return fileSizeText(files->size(source));
    if (index.column() == DateModified)
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    return QIdentityProxyModel::data(index, role);
}

} // namespace platform

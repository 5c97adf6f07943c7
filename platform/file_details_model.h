#pragma once

#include <QIdentityProxyModel>

namespace platform {

// The files' sizes and dates in Qt's own file dialog as the program writes numbers, in
// Russian: the dialog's model writes them in the system's language («9 bytes»,
// «15 Dec 2026»), whatever the program speaks.
class FileDetailsModel : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

// A size as the dialog shows it: «9 байт», «1,5 кБ», «2,9 МБ».
QString fileSizeText(qint64 bytes);

} // namespace platform

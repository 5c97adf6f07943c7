#include "edge_list_origin.h"

#include <QPlainTextEdit>

void EdgeListOrigin::setFile(const QString& path, bool saved)
{
    fileName_ = path;
    saved_ = saved;
    keepText();
}

void EdgeListOrigin::keepText()
{
    text_ = list_->toPlainText();
}

bool EdgeListOrigin::isFilesText() const
{
    return !fileName_.isEmpty() && !changed();
}

bool EdgeListOrigin::changed() const
{
    return list_ && list_->toPlainText() != text_;
}

#include "class_list.h"

#include "platform/application.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>

namespace report {

route::Roster readClassList(const std::string& path)
{
    const QString name = QFile::decodeName(path.c_str());
    QString text;
    try {
        text = platform::loadTextFile(name);
    } catch (const platform::FileError& error) {
        throw std::runtime_error(
            platform::errorBoxText(QString::fromUtf8(error.what())).toStdString());
    }
    try {
        return route::ReadRoster(text.toStdString());
    } catch (const route::RosterError& error) {
        throw std::runtime_error(
            QCoreApplication::translate("ClassList", "список класса «%1»: %2")
                .arg(QString::fromStdString(path), QString::fromUtf8(error.what()))
                .toStdString());
    }
}

} // namespace report

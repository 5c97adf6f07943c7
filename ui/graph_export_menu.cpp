#include "graph_export_menu.h"

#include "platform/application.h"
#include "platform/file_dialog.h"

#include <QFileInfo>
#include <QMenu>

namespace {

struct Item
{
    formats::ExportFormat format;
    const char* text;
};

const Item Items[] = {
    {formats::ExportFormat::WeightMatrix, "Матрица весов (CSV)…"},
    {formats::ExportFormat::EdgeTable, "Список ветвей (CSV)…"},
    {formats::ExportFormat::Dot, "Граф Graphviz (DOT)…"},
};

} // namespace

GraphExportMenu::GraphExportMenu(QWidget* owner, std::function<std::vector<std::string>()> lines)
    : QObject(owner), owner_(owner), lines_(std::move(lines))
{
    for (const Item& item : Items) {
        auto* dialog = new platform::SaveDialog(owner);
        dialog->setFilter(formats::ExportFilter(item.format));
        dialogs_[item.format] = dialog;
    }
}

QMenu* GraphExportMenu::makeMenu(QWidget* parent)
{
    auto* menu = new QMenu(QStringLiteral("Экспорт"), parent);
    for (const Item& item : Items) {
        const formats::ExportFormat format = item.format;
        connect(menu->addAction(QString::fromUtf8(item.text)), &QAction::triggered, this,
                [this, format] {
                    platform::Application::instance().runCommand(
                        [this, format] { exportAs(format); });
                });
    }
    return menu;
}

void GraphExportMenu::exportAs(formats::ExportFormat format)
{
    platform::SaveDialog* dialog = dialogs_.at(format);
    if (!dialog->execute())
        return;
    QString path = dialog->fileName();
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString extension = formats::ExportExtension(format);
    if (suffix != extension && !(format == formats::ExportFormat::Dot && suffix == "gv"))
        path += u'.' + extension;
    const QString reorders = formats::ExportGraph(path, lines_(), format);
    // The file is written; what it will not keep is said, since the walk depends on it.
    if (!reorders.isEmpty())
        platform::Application::instance().prompter().showMessage(
            {owner_, reorders, QStringLiteral("Экспорт"), platform::MessageIcon::None});
}

void GraphExportMenu::proposeName(const QString& edgeListFile)
{
    for (const auto& [format, dialog] : dialogs_) {
        const QString name =
            platform::withExtension(edgeListFile, formats::ExportExtension(format));
        // Never the file the list was imported from: a save replaces without asking.
        if (name != QFileInfo(edgeListFile).absoluteFilePath())
            dialog->setFileName(name);
    }
}

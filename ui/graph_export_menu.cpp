#include "graph_export_menu.h"

#include "platform/application.h"
#include "platform/file_dialog.h"

#include <QEvent>
#include <QFileInfo>
#include <QMenu>

#include <iterator>

namespace {

struct Item
{
    formats::ExportFormat format;
    const char* text;
};

const Item Items[] = {
    {formats::ExportFormat::WeightMatrix,
     QT_TRANSLATE_NOOP("GraphExportMenu", "Матрица весов (CSV)…")},
    {formats::ExportFormat::EdgeTable,
     QT_TRANSLATE_NOOP("GraphExportMenu", "Список ветвей (CSV)…")},
    {formats::ExportFormat::Dot, QT_TRANSLATE_NOOP("GraphExportMenu", "Граф Graphviz (DOT)…")},
};

} // namespace

GraphExportMenu::GraphExportMenu(QWidget* owner, std::function<std::vector<std::string>()> lines)
    : QObject(owner), owner_(owner), lines_(std::move(lines))
{
    for (const Item& item : Items)
        dialogs_[item.format] = new platform::SaveDialog(owner);
    retranslate();
}

QMenu* GraphExportMenu::makeMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    for (const Item& item : Items) {
        const formats::ExportFormat format = item.format;
        connect(menu->addAction(QString()), &QAction::triggered, this, [this, format] {
            platform::Application::instance().runCommand([this, format] { exportAs(format); });
        });
    }
    menus_.append(menu);
    retranslate(*menu);
    return menu;
}

void GraphExportMenu::retranslate(QMenu& menu) const
{
    menu.setTitle(tr("Экспорт"));
    const QList<QAction*> actions = menu.actions();
    for (std::size_t i = 0; i < std::size(Items); ++i)
        actions.at(static_cast<qsizetype>(i))->setText(tr(Items[i].text));
}

void GraphExportMenu::retranslate()
{
    for (const Item& item : Items)
        dialogs_.at(item.format)->setFilter(formats::ExportFilter(item.format));
    for (QMenu* menu : std::as_const(menus_)) {
        if (menu)
            retranslate(*menu);
    }
}

bool GraphExportMenu::event(QEvent* event)
{
    // Sent on by the window it belongs to, which has the menus in it.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::event(event);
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
            {owner_, reorders, tr("Экспорт"), platform::MessageIcon::None});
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

#pragma once

#include "formats/export_file.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QMenu;
class QWidget;

namespace platform {
class SaveDialog;
}

// «Экспорт»: the edge list's graph saved as a weight matrix, a CSV edge list or DOT, each
// with a save dialog of its own that proposes the edge list's file name.
class GraphExportMenu : public QObject
{
    Q_OBJECT

public:
    // `lines` gives the edge list as Execute reads it.
    GraphExportMenu(QWidget* owner, std::function<std::vector<std::string>()> lines);

    // A menu of the three formats; each call makes one more, for one more place.
    QMenu* makeMenu(QWidget* parent);

    // Asks for a file and writes the graph there; a file named without the extension gets it.
    void exportAs(formats::ExportFormat format);

    // The names offered beside the edge list's file.
    void proposeName(const QString& edgeListFile);

protected:
    // A new language: the menus' words and the dialogs' filters again.
    bool event(QEvent* event) override;

private:
    void retranslate();
    void retranslate(QMenu& menu) const;

    QWidget* owner_;
    std::function<std::vector<std::string>()> lines_;
    std::map<formats::ExportFormat, platform::SaveDialog*> dialogs_;
    QList<QPointer<QMenu>> menus_; // every one made, while it lasts
};

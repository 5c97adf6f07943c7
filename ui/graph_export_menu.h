#pragma once

#include "formats/export_file.h"

#include <QObject>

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

private:
    QWidget* owner_;
    std::function<std::vector<std::string>()> lines_;
    std::map<formats::ExportFormat, platform::SaveDialog*> dialogs_;
};

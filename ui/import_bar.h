#pragma once

#include "formats/graph_file.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace platform {
class Memo;
}

// Reads graph files other than edge lists into the edge list box, and says under the
// window how it read them: the order of the lines, which node became node 12, what a 0
// in a matrix was taken for. The goal and the meaning of 0 can be chosen there; each
// choice reads the file again. The window shows it only while the box holds an imported
// file.
class ImportBar : public QWidget
{
    Q_OBJECT

public:
    explicit ImportBar(platform::Memo* memo, QWidget* parent = nullptr);

    // Reads `path` when its name or shape makes it a graph file and puts its lines in the
    // box as one edit that Undo takes back; false for an edge list text, which Open reads
    // as it always has. Throws, the box unchanged, when the file cannot be read or cannot
    // become an edge list.
    bool import(const QString& path);
    // Whether `path`'s name leaves it to import() to say: a .dey and most names never are
    // graph files, and need no bar.
    static bool mayImport(const QString& path);

    // What the bar says now.
    QString note() const;
    QSpinBox* goalBox() const { return goal_; }
    QComboBox* zeroBox() const { return zero_; }

signals:
    // A file was imported (the window shows the bar) or the bar closed (it hides it).
    void shownChanged(bool shown);

private:
    void read(const QString& path, const route::ImportOptions& options);
    route::ImportOptions options() const;
    void reread();

    platform::Memo* memo_;
    QLabel* note_;
    QLabel* zeroLabel_;
    QSpinBox* goal_;
    QComboBox* zero_;
    QToolButton* close_;
    QString path_;
    bool reading_ = false;
};

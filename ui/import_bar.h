#pragma once

#include "formats/graph_file.h"
#include "platform/language.h"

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
// choice reads the file again. The bar belongs to the lines it wrote: once the box holds
// anything else it only says that the list was changed, its choices gone, so that they
// never write over what was typed; an undo back to the file's lines brings them back.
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

    // Whether the goal and the meaning of 0 can be chosen: while the box holds the lines
    // the file gave.
    bool choicesOpen() const;

protected:
    // A new language: the bar's words again, and how each reading read the file.
    void changeEvent(QEvent* event) override;

signals:
    // A file was imported (the window shows the bar) or the bar closed (it hides it).
    void shownChanged(bool shown);
    // The file's lines are in the box, read anew with the choices made.
    void linesWritten();

private:
    void read(const QString& path, const route::ImportOptions& options);
    route::ImportOptions options() const;
    // The options of a reading: the goal box's value and the index of the meaning of 0.
    route::ImportOptions optionsFor(int goal, int zero) const;
    void retranslate();
    void reread();
    // Shows the choices or the note of a changed list, as the box stands.
    void followList();

    platform::Memo* memo_;
    QLabel* note_;
    QWidget* choices_;
    QLabel* goalLabel_;
    QLabel* zeroLabel_;
    QSpinBox* goal_;
    QComboBox* zero_;
    QToolButton* close_;
    // One reading of the file: the lines it gave, as the box holds them, and how.
    struct Reading
    {
        QString lines;
        int goal = 0;
        int zero = 0;
        bool matrix = false;
        formats::GraphFileKind kind = formats::GraphFileKind::EdgeListText;
        std::size_t lineCount = 0;
        QStringList notes; // the reader's, in `language`
        platform::Language language = platform::Language::Russian;
    };
    // The reading the box holds now, if any: an undo may bring back an earlier one.
    const Reading* current() const;
    // What the bar says of a reading.
    QString noteOf(const Reading& reading) const;

    QString path_;
    QList<Reading> readings_; // of the file at path_, each choice's
};

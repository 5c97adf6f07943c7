#pragma once

#include <QColor>
#include <QObject>

#include <map>
#include <vector>

class QPlainTextEdit;

namespace platform {

// Lines of a text box tinted across the box's width, in layers that come and go on their
// own (a line pointed at elsewhere, the lines a table's row names). The text, its formats
// and its undo stack are never touched: the tints are the box's extra selections. Of two
// layers on one line the higher is seen.
class LineMarks : public QObject
{
public:
    explicit LineMarks(QPlainTextEdit* box);

    struct Mark
    {
        int line; // from 0
        QColor colour;
    };
    // `layer` replaces what it marked before; no marks clear it.
    void setLayer(int layer, const std::vector<Mark>& marks);
    void clearLayer(int layer) { setLayer(layer, {}); }

private:
    void apply();

    QPlainTextEdit* box_;
    std::map<int, std::vector<Mark>> layers_;
};

} // namespace platform

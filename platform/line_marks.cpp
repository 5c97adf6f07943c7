#include "line_marks.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace platform {

LineMarks::LineMarks(QPlainTextEdit* box) : QObject(box), box_(box)
{
}

void LineMarks::setLayer(int layer, const std::vector<Mark>& marks)
{
    if (marks.empty()) {
        if (layers_.erase(layer) == 0)
            return;
    } else {
        layers_[layer] = marks;
    }
    apply();
}

void LineMarks::apply()
{
    QList<QTextEdit::ExtraSelection> selections;
    for (const auto& [layer, marks] : layers_) {
        for (const Mark& mark : marks) {
            const QTextBlock block = box_->document()->findBlockByNumber(mark.line);
            if (!block.isValid())
                continue;
            QTextEdit::ExtraSelection selection;
            selection.cursor = QTextCursor(block);
            selection.format.setBackground(mark.colour);
            // Across the box, even where the line is short or empty.
            selection.format.setProperty(QTextFormat::FullWidthSelection, true);
            selections.append(selection);
        }
    }
    box_->setExtraSelections(selections);
}

} // namespace platform

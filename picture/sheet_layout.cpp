#include "sheet_layout.h"

#include "picture_export.h"

#include <QMetaObject>

#include <exception>

namespace {

SheetDrawing drawingOf(const std::vector<std::string>& lines,
                       const std::atomic<quint64>* generation, quint64 mine)
{
    SheetDrawing drawing;
    drawing.lines = lines;
    try {
        // The key first: where Graphviz fails for it, the sheet would only try again, and
        // the window says why at once instead.
        const Picture key = PictureOfEdgeList(lines, generation, mine);
        if (!key.layoutFailures.isEmpty()) {
            drawing.failures = key.layoutFailures;
            return drawing;
        }
        const Picture sheet = PictureWithoutAnswers(lines, generation, mine);
        if (!sheet.layoutFailures.isEmpty()) {
            drawing.failures = sheet.layoutFailures;
            return drawing;
        }
        drawing.layout = sheet.layout;
        drawing.drawn = true;
    } catch (const std::exception&) {
        // Neither drawn nor failed: the window lays the list out itself.
    }
    return drawing;
}

} // namespace

SheetLayout::SheetLayout(QObject* parent)
    : QObject(parent), generation_(std::make_shared<std::atomic<quint64>>(0))
{
    // A variant overtaken ends its processes within a poll, while the next one starts.
    pool_.setMaxThreadCount(2);
}

SheetLayout::~SheetLayout()
{
    ++*generation_;
    pool_.waitForDone();
}

void SheetLayout::start(const std::vector<std::string>& lines)
{
    const quint64 mine = ++*generation_;
    const auto generation = generation_;
    pool_.start([this, lines, generation, mine] {
        SheetDrawing drawing = drawingOf(lines, generation.get(), mine);
        // Queued to the window's thread, where `this` lives; the destructor waits for this
        // task, so `this` is still there to queue to.
        QMetaObject::invokeMethod(
            this,
            [this, drawing = std::move(drawing), generation, mine] {
                if (*generation == mine)
                    emit finished(drawing);
            },
            Qt::QueuedConnection);
    });
}

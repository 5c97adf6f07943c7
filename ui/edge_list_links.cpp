#include "edge_list_links.h"

#include "picture/graph_view.h"

#include <QEvent>
#include <QPlainTextEdit>

#include <algorithm>

// Light enough that the grey and the underlines of the list's own marks stay readable.
const QColor EdgeListLinks::Examined(0xff, 0xe9, 0xd4);
const QColor EdgeListLinks::Taken(0xff, 0xc5, 0x8f);
const QColor EdgeListLinks::Relaxed(0xe3, 0xf2, 0xe1);
const QColor EdgeListLinks::Lowered(0xb4, 0xdd, 0xb0);

namespace {

using Mark = platform::LineMarks::Mark;

// A line named twice keeps its stronger tint: a slot that lowered a label in any of its
// relaxations in a round of Bellman-Ford counts as lowering.
void addMark(std::vector<Mark>& marks, std::size_t line, const QColor& colour, bool stronger)
{
    const int index = static_cast<int>(line);
    const auto found = std::find_if(marks.begin(), marks.end(),
                                    [index](const Mark& mark) { return mark.line == index; });
    if (found == marks.end())
        marks.push_back({index, colour});
    else if (stronger)
        found->colour = colour;
}

} // namespace

EdgeListLinks::EdgeListLinks(QPlainTextEdit* edgeList, GraphView* picture)
    : QObject(edgeList), edgeList_(edgeList), picture_(picture),
      marks_(new platform::LineMarks(edgeList))
{
    edgeList_->installEventFilter(this);
    connect(edgeList_, &QPlainTextEdit::cursorPositionChanged, this, &EdgeListLinks::followCaret);
    connect(picture_, &GraphView::currentItemChanged, this, &EdgeListLinks::followPicture);
}

void EdgeListLinks::showPass(const route::PassRecord& pass)
{
    std::vector<Mark> marks;
    for (const route::ExaminedSlot& slot : pass.examined)
        addMark(marks, slot.slot, slot.taken ? Taken : Examined, slot.taken);
    // The line the walk stopped on was looked at too: its target is what stopped it.
    if (pass.stoppedAt)
        addMark(marks, *pass.stoppedAt, Examined, false);
    pass_ = std::move(marks);
    passOverStep_ = true;
    showRowLines();
}

void EdgeListLinks::clearPass()
{
    pass_.reset();
    showRowLines();
}

void EdgeListLinks::showStep(const route::TraceStep& step)
{
    std::vector<Mark> marks;
    for (const route::Relaxation& relaxation : step.relaxations)
        addMark(marks, relaxation.slot, relaxation.improved ? Lowered : Relaxed,
                relaxation.improved);
    step_ = std::move(marks);
    passOverStep_ = false;
    showRowLines();
}

void EdgeListLinks::clearStep()
{
    step_.reset();
    showRowLines();
}

void EdgeListLinks::showRowLines()
{
    if (pass_ && (passOverStep_ || !step_))
        marks_->setLayer(Rows, *pass_);
    else if (step_)
        marks_->setLayer(Rows, *step_);
    else
        marks_->clearLayer(Rows);
}

void EdgeListLinks::followPicture()
{
    const auto line = picture_->currentEdgeLine();
    if (!line) {
        marks_->clearLayer(Pointed);
        return;
    }
    QColor tint = edgeList_->palette().color(QPalette::Highlight);
    tint.setAlpha(90);
    marks_->setLayer(Pointed, {{static_cast<int>(*line), tint}});
}

void EdgeListLinks::followCaret()
{
    if (edgeList_->hasFocus())
        picture_->setLinkedLine(static_cast<std::size_t>(edgeList_->textCursor().blockNumber()));
    else
        picture_->setLinkedLine(std::nullopt);
}

bool EdgeListLinks::eventFilter(QObject* watched, QEvent* event)
{
    // The application's focus has moved by the time the box hears of it.
    if (watched == edgeList_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        followCaret();
    return QObject::eventFilter(watched, event);
}

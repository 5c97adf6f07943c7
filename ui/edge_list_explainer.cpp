#include "edge_list_explainer.h"

#include "route/core/types.h"
#include "route/explain/line_account.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolTip>

namespace {

using Kind = route::LineAccount::Kind;

// A line's account needs the lines Execute reads with it: an unreadable field may lose to
// another line's, read first.
route::LineAccount accountFor(const QTextBlock& block)
{
    std::vector<std::string> lines;
    for (QTextBlock line = block.document()->firstBlock();
         line.isValid() && lines.size() < route::EdgeSlots; line = line.next())
        lines.push_back(line.text().toStdString());
    return route::AccountForLine(lines, static_cast<std::size_t>(block.blockNumber()));
}

// The reader counts characters (code points); the text box counts UTF-16 units.
int unitsFor(const QString& text, int characters)
{
    int units = 0;
    for (int c = 0; c < characters && units < text.size(); ++c)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

} // namespace

// Tool tips run as wide as their text: a long explanation would cross the screen. Only
// a single space between words becomes a line break, never one next to a quote or another
// space, so a quoted field text such as '5 ' reads exactly as the reader saw it.
QString EdgeListExplainer::wrapped(const QString& text, int width)
{
    QString out = text;
    const auto breakable = [&out](int i) {
        const auto plain = [](QChar c) { return c != QLatin1Char(' ') && c != QLatin1Char('\''); };
        return out.at(i) == QLatin1Char(' ') && i > 0 && i + 1 < out.size() &&
               plain(out.at(i - 1)) && plain(out.at(i + 1));
    };
    int lineStart = 0;
    int lastBreak = -1;
    for (int i = 0; i < out.size(); ++i) {
        if (out.at(i) == QLatin1Char('\n')) {
            lineStart = i + 1;
            lastBreak = -1;
            continue;
        }
        if (breakable(i))
            lastBreak = i;
        if (i - lineStart + 1 > width && lastBreak > lineStart) {
            out[lastBreak] = QLatin1Char('\n');
            lineStart = lastBreak + 1;
            lastBreak = -1;
        }
    }
    return out;
}

EdgeListHighlighter::EdgeListHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
}

void EdgeListHighlighter::highlightBlock(const QString& text)
{
    // A line's meaning depends on its number (past the 25th it is never read): a block
    // that changes number is highlighted again, and the change runs on down the list.
    setCurrentBlockState(currentBlock().blockNumber());
    if (text.isEmpty())
        return;

    const route::LineAccount account = accountFor(currentBlock());
    QTextCharFormat grey;
    grey.setForeground(QColor(0x86, 0x8e, 0x96));

    switch (account.kind) {
    case Kind::Empty:
        return;
    case Kind::PastLimit:
    case Kind::NoEdge:
        setFormat(0, text.size(), grey);
        return;
    case Kind::PartEdge: {
        QTextCharFormat part = grey;
        part.setUnderlineStyle(QTextCharFormat::DotLine);
        part.setUnderlineColor(QColor(0xd9, 0x48, 0x0f));
        setFormat(0, text.size(), part);
        return;
    }
    case Kind::Unreadable: {
        QTextCharFormat broken;
        broken.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        broken.setUnderlineColor(Qt::red);
        const int first = unitsFor(text, account.errorFirst - 1);
        const int length = unitsFor(text.mid(first), std::max(1, account.errorCount));
        setFormat(first, length, broken);
        break;
    }
    case Kind::Edge:
        break;
    }
    // What lies past the 8th character is never read.
    const int read = unitsFor(text, account.readLength);
    setFormat(read, text.size() - read, grey);
}

EdgeListExplainer::EdgeListExplainer(QPlainTextEdit* edgeList)
    : QObject(edgeList), edgeList_(edgeList),
      highlighter_(new EdgeListHighlighter(edgeList->document()))
{
    viewport_ = edgeList_->viewport();
    viewport_->installEventFilter(this);
    edgeList_->installEventFilter(this);
    connect(edgeList_, &QPlainTextEdit::cursorPositionChanged, this,
            &EdgeListExplainer::explainCursorLine);
}

QString EdgeListExplainer::explanation(int index) const
{
    const QTextBlock block = edgeList_->document()->findBlockByNumber(index);
    return block.isValid() ? QString::fromStdString(accountFor(block).explanation) : QString();
}

bool EdgeListExplainer::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport is compared as kept, not asked of the box: events still come while the
    // box is being destroyed, when it is no longer a scroll area.
    if (event->type() == QEvent::ToolTip && watched == viewport_) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QTextBlock block = edgeList_->cursorForPosition(help->pos()).block();
        // The line's band across the box, wrapped parts included: below the last line
        // there is nothing to explain.
        QTextCursor start(block);
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        const int top = edgeList_->cursorRect(start).top();
        const int bottom = edgeList_->cursorRect(end).bottom();
        const QRect line(0, top, edgeList_->viewport()->width(), bottom - top + 1);
        if (block.isValid() && line.contains(help->pos()))
            showExplanation(help->globalPos(), block.blockNumber(), line);
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == edgeList_) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            movedByKeyboard_ = true;
            break;
        default:
            movedByKeyboard_ = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Moving to another line with the arrow keys shows that line's explanation, so that it
// is there without a mouse (and a screen reader announces the tool tip).
void EdgeListExplainer::explainCursorLine()
{
    const QTextCursor cursor = edgeList_->textCursor();
    const int line = cursor.blockNumber();
    if (line == cursorLine_)
        return;
    cursorLine_ = line;
    if (!movedByKeyboard_ || !edgeList_->hasFocus())
        return;
    const QRect at = edgeList_->cursorRect(cursor);
    showExplanation(edgeList_->viewport()->mapToGlobal(at.bottomLeft()), line, at);
}

void EdgeListExplainer::showExplanation(const QPoint& at, int line, const QRect& place)
{
    shown_ = {at, line, place, wrapped(explanation(line))};
    QToolTip::showText(at, shown_->text, edgeList_->viewport(), place);
}

bool EdgeListExplainer::event(QEvent* event)
{
    // Sent on by the box. The explanation in sight is said again in the new language,
    // where it is; the next ones are asked for in it anyway.
    if (event->type() == QEvent::LanguageChange && shown_ && QToolTip::isVisible() &&
        QToolTip::text() == shown_->text)
        showExplanation(shown_->at, shown_->line, shown_->place);
    return QObject::event(event);
}

#include "report_pdf_list.h"

#include "report_page.h"

#include "route/route.h"
#include "route/text/translate.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

using Kind = route::LineAccount::Kind;

constexpr int ShownCharacters = 40;
// Past the lines the walk reads, a few more show that they are never read; the rest are
// counted, as a pasted list of a thousand lines would otherwise run off the page.
constexpr std::size_t ShownLines = route::EdgeSlots + 1;

const QColor Ignored(0x70, 0x70, 0x70);

// The edge list in a fixed-width face: the reader counts positions, and so does the eye.
QFont listFont(int size)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// "… ещё 1 строка", "… ещё 2 строки", "… ещё 5 строк".
QString moreLines(std::size_t count)
{
    const int lines = static_cast<int>(count);
    return QString::fromStdString(route::Translate(
        "ReportPdf", "… ещё %n строка|… ещё %n строки|… ещё %n строк", nullptr, lines));
}

// The reader counts characters (code points); QString counts UTF-16 units.
int unitsFor(const QString& text, int characters)
{
    int units = 0;
    for (int c = 0; c < characters && units < text.size(); ++c)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

// A run of a listed line in one of the marks the edge list box uses, told apart in
// greyscale too: never read is grey italic, part of an edge is underlined with dots, a
// field that is no number is bold and underlined.
struct Run
{
    enum class Mark { Read, Ignored, PartEdge, Unreadable };
    QString text;
    Mark mark = Mark::Read;
};

std::vector<Run> runsOf(const QString& text, const route::LineAccount& account)
{
    using Mark = Run::Mark;
    switch (account.kind) {
    case Kind::Empty:
        return {};
    case Kind::PastLimit:
    case Kind::NoEdge:
        return {{text, Mark::Ignored}};
    case Kind::PartEdge:
        return {{text, Mark::PartEdge}};
    case Kind::Edge:
    case Kind::Unreadable:
        break;
    }
    const int read = unitsFor(text, account.readLength);
    std::vector<Run> runs;
    if (account.kind == Kind::Unreadable) {
        const int first = std::min(unitsFor(text, account.errorFirst - 1), read);
        const int length = unitsFor(text.mid(first), std::max(1, account.errorCount));
        runs.push_back({text.left(first), Mark::Read});
        runs.push_back({text.mid(first, length), Mark::Unreadable});
        runs.push_back({text.mid(first + length, read - first - length), Mark::Read});
    } else {
        runs.push_back({text.left(read), Mark::Read});
    }
    runs.push_back({text.mid(read), Mark::Ignored});
    return runs;
}

// One listed line's runs from `x`.
void drawLine(QPainter& painter, const std::vector<Run>& runs, const QFont& plain, qreal x,
              qreal baseline)
{
    QFont ignored = plain;
    ignored.setItalic(true);
    QFont unreadable = plain;
    unreadable.setBold(true);
    for (const Run& run : runs) {
        if (run.text.isEmpty())
            continue;
        const QFont& font = run.mark == Run::Mark::Read         ? plain
                            : run.mark == Run::Mark::Unreadable ? unreadable
                                                                : ignored;
        painter.setFont(font);
        painter.setPen(run.mark == Run::Mark::Read || run.mark == Run::Mark::Unreadable
                           ? QColor(Qt::black)
                           : Ignored);
        painter.drawText(QPointF(x, baseline), run.text);
        const qreal advance = QFontMetricsF(font).horizontalAdvance(run.text);
        const qreal under = baseline + 1.6;
        if (run.mark == Run::Mark::PartEdge) {
            painter.setPen(QPen(Qt::black, 0.6, Qt::DotLine));
            painter.drawLine(QPointF(x, under), QPointF(x + advance, under));
        } else if (run.mark == Run::Mark::Unreadable) {
            painter.setPen(QPen(Qt::red, 1.0));
            painter.drawLine(QPointF(x, under), QPointF(x + advance, under));
        }
        x += advance;
    }
}

bool anyMarked(const std::vector<Run>& runs)
{
    return std::any_of(runs.begin(), runs.end(), [](const Run& run) {
        return run.mark != Run::Mark::Read && !run.text.isEmpty();
    });
}

} // namespace

qreal DrawReportEdgeList(QPainter* painter, const std::vector<std::string>& lines, qreal top,
                         int size)
{
    if (painter) {
        painter->setFont(ReportFont(9, true));
        painter->setPen(Qt::black);
        painter->drawText(QPointF(0, top + 9),
                          QCoreApplication::translate("ReportPdf", "Список ветвей"));
    }

    std::size_t count = lines.size();
    while (count > 0 && lines[count - 1].empty())
        --count;
    const std::size_t shown = count > ShownLines ? ShownLines - 1 : count;
    const QFont plain = listFont(size);
    const QFontMetricsF metrics(plain);
    const qreal lineHeight = metrics.height() + 1.5;
    const qreal numberWidth = metrics.horizontalAdvance(QStringLiteral("25 "));

    // Any line past the 25th is never read, and marked so.
    bool marked = count > route::EdgeSlots;
    qreal y = top + 15;
    if (painter) {
        painter->save();
        painter->setClipRect(QRectF(0, top, ReportListWidth, 1e5));
    }
    for (std::size_t i = 0; i < shown; ++i) {
        // The column shows a few characters past the 8 the reader looks at; a line of a
        // megabyte pasted into the box must not go into the PDF whole.
        const QString whole = QString::fromStdString(lines[i]);
        const QString text = whole.left(unitsFor(whole, ShownCharacters));
        const std::vector<Run> runs = runsOf(text, route::AccountForLine(lines, i));
        marked = marked || anyMarked(runs);
        if (painter) {
            painter->setFont(plain);
            painter->setPen(Ignored);
            painter->drawText(QRectF(0, y, numberWidth - 3, lineHeight), Qt::AlignRight,
                              QString::number(i + 1));
            drawLine(*painter, runs, plain, numberWidth, y + metrics.ascent());
        }
        y += lineHeight;
    }
    if (shown < count) {
        if (painter) {
            QFont italic = plain;
            italic.setItalic(true);
            painter->setFont(italic);
            painter->setPen(Ignored);
            painter->drawText(QPointF(numberWidth, y + metrics.ascent()), moreLines(count - shown));
        }
        y += lineHeight;
    }
    if (painter)
        painter->restore();

    if (marked) {
        const QString key =
            QCoreApplication::translate("ReportPdf", "Серый курсив — не читается; пунктир — часть "
                                                     "ветви; жирный с чертой — поле не число.");
        const QFont font = ReportFont(7);
        const QRectF box = QFontMetricsF(font).boundingRect(QRectF(0, y + 4, ReportListWidth, 1e5),
                                                            Qt::TextWordWrap, key);
        if (painter) {
            painter->setFont(font);
            painter->setPen(Ignored);
            painter->drawText(box, Qt::TextWordWrap, key);
        }
        y = box.bottom();
    }
    return y - top;
}

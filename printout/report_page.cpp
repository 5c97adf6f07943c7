#include "report_page.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

namespace {

constexpr qreal PointsPerInch = 72;
constexpr qreal CellPadding = 2;

const QColor HeadingGround(0xee, 0xee, 0xee);
const QColor ShadedGround(0xd8, 0xd8, 0xd8);
const QColor ShadedText(0x40, 0x40, 0x40);

QFont cellFont(const ReportTable& table, const ReportCell& cell)
{
    QFont font = ReportFont(table.fontSize, cell.bold);
    font.setItalic(cell.italic);
    return font;
}

std::vector<ReportCell> headingCells(const ReportTable& table)
{
    std::vector<ReportCell> cells;
    for (const QString& heading : table.headings) {
        ReportCell cell{heading};
        cell.bold = true;
        cells.push_back(cell);
    }
    return cells;
}

std::size_t columnsOf(const ReportTableRow& row)
{
    return row.spansAfterFirst ? std::min<std::size_t>(2, row.cells.size()) : row.cells.size();
}

// The cell's left and right: the first column alone, or everything after it for a
// spanning row.
std::pair<qreal, qreal> cellSpan(const ReportTableRow& row, const std::vector<qreal>& left,
                                 std::size_t column)
{
    const qreal right = row.spansAfterFirst && column > 0 ? left.back() : left[column + 1];
    return {left[column], right};
}

// Word by word onto at most `maxLines` lines of `width`; what does not fit is cut with «…»
// at the end of the last line, and so is a word wider than a line.
QStringList wrapped(const QString& text, const QFontMetricsF& metrics, qreal width, int maxLines)
{
    if (metrics.horizontalAdvance(text) <= width)
        return {text};
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    int next = 0;
    for (; next < words.size(); ++next) {
        const QString longer = line.isEmpty() ? words[next] : line + u' ' + words[next];
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        if (lines.size() + 1 == maxLines)
            break;
        lines << metrics.elidedText(line, Qt::ElideRight, width);
        line = words[next];
    }
    QStringList rest{line};
    rest << words.mid(next);
    lines << metrics.elidedText(rest.join(u' '), Qt::ElideRight, width);
    return lines;
}

// Each column's widest text on one line, with its padding; a spanning row's text is left
// out, as it has the width of all the columns after the first.
std::vector<qreal> naturalWidths(const ReportTable& table)
{
    std::vector<qreal> widths(static_cast<std::size_t>(table.headings.size()), 0);
    const auto widen = [&](const ReportTableRow& row) {
        const std::size_t columns = row.spansAfterFirst ? 1 : columnsOf(row);
        for (std::size_t c = 0; c < columns && c < widths.size(); ++c) {
            const qreal text =
                QFontMetricsF(cellFont(table, row.cells[c])).horizontalAdvance(row.cells[c].text);
            widths[c] = std::max(widths[c], text + 2 * CellPadding);
        }
    };
    widen({headingCells(table)});
    for (const ReportTableRow& row : table.rows)
        widen(row);
    return widths;
}

} // namespace

QFont ReportFont(int size, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(size);
    font.setBold(bold);
    // Metrics as the PDF sets the text, not as a screen's pixel grid would round them.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

qreal ReportTableLayout::height() const
{
    return std::accumulate(heights.begin(), heights.end(), qreal(0));
}

qreal TableNaturalWidth(const ReportTable& table)
{
    const std::vector<qreal> widths = naturalWidths(table);
    return std::accumulate(widths.begin(), widths.end(), qreal(0));
}

ReportTableLayout LayOutTable(const ReportTable& table, qreal width)
{
    std::vector<qreal> shares = table.widths;
    if (shares.size() != static_cast<std::size_t>(table.headings.size())) {
        // As wide as each column's text, the width left over shared out evenly.
        shares = naturalWidths(table);
        const qreal natural = std::accumulate(shares.begin(), shares.end(), qreal(0));
        const qreal spare = std::max<qreal>(0, width - natural) / std::max<qreal>(1, shares.size());
        // Wider than the page only when even the smallest type does not fit: the cells are
        // then cut rather than the table run off the page.
        const qreal squeeze = natural > width ? width / natural : 1;
        for (qreal& share : shares)
            share = (share * squeeze + spare) / width;
    }

    ReportTableLayout layout;
    layout.left.push_back(0);
    for (const qreal share : shares)
        layout.left.push_back(layout.left.back() + share * width);

    const auto add = [&](const ReportTableRow& row) {
        std::vector<QStringList> cells;
        int most = 1;
        for (std::size_t c = 0; c < columnsOf(row); ++c) {
            const auto [from, to] = cellSpan(row, layout.left, c);
            const QFontMetricsF metrics(cellFont(table, row.cells[c]));
            cells.push_back(wrapped(row.cells[c].text, metrics, to - from - 2 * CellPadding,
                                    std::max({1, table.maxLines, row.leastLines})));
            most = std::max<int>(most, cells.back().size());
        }
        layout.lines.push_back(cells);
        layout.heights.push_back(most * QFontMetricsF(ReportFont(table.fontSize)).height() +
                                 2 * CellPadding);
    };
    add({headingCells(table), false, 2});
    for (const ReportTableRow& row : table.rows)
        add(row);
    return layout;
}

qreal ParagraphHeight(const QString& text, const QFont& font, qreal width)
{
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text)
        .height();
}

ReportPage::ReportPage(const QPdfWriter& writer, QPainter* painter)
    : painter_(painter), scale_(writer.resolution() / PointsPerInch),
      width_(writer.width() / scale_), height_(writer.height() / scale_)
{
    if (painter_)
        painter_->scale(scale_, scale_);
}

void ReportPage::paragraph(const QString& text, const QFont& font, qreal after)
{
    const qreal height = ParagraphHeight(text, font, width_);
    if (painter_) {
        painter_->setFont(font);
        painter_->setPen(Qt::black);
        painter_->drawText(QRectF(0, y_, width_, height), Qt::TextWordWrap, text);
    }
    y_ += height + after;
}

void ReportPage::rule()
{
    if (painter_) {
        painter_->setPen(QPen(ReportRuleColour, 0.5));
        painter_->drawLine(QPointF(0, y_), QPointF(width_, y_));
    }
    y_ += RuleHeight;
}

void ReportPage::table(const ReportTable& table, const ReportTableLayout& layout)
{
    if (!painter_) {
        y_ += layout.height();
        return;
    }
    drawRow(table, {headingCells(table)}, layout.lines[0], layout.left, layout.heights[0], true);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        drawRow(table, table.rows[r], layout.lines[r + 1], layout.left, layout.heights[r + 1],
                false);
}

void ReportPage::drawRow(const ReportTable& table, const ReportTableRow& row,
                         const std::vector<QStringList>& lines, const std::vector<qreal>& left,
                         qreal height, bool heading)
{
    if (heading)
        painter_->fillRect(QRectF(0, y_, left.back(), height), HeadingGround);
    const qreal lineHeight = QFontMetricsF(ReportFont(table.fontSize)).height();
    for (std::size_t c = 0; c < lines.size(); ++c) {
        const ReportCell& cell = row.cells[c];
        const auto [from, to] = cellSpan(row, left, c);
        const QRectF box(from, y_, to - from, height);
        if (cell.shaded)
            painter_->fillRect(box, ShadedGround);
        painter_->setPen(QPen(ReportRuleColour, 0.4));
        painter_->setBrush(Qt::NoBrush);
        painter_->drawRect(box);
        if (cell.framed) {
            painter_->setPen(QPen(Qt::black, 0.9));
            painter_->drawRect(box.adjusted(1, 1, -1, -1));
        }
        painter_->setPen(cell.shaded ? ShadedText : QColor(Qt::black));
        painter_->setFont(cellFont(table, cell));
        const Qt::Alignment align =
            table.centred && !row.spansAfterFirst ? Qt::AlignHCenter : Qt::AlignLeft;
        qreal top = y_ + CellPadding;
        for (const QString& line : lines[c]) {
            painter_->drawText(
                QRectF(from + CellPadding, top, to - from - 2 * CellPadding, lineHeight),
                align | Qt::AlignTop | Qt::TextSingleLine, line);
            top += lineHeight;
        }
    }
    y_ += height;
}

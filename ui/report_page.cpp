/*
 * Lays out paragraphs, rules and tables on PDF pages by moving one position, y_, down the page.
 * The constructor scales the painter once from device pixels to points, and every later measure is
 * in points. Paragraphs and tables measure their text first, turn the page through ensureRoom when
 * it does not fit, then draw and move y_. rowHeight and drawRow share cellFont and cellBox, so
 * text wraps when drawn as it did when measured.
 */
#include "report_page.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr qreal PointsPerInch = 72;
constexpr qreal CellPadding = 2;

QFont cellFont(const ReportTableRow& row, int column)
{
    const auto c = static_cast<std::size_t>(column);
    QFont font = ReportFont(8, c < row.bold.size() && row.bold[c]);
    font.setItalic(row.italic);
    return font;
}

// The cell's box: the first column alone, or everything after it for a spanning row.
QRectF cellBox(const ReportTableRow& row, const std::vector<qreal>& left, int column, qreal top,
               qreal height)
{
    const auto c = static_cast<std::size_t>(column);
    // With column edges 0, 100, 250 and 500, column 1 ends at 250 in a plain row and at 500 in a
    // spanning one.
    const qreal right = row.spansAfterFirst && column > 0 ? left.back() : left[c + 1];
    return QRectF(left[c], top, right - left[c], height);
}

} // namespace

QFont ReportFont(int size, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Chooses the fallback where the named face is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(size);
    font.setBold(bold);
    // Metrics as the PDF sets the text, not as a screen's pixel grid would round them.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

ReportPage::ReportPage(QPdfWriter& writer, QPainter& painter)
    : writer_(writer), painter_(painter), scale_(writer.resolution() / PointsPerInch),
      width_(writer.width() / scale_), height_(writer.height() / scale_)
{
    // At 300 dots per inch the scale is 300 / 72, about 4.17 device pixels to a point. The
    // writer's resolution and layout must be set before this, as the page's size is read here
    // once.
    painter_.scale(scale_, scale_);
}

void ReportPage::ensureRoom(qreal height)
{
    // At the top of a page nothing is gained by turning it, so a piece taller than a page starts
    // there instead of leaving a blank one.
    if (y_ > 0 && y_ + height > height_) {
        writer_.newPage();
        y_ = 0;
    }
}

void ReportPage::paragraph(const QString& text, const QFont& font, qreal after)
{
    const QRectF box(0, 0, width_, height_);
    const qreal height = QFontMetricsF(font).boundingRect(box, Qt::TextWordWrap, text).height();
    ensureRoom(height);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(0, y_, width_, height), Qt::TextWordWrap, text);
    y_ += height + after;
}

void ReportPage::rule()
{
    painter_.setPen(QPen(ReportRuleColour, 0.5));
    painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
    y_ += 4;
}

void ReportPage::table(const ReportTable& table)
{
    // Column edges, one more than there are columns: shares 0.1 and 0.9 of a 500-point page give
    // 0, 50 and 500.
    std::vector<qreal> left{0};
    for (const qreal share : table.widths)
        left.push_back(left.back() + share * width_);
    ReportTableRow heading;
    heading.cells = table.headings;
    heading.bold.assign(static_cast<std::size_t>(table.headings.size()), true);

    // The headings never stand alone at the foot of a page.
    const qreal headingHeight = rowHeight(heading, left);
    ensureRoom(headingHeight + (table.rows.empty() ? 0 : rowHeight(table.rows[0], left)));
    drawRow(heading, left, headingHeight, true);
    for (const ReportTableRow& row : table.rows) {
        const qreal height = rowHeight(row, left);
        if (y_ + height > height_) {
            // A row that does not fit alone does not fit with the headings either, so this turns
            // the page and leaves room for both.
            ensureRoom(headingHeight + height);
            drawRow(heading, left, headingHeight, true);
        }
        drawRow(row, left, height, false);
    }
    y_ += 8;
}

int ReportPage::columnsOf(const ReportTableRow& row) const
{
    return row.spansAfterFirst ? std::min<int>(2, row.cells.size()) : row.cells.size();
}

qreal ReportPage::rowHeight(const ReportTableRow& row, const std::vector<qreal>& left) const
{
    qreal height = 0;
    for (int column = 0; column < columnsOf(row); ++column) {
        const QRectF box =
            cellBox(row, left, column, 0, height_).adjusted(CellPadding, 0, -CellPadding, 0);
        height = std::max(height, QFontMetricsF(cellFont(row, column))
                                      .boundingRect(box, Qt::TextWordWrap, row.cells[column])
                                      .height());
    }
    // The padding above and below, which drawRow takes off again before setting the text.
    return height + 2 * CellPadding;
}

void ReportPage::drawRow(const ReportTableRow& row, const std::vector<qreal>& left, qreal height,
                         bool heading)
{
    // The fill comes first, or it would cover the frames and the text.
    if (heading)
        painter_.fillRect(QRectF(0, y_, left.back(), height), QColor(0xe8, 0xe8, 0xe8));
    for (int column = 0; column < columnsOf(row); ++column) {
        const QRectF box = cellBox(row, left, column, y_, height);
        painter_.setPen(QPen(ReportRuleColour, 0.4));
        painter_.drawRect(box);
        painter_.setPen(Qt::black);
        painter_.setFont(cellFont(row, column));
        painter_.drawText(box.adjusted(CellPadding, CellPadding, -CellPadding, -CellPadding),
                          Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, row.cells[column]);
    }
    y_ += height;
}

#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

#include <vector>

class QPainter;
class QPdfWriter;

// The printed report's sans-serif face. Sizes are whole pixels, which the page's scale
// makes points: fractional points would need a font per size.
QFont ReportFont(int size, bool bold = false);

// Frames, rules and table lines: light enough to stay behind the text in greyscale.
inline const QColor ReportRuleColour(0xa0, 0xa0, 0xa0);

struct ReportTableRow
{
    QStringList cells;
    std::vector<bool> bold;       // per cell; a missing entry is regular
    bool spansAfterFirst = false; // one text across every column but the first
    bool italic = false;
};

struct ReportTable
{
    QStringList headings;
    std::vector<qreal> widths; // shares of the page's width
    std::vector<ReportTableRow> rows;
};

// The report's pages, drawn down from the top in typographic points: each piece goes where
// the last one ended, on a new page where it does not fit; a table carries on over pages
// with its headings repeated.
class ReportPage
{
public:
    ReportPage(QPdfWriter& writer, QPainter& painter);

    qreal width() const { return width_; }
    qreal y() const { return y_; }
    void advance(qreal by) { y_ += by; }
    void ensureRoom(qreal height);

    void paragraph(const QString& text, const QFont& font, qreal after = 3);
    void rule();
    void table(const ReportTable& table);

private:
    int columnsOf(const ReportTableRow& row) const;
    qreal rowHeight(const ReportTableRow& row, const std::vector<qreal>& left) const;
    void drawRow(const ReportTableRow& row, const std::vector<qreal>& left, qreal height,
                 bool heading);

    QPdfWriter& writer_;
    QPainter& painter_;
    qreal scale_;
    qreal width_;
    qreal height_;
    qreal y_ = 0;
};

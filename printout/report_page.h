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

// The smallest type the report sets its tables in: still readable on paper.
constexpr int ReportSmallestFont = 6;

// A cell's text and its marks, each of which survives greyscale print.
struct ReportCell
{
    QString text;
    bool bold = false;
    bool italic = false;
    bool framed = false; // a dark frame inside the cell's lines
    bool shaded = false; // a light grey ground, the text in dark grey
};

struct ReportTableRow
{
    std::vector<ReportCell> cells;
    bool spansAfterFirst = false; // one text across every column but the first
    int leastLines = 1;           // lines the row may take whatever the table's limit
};

struct ReportTable
{
    QStringList headings;
    // Shares of the page's width; none: each column as wide as its widest text, the rest of
    // the width shared out among them.
    std::vector<qreal> widths;
    std::vector<ReportTableRow> rows;
    int fontSize = 8;
    // A cell wraps to at most this many lines (the headings to two), the last one shortened
    // with «…»: a table never grows past what was measured for it.
    int maxLines = 1;
    bool centred = false;
};

// Where a table's columns go and each cell's lines, worked out once for measuring and for
// drawing, so that what is drawn is exactly as tall as what was measured.
struct ReportTableLayout
{
    std::vector<qreal> left;                     // column edges, the last one the right edge
    std::vector<std::vector<QStringList>> lines; // per row, the headings first; per cell
    std::vector<qreal> heights;                  // per row, the headings first
    qreal height() const;
};

// The width every column needs for its widest text on one line, with its padding.
qreal TableNaturalWidth(const ReportTable& table);
ReportTableLayout LayOutTable(const ReportTable& table, qreal width);
qreal ParagraphHeight(const QString& text, const QFont& font, qreal width);

// The report's one page, drawn down from the top in typographic points: each piece goes
// where the last one ended. With no painter it only measures, so that what goes on the
// page is worked out to fit by the same steps that draw it.
class ReportPage
{
public:
    ReportPage(const QPdfWriter& writer, QPainter* painter);

    QPainter* painter() const { return painter_; }
    qreal width() const { return width_; }
    qreal height() const { return height_; }
    qreal y() const { return y_; }
    void advance(qreal by) { y_ += by; }

    void paragraph(const QString& text, const QFont& font, qreal after = 3);
    void rule();
    void table(const ReportTable& table, const ReportTableLayout& layout);

    static constexpr qreal RuleHeight = 4;

private:
    void drawRow(const ReportTable& table, const ReportTableRow& row,
                 const std::vector<QStringList>& lines, const std::vector<qreal>& left,
                 qreal height, bool heading);

    QPainter* painter_;
    qreal scale_;
    qreal width_;
    qreal height_;
    qreal y_ = 0;
};

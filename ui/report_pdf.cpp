/*
 * Builds the whole report in memory as an A4 PDF: a heading, the edge list beside its picture, the
 * walk's result, the table of its passes and the shortest path's table of steps. ReportPage holds
 * the position down the page; the list and the picture are drawn past it with the painter, and
 * ReportPdf then advances the page by the taller one. An edge list the walk refuses still gives a
 * report, with the error's text in place of the result. SaveReportPdf writes the finished bytes to
 * a file.
 */
#include "report_pdf.h"

#include "execute_texts.h"
#include "pass_table.h"
#include "picture_export.h"
#include "report_page.h"
#include "step_window.h"

#include "platform/application.h"
#include "platform/text_file.h"
#include "route/route.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>

namespace {

using Kind = route::LineAccount::Kind;

// Dots per inch. ReportPage divides it by 72 to work in points, so it changes the fineness of the
// output and not the layout.
constexpr int Resolution = 300;

// A longer walk keeps its first and last passes: the start and the end are what a
// reader checks, and a thousand rows in between would bury them.
constexpr int PassRowsInFull = 40;
// Twice this must not exceed PassRowsInFull, or the two ends would overlap and the count of rows
// left out would go negative. At 41 rows, 20 are kept at each end and one is left out.
constexpr int PassRowsKeptAtEachEnd = 20;

// In points. An A4 page with 15 mm margins is about 510 wide, which leaves the picture some 378
// after the list and the gap.
constexpr qreal ListWidth = 118;
constexpr int ShownCharacters = 40;
constexpr qreal ColumnGap = 14;

const QColor Ignored(0x70, 0x70, 0x70);

// The edge list in a fixed-width face: the reader counts positions, and so does the eye.
QFont listFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(10);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// "1 проход", "2 прохода", "5 проходов".
QString passes(std::uint64_t count)
{
    // The last two digits take out 11 to 14, which the last digit alone would get wrong: 21 gives
    // "проход" but 11 "проходов", 22 gives "прохода" but 112 "проходов".
    const std::uint64_t lastTwo = count % 100;
    const std::uint64_t last = count % 10;
    if (last == 1 && lastTwo != 11)
        return QStringLiteral("%1 проход").arg(count);
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return QStringLiteral("%1 прохода").arg(count);
    return QStringLiteral("%1 проходов").arg(count);
}

// The reader counts characters (code points); QString counts UTF-16 units.
int unitsFor(const QString& text, int characters)
{
    // A surrogate pair is one character and two units, so one character of a text that starts with
    // an emoji gives 2. The count stops at the text's end, so a position past it is cut to the
    // text's length, and a negative one gives 0.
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

// Splits a line into runs from left to right by what the reader made of it. Lines that are ignored
// or are part of an edge are one run; the others are split at readLength, with what follows it
// ignored. Some runs may be empty, and drawEdgeList skips those.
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
        // errorFirst counts from 1. With readLength 8, errorFirst 3 and errorCount 2, characters 1
        // and 2 are plain, 3 and 4 unreadable, 5 to 8 plain, and the rest ignored. An error placed
        // past the read part is moved back to its end.
        const int first = std::min(unitsFor(text, account.errorFirst - 1), read);
        // At least one character is asked for, so that an error with a count of 0 still has
        // something to mark.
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

QString errorBoxText(const std::exception& error)
{
    return platform::errorBoxText(QString::fromUtf8(error.what()));
}

void drawHeading(ReportPage& page, QPainter& painter, const QString& fileName,
                 const QDateTime& when)
{
    page.paragraph(QStringLiteral("Алгоритм Дейкстры"), ReportFont(16, true), 2);
    const QString name = fileName.isEmpty() ? QStringLiteral("без имени") : fileName;
    const QFont font = ReportFont(9);
    const QString date = when.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    const qreal height = QFontMetricsF(font).height();
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Drawn with the painter, which leaves page.y() alone, so the file name that follows lands on
    // the same line.
    painter.drawText(QRectF(0, page.y(), page.width(), height), Qt::AlignRight, date);
    // A long name gives way to the date rather than running into it.
    const qreal room = page.width() - QFontMetricsF(font).horizontalAdvance(date) - 12;
    page.paragraph(
        QFontMetricsF(font).elidedText(QStringLiteral("Файл: ") + name, Qt::ElideMiddle, room),
        font, 4);
    page.rule();
}

// The numbered edge list down to its last line with anything in it. Returns its height.
qreal drawEdgeList(QPainter& painter, const std::vector<std::string>& lines, qreal top)
{
    painter.setFont(ReportFont(9, true));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, top + 9), QStringLiteral("Список ветвей"));

    // Only empty lines at the end are dropped. Those in between are kept, so the printed numbers
    // stay the lines' own.
    std::size_t count = lines.size();
    while (count > 0 && lines[count - 1].empty())
        --count;
    const QFont plain = listFont();
    QFont ignored = plain;
    ignored.setItalic(true);
    QFont unreadable = plain;
    unreadable.setBold(true);
    const QFontMetricsF metrics(plain);
    // Every line takes its height and baseline from the plain face, so runs in bold and italic
    // stand level with the rest.
    const qreal lineHeight = metrics.height() + 1.5;
    const qreal numberWidth = metrics.horizontalAdvance(QStringLiteral("25 "));

    bool marked = false;
    qreal y = top + 15;
    painter.save();
    // Cuts a long line at the column's edge, before it runs into the picture. The height is merely
    // large enough never to matter, and restore() lifts the clip before the key is drawn.
    painter.setClipRect(QRectF(0, top, ListWidth, 1e5));
    for (std::size_t i = 0; i < count; ++i) {
        const qreal baseline = y + metrics.ascent();
        painter.setFont(plain);
        painter.setPen(Ignored);
        painter.drawText(QRectF(0, y, numberWidth - 3, lineHeight), Qt::AlignRight,
                         QString::number(i + 1));
        // The column shows a few characters past the 8 the reader looks at; a line of a
        // megabyte pasted into the box must not go into the PDF whole.
        const QString whole = QString::fromStdString(lines[i]);
        // Cut by characters and not by units, so a surrogate pair is never split.
        const QString text = whole.left(unitsFor(whole, ShownCharacters));
        qreal x = numberWidth;
        // The account is made from the uncut list, so its positions may lie past the shortened
        // text; unitsFor stops them at its end.
        for (const Run& run : runsOf(text, route::AccountForLine(lines, i))) {
            if (run.text.isEmpty())
                continue;
            // Part of an edge shares the grey italic of ignored text, and only the dotted line
            // drawn below tells them apart.
            const QFont& font = run.mark == Run::Mark::Read         ? plain
                                : run.mark == Run::Mark::Unreadable ? unreadable
                                                                    : ignored;
            painter.setFont(font);
            painter.setPen(run.mark == Run::Mark::Read || run.mark == Run::Mark::Unreadable
                               ? QColor(Qt::black)
                               : Ignored);
            painter.drawText(QPointF(x, baseline), run.text);
            // Measured in the run's own face, as bold or italic text may be wider or narrower than
            // plain.
            const qreal advance = QFontMetricsF(font).horizontalAdvance(run.text);
            const qreal under = baseline + 1.6;
            if (run.mark == Run::Mark::PartEdge) {
                painter.setPen(QPen(Qt::black, 0.6, Qt::DotLine));
                painter.drawLine(QPointF(x, under), QPointF(x + advance, under));
            } else if (run.mark == Run::Mark::Unreadable) {
                painter.setPen(QPen(Qt::red, 1.0));
                painter.drawLine(QPointF(x, under), QPointF(x + advance, under));
            }
            // One marked run anywhere in the list is enough for the key to be printed under it.
            marked = marked || run.mark != Run::Mark::Read;
            x += advance;
        }
        y += lineHeight;
    }
    painter.restore();

    if (marked) {
        const QString key = QStringLiteral("Серый курсив — не читается; пунктир — часть ветви; "
                                           "жирный с чертой — поле не число.");
        const QFont font = ReportFont(7);
        const QRectF box = QFontMetricsF(font).boundingRect(QRectF(0, y + 4, ListWidth, 1e5),
                                                            Qt::TextWordWrap, key);
        painter.setFont(font);
        painter.setPen(Ignored);
        painter.drawText(box, Qt::TextWordWrap, key);
        // The key counts towards the height returned, or what comes next on the page could be
        // drawn over it.
        y = box.bottom();
    }
    return y - top;
}

// The picture as the window draws it, larger: its texts grow with it.
qreal drawPicture(QPainter& painter, const Picture& picture, const QRectF& area)
{
    // Only the area's width and corner count. The height follows from the picture's proportions
    // and is returned, so the caller may pass an area of height 0.
    const qreal scale = area.width() / PictureSize.width();
    const qreal height = PictureSize.height() * scale;
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    picture.paint(painter, QRectF(QPointF(0, 0), PictureSize));
    painter.restore();
    // Drawn after restore(), so the picture's scale does not thicken the line.
    painter.setPen(QPen(ReportRuleColour, 0.5));
    painter.drawRect(QRectF(area.topLeft(), QSizeF(area.width(), height)));
    return height;
}

// Reading the list and walking it are tried together, so a failure in either prints its message
// where the path and cost would stand. The picture's sentence follows in both cases.
void drawResults(ReportPage& page, const std::vector<std::string>& lines, const Picture& picture)
{
    const QFont label = ReportFont(10, true);
    try {
        const route::TRouteResult result = route::WalkRoute(route::ReadEdgeList(lines));
        page.paragraph(QStringLiteral("Минимальный путь: ") + executeResultText(result), label, 1);
        page.paragraph(executeCostLabel(result), label, 4);
    } catch (const std::exception& error) {
        page.paragraph(QStringLiteral("«Выполнить» сообщает: ") + errorBoxText(error), label, 4);
    }
    page.paragraph(picture.marks.sentence, ReportFont(9), 8);
}

void addPassRow(ReportTable& table, const PassTableModel& model, int row)
{
    ReportTableRow cells;
    // A row with no pass behind it closes the table. Its cells after Start are left out and its
    // text spans the remaining columns.
    const bool closing = !model.passAt(row);
    for (int column = 0; column < PassTableModel::ColumnCount; ++column) {
        if (closing && column > PassTableModel::Start)
            break;
        cells.cells << model.data(model.index(row, column), Qt::DisplayRole).toString();
    }
    cells.spansAfterFirst = closing;
    table.rows.push_back(cells);
}

void drawPassTable(ReportPage& page, const route::TEdgeTable& edges)
{
    // The model is used without a view: the table's headings and cells are the display texts it
    // gives.
    const PassTableModel model(std::make_shared<const route::WalkTrace>(edges));
    ReportTable table;
    for (int column = 0; column < PassTableModel::ColumnCount; ++column)
        table.headings << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // One share for each column of the model, adding up to 1. A column added there needs a share
    // here, as cellBox looks up the right edge of each cell it draws.
    table.widths = {0.085, 0.13, 0.435, 0.18, 0.075, 0.095};

    const int rows = model.rowCount();
    if (rows <= PassRowsInFull) {
        for (int row = 0; row < rows; ++row)
            addPassRow(table, model, row);
    } else {
        for (int row = 0; row < PassRowsKeptAtEachEnd; ++row)
            addPassRow(table, model, row);
        ReportTableRow gap;
        // Of 100 rows, 0 to 19 and 80 to 99 are printed, with "… 60 проходов …" between them.
        const int left = rows - 2 * PassRowsKeptAtEachEnd;
        gap.cells << QString() << QStringLiteral("… %1 …").arg(passes(left));
        gap.spansAfterFirst = true;
        gap.italic = true;
        table.rows.push_back(gap);
        for (int row = rows - PassRowsKeptAtEachEnd; row < rows; ++row)
            addPassRow(table, model, row);
    }
    // Nothing is put on the page before this, so an exception while the trace or the table is
    // built leaves no title without a table.
    page.paragraph(QStringLiteral("Ход обхода"), ReportFont(10, true), 3);
    page.table(table);
}

// The model's row headers become a printed first column, so a cell's place in the printed row is
// one more than its column in the model.
void drawStepTable(ReportPage& page, const route::TEdgeTable& edges)
{
    const StepTableModel model(
        std::make_shared<const route::ShortestPathTrace>(route::TraceShortestPath(edges)));
    ReportTable table;
    table.headings << QStringLiteral("Шаг");
    const int columns = model.columnCount();
    const qreal first = 0.1;
    table.widths.push_back(first);
    for (int column = 0; column < columns; ++column) {
        table.headings << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // The nine tenths left by the step column are shared equally: nine columns get 0.1 each.
        table.widths.push_back((1 - first) / columns);
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        ReportTableRow cells;
        cells.cells << model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
        // Stands for the step column. Without it each bold mark would fall one cell too far left.
        cells.bold.push_back(false);
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model.index(row, column);
            cells.cells << model.data(index, Qt::DisplayRole).toString();
            // Bold marks the cell where a node is made permanent.
            cells.bold.push_back(model.madePermanent(index));
        }
        table.rows.push_back(cells);
    }
    page.paragraph(QStringLiteral("Кратчайший путь по шагам"), ReportFont(10, true), 2);
    page.paragraph(QString::fromStdString(route::DescribeMethod(model.trace())), ReportFont(8), 3);
    page.table(table);
}

} // namespace

QByteArray ReportPdf(const std::vector<std::string>& lines, const QString& fileName,
                     const QDateTime& when)
{
    const Picture picture = PictureOfEdgeList(lines);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer before the buffer is read. The
        // PDF's closing part is written only when painting ends, so reading earlier would give an
        // unfinished file.
        QPdfWriter writer(&buffer);
        // The resolution and the layout come before the painter and ReportPage, which both take
        // the page's measures as they find them.
        writer.setResolution(Resolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(QStringLiteral("Алгоритм Дейкстры — ") +
                        (fileName.isEmpty() ? QStringLiteral("без имени") : fileName));
        writer.setCreator(QStringLiteral("deyroute"));

        QPainter painter(&writer);
        ReportPage page(writer, painter);
        drawHeading(page, painter, fileName, when);

        // The list and the picture both start here, and neither moves the page's own position.
        const qreal top = page.y() + 2;
        const qreal listHeight = drawEdgeList(painter, lines, top);
        const qreal pictureLeft = ListWidth + ColumnGap;
        const qreal pictureHeight =
            drawPicture(painter, picture, QRectF(pictureLeft, top, page.width() - pictureLeft, 0));
        // Moves below the taller of the two, so the results clear both.
        page.advance(std::max(listHeight, pictureHeight) + 10);

        drawResults(page, lines, picture);
        try {
            // Without a table Execute accepts there is no walk to show: the error above
            // says why.
            drawPassTable(page, route::ReadEdgeList(lines));
        } catch (const std::exception&) {
        }
        // Read apart from the walk and outside its try block, so a list the walk refuses can still
        // show its steps. A graph with no edges gets no table.
        const route::EdgeListGraph graph = route::ReadGraph(lines);
        if (!graph.edges.empty())
            drawStepTable(page, graph.table);
    }
    return buffer.data();
}

void SaveReportPdf(const QString& path, const std::vector<std::string>& lines,
                   const QString& fileName, const QDateTime& when)
{
    // The PDF is complete before saveFile is called, so an exception while building it leaves the
    // file at path untouched.
    platform::saveFile(path, ReportPdf(lines, fileName, when));
}

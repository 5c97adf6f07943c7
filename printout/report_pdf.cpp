#include "report_pdf.h"

#include "picture/picture_export.h"
#include "report_page.h"
#include "report_pdf_list.h"
#include "report_pdf_parts.h"
#include "report_pdf_practice.h"
#include "report_pdf_pseudocode.h"
#include "report_pdf_tables.h"
#include "tables/step_table_model.h"

#include "platform/text_file.h"
#include "route/explain/pseudocode.h"
#include "route/practice/practice_session.h"
#include "route/route.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr int Resolution = 300;
constexpr qreal ColumnGap = 14;

// How tightly the page is set, from roomy to the tightest, which still fits any list the
// program reads: the edge list's type, the picture's share of the width beside the list,
// the tables' type and how many lines a pass's cell may take.
struct Density
{
    int listFont;
    qreal pictureShare;
    int tableFont;
    int passLines;
};

constexpr Density Densities[] = {
    {10, 1.0, 8, 4}, {9, 0.92, 7, 3}, {8, 0.84, 7, 2}, {7, 0.76, ReportSmallestFont, 1}};

// A long walk keeps at least this many passes at each end where the page has room for
// them before the type gets smaller.
constexpr int EnoughKept = 8;

// Everything the report says, worked out once whatever the page's density.
struct ReportContent
{
    std::vector<std::string> lines;
    ReportSource source;
    QStringList readingNotes;
    QDateTime when;
    Picture picture;
    QString walk;
    std::optional<ReportPassRows> passes;
    std::unique_ptr<StepTableModel> steps;
    const route::PracticeSession* attempt = nullptr; // begun, or none
};

// One way of setting the page: its density, and the tables in that density.
struct ReportPlan
{
    Density density;
    std::optional<ReportTable> passTable;
    std::optional<ReportTableLayout> passLayout;
    std::optional<ReportTable> stepTable;
    std::optional<ReportTableLayout> stepLayout;
};

route::Pseudocode codeOf(const ReportContent& content)
{
    return route::PseudocodeOf(content.steps->trace());
}

int codeFont(const ReportPlan& plan)
{
    return plan.density.tableFont;
}

void drawHeading(ReportPage& page, const ReportContent& content)
{
    page.paragraph(QCoreApplication::translate("ReportPdf", "Алгоритм Дейкстры"),
                   ReportFont(16, true), 2);
    const QFont font = ReportFont(9);
    //: The date and time in the page's heading, as QDateTime::toString() writes them.
    const QString date =
        content.when.toString(QCoreApplication::translate("ReportPdf", "dd.MM.yyyy HH:mm"));
    if (QPainter* painter = page.painter()) {
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(QRectF(0, page.y(), page.width(), QFontMetricsF(font).height()),
                          Qt::AlignRight, date);
    }
    // A long name gives way to the date rather than running into it.
    const qreal room = page.width() - QFontMetricsF(font).horizontalAdvance(date) - 12;
    // How a graph file was read says nothing of a list changed since.
    const bool notes = !content.readingNotes.isEmpty() && !content.source.changed;
    page.paragraph(QFontMetricsF(font).elidedText(content.source.heading(), Qt::ElideMiddle, room),
                   font, notes ? 1 : 4);
    if (notes)
        page.paragraph(QCoreApplication::translate("ReportPdf", "Как прочитан файл: %1")
                           .arg(content.readingNotes.join(QStringLiteral("; "))),
                       ReportFont(8), 4);
    page.rule();
}

void drawListAndPicture(ReportPage& page, const ReportContent& content, const Density& density)
{
    const qreal top = page.y() + 2;
    const qreal listHeight =
        DrawReportEdgeList(page.painter(), content.lines, top, density.listFont);
    const qreal room = page.width() - ReportListWidth - ColumnGap;
    const qreal width = room * density.pictureShare;
    const qreal left = ReportListWidth + ColumnGap + (room - width) / 2;
    const qreal pictureHeight =
        DrawReportPicture(page.painter(), content.picture, QRectF(left, top, width, 0));
    page.advance(std::max(listHeight, pictureHeight) + 10);
}

void drawReport(ReportPage& page, const ReportContent& content, const ReportPlan& plan)
{
    drawHeading(page, content);
    drawListAndPicture(page, content, plan.density);

    // The walk and the shortest path alike in weight, each by its name: which is the
    // cheaper is for the reader to see, not for the type to suggest.
    const QFont result = ReportFont(10, true);
    page.paragraph(content.walk, result, 1);
    page.paragraph(content.picture.marks.sentence, result, 8);

    // Without a table Execute accepts there is no walk to show: the error above says why.
    if (plan.passTable) {
        page.paragraph(QCoreApplication::translate("ReportPdf", "Ход обхода"), ReportFont(10, true),
                       3);
        page.table(*plan.passTable, *plan.passLayout);
        page.advance(8);
    }
    if (plan.stepTable && content.attempt) {
        page.paragraph(QCoreApplication::translate("ReportPdf", "Проверь себя: таблица студента"),
                       ReportFont(10, true), 2);
        page.paragraph(QString::fromStdString(content.attempt->scoreText()), ReportFont(8), 3);
        page.table(*plan.stepTable, *plan.stepLayout);
        page.advance(2);
        page.paragraph(QCoreApplication::translate(
                           "ReportPdf", "✓ — клетка верна, ✗ — ошибка; каждая строка проверена "
                                        "от предыдущей строки студента. Под строкой — сколько "
                                        "попыток она заняла и что было неверно в первой; курсив "
                                        "на сером — строку заполнила программа («подсказка» — "
                                        "«Показать верный шаг», «показано» — «Показать решение»)"),
                       ReportFont(7), 0);
    } else if (plan.stepTable) {
        page.paragraph(QCoreApplication::translate("ReportPdf", "Кратчайший путь по шагам"),
                       ReportFont(10, true), 2);
        page.paragraph(QString::fromStdString(route::DescribeMethod(content.steps->trace())),
                       ReportFont(8), 3);
        page.table(*plan.stepTable, *plan.stepLayout);
        page.advance(2);
        page.paragraph(ReportStepKey(*content.steps), ReportFont(7), 0);
        // Under the table's key rather than beside the table: text read off the page
        // keeps the table's rows whole.
        page.advance(4);
        page.advance(DrawReportPseudocode(page.painter(), codeOf(content), QPointF(0, page.y()),
                                          codeFont(plan)));
    }
}

ReportTable fittedPracticeTable(const route::PracticeSession& attempt, int largest, qreal width)
{
    for (int size = largest; size >= ReportSmallestFont; --size) {
        ReportTable table = ReportPracticeTable(attempt, size, false);
        if (TableNaturalWidth(table) <= width)
            return table;
    }
    return ReportPracticeTable(attempt, ReportSmallestFont, true);
}

qreal measure(const QPdfWriter& writer, const ReportContent& content, const ReportPlan& plan)
{
    ReportPage page(writer, nullptr);
    drawReport(page, content, plan);
    return page.y();
}

void setPassTable(ReportPlan& plan, const ReportContent& content, int kept, qreal width)
{
    ReportTable table = content.passes->table(kept);
    table.fontSize = plan.density.tableFont;
    table.maxLines = plan.density.passLines;
    plan.passLayout = LayOutTable(table, width);
    plan.passTable = std::move(table);
}

// The plan at `density` with the step table in it and no passes yet.
ReportPlan stepsAt(const ReportContent& content, const Density& density, qreal width)
{
    ReportPlan plan{density, {}, {}, {}, {}};
    if (content.attempt) {
        plan.stepTable = fittedPracticeTable(*content.attempt, density.tableFont, width);
        plan.stepLayout = LayOutTable(*plan.stepTable, width);
    } else if (content.steps) {
        plan.stepTable = FittedStepTable(*content.steps, density.tableFont, width);
        plan.stepLayout = LayOutTable(*plan.stepTable, width);
    }
    return plan;
}

// The plan at `density` with as many passes as fit, or nothing if not even one at each
// end does. `whole` tells whether every pass is in.
std::optional<ReportPlan> planAt(const QPdfWriter& writer, const ReportContent& content,
                                 const Density& density, bool& whole)
{
    const ReportPage page(writer, nullptr);
    const qreal width = page.width();
    const qreal height = page.height();
    ReportPlan plan = stepsAt(content, density, width);
    whole = true;
    if (!content.passes)
        return measure(writer, content, plan) <= height ? std::optional(plan) : std::nullopt;

    // The rest of the page does not change with the rows kept: measured once, empty.
    setPassTable(plan, content, 0, width);
    const qreal emptyTable = plan.passLayout->height();
    const qreal room = height - (measure(writer, content, plan) - emptyTable);
    setPassTable(plan, content, ReportPassRows::MostKept, width);
    if (plan.passLayout->height() <= room &&
        2 * ReportPassRows::MostKept >= content.passes->rowCount())
        return plan;
    whole = false;
    for (int kept = ReportPassRows::MostKept; kept >= 1; --kept) {
        setPassTable(plan, content, kept, width);
        if (plan.passLayout->height() <= room)
            return plan;
    }
    return std::nullopt;
}

// The roomiest density that shows the whole walk; failing that, the roomiest that keeps
// enough of both its ends; failing that, the tightest.
ReportPlan choosePlan(const QPdfWriter& writer, const ReportContent& content)
{
    std::optional<ReportPlan> enough;
    std::optional<ReportPlan> tightest;
    for (const Density& density : Densities) {
        bool whole = false;
        std::optional<ReportPlan> plan = planAt(writer, content, density, whole);
        if (!plan)
            continue;
        if (whole)
            return *plan;
        const int kept =
            plan->passTable ? (static_cast<int>(plan->passTable->rows.size()) - 1) / 2 : 0;
        if (!enough && kept >= EnoughKept)
            enough = plan;
        tightest = plan;
    }
    if (enough)
        return *enough;
    if (tightest)
        return *tightest;
    // Nothing the program reads comes here; should it, one row at each end still goes on
    // the one page, cut at its foot, rather than onto a second.
    const qreal width = ReportPage(writer, nullptr).width();
    ReportPlan plan = stepsAt(content, Densities[std::size(Densities) - 1], width);
    if (content.passes)
        setPassTable(plan, content, 1, width);
    return plan;
}

ReportContent contentOf(const std::vector<std::string>& lines, const ReportSource& source,
                        const QStringList& readingNotes, const QDateTime& when,
                        const route::PracticeSession* attempt)
{
    ReportContent content{
        lines, source, readingNotes, when, PictureOfEdgeList(lines), ReportWalkSentence(lines),
        {},    {},     nullptr};
    try {
        content.passes.emplace(route::ReadEdgeList(lines));
    } catch (const std::exception&) {
    }
    const route::EdgeListGraph& graph = content.picture.graph;
    if (!graph.edges.empty())
        content.steps =
            std::make_unique<StepTableModel>(std::make_shared<const route::ShortestPathTrace>(
                route::TraceShortestPath(graph.table)));
    if (attempt && PracticeBegun(*attempt))
        content.attempt = attempt;
    return content;
}

} // namespace

QByteArray ReportPdf(const std::vector<std::string>& lines, const ReportSource& source,
                     const QDateTime& when, const route::PracticeSession* attempt,
                     const QStringList& readingNotes)
{
    const ReportContent content = contentOf(lines, source, readingNotes, when, attempt);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(Resolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(
            QCoreApplication::translate("ReportPdf", "Алгоритм Дейкстры — %1").arg(source.title()));
        writer.setCreator(QStringLiteral("deyroute"));

        const ReportPlan plan = choosePlan(writer, content);
        QPainter painter(&writer);
        ReportPage page(writer, &painter);
        drawReport(page, content, plan);
    }
    return buffer.data();
}

void SaveReportPdf(const QString& path, const std::vector<std::string>& lines,
                   const ReportSource& source, const QDateTime& when,
                   const route::PracticeSession* attempt)
{
    platform::saveFile(path, ReportPdf(lines, source, when, attempt));
}

QString ReportSource::changeNote() const
{
    return (saved ? QCoreApplication::translate("ReportPdf",
                                                "список изменён после сохранения в файл %1")
                  : QCoreApplication::translate("ReportPdf",
                                                "список изменён после открытия файла %1"))
        .arg(fileName);
}

QString ReportSource::title() const
{
    if (fileName.isEmpty())
        return QCoreApplication::translate("ReportPdf", "без имени");
    return changed ? changeNote() : fileName;
}

QString ReportSource::heading() const
{
    if (changed && !fileName.isEmpty()) {
        QString note = changeNote();
        note[0] = note[0].toUpper();
        return note;
    }
    return QCoreApplication::translate("ReportPdf", "Файл: %1").arg(title());
}

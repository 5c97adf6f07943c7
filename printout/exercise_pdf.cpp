#include "exercise_pdf.h"

#include "pdf_date.h"
#include "picture/in_parallel.h"
#include "picture/picture_export.h"
#include "report_page.h"
#include "report_pdf_list.h"
#include "report_pdf_parts.h"
#include "report_pdf_tables.h"
#include "tables/step_table_model.h"

#include "route/explain/dijkstra_sentences.h"
#include "route/variants/exercise_task.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <memory>

namespace {

constexpr int Resolution = 300;
constexpr qreal ColumnGap = 14;

// From roomy to tight: the list's type, the picture's share of the width beside it, the
// filled table's largest type and the empty one's, whose rows must leave room to write
// «12 / 3» by hand.
struct Density
{
    int listFont;
    qreal pictureShare;
    int tableFont;
    int emptyTableFont;
};

constexpr Density Densities[] = {
    {10, 1.0, 9, 14}, {9, 0.9, 8, 12}, {8, 0.8, 7, 10}, {7, 0.7, ReportSmallestFont, 8}};

// One variant's page, drawn or measured.
using PageDrawing = std::function<void(ReportPage&, const Density&)>;

void drawHeading(ReportPage& page, const QString& title, std::uint64_t seed)
{
    const QFont font = ReportFont(10);
    const QString seedText = QCoreApplication::translate("ExercisePdf", "зерно %1").arg(seed);
    if (QPainter* painter = page.painter()) {
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(QRectF(0, page.y() + 4, page.width(), QFontMetricsF(font).height()),
                          Qt::AlignRight, seedText);
    }
    page.paragraph(title, ReportFont(16, true), 4);
}

void drawListAndPicture(ReportPage& page, const route::Variant& variant, const Picture& picture,
                        const Density& density)
{
    const qreal top = page.y() + 2;
    const qreal listHeight =
        DrawReportEdgeList(page.painter(), variant.lines, top, density.listFont);
    const qreal room = page.width() - ReportListWidth - ColumnGap;
    const qreal width = room * density.pictureShare;
    const qreal left = ReportListWidth + ColumnGap + (room - width) / 2;
    const qreal pictureHeight =
        DrawReportPicture(page.painter(), picture, QRectF(left, top, width, 0));
    page.advance(std::max(listHeight, pictureHeight) + 10);
}

StepTableModel stepModel(const route::Variant& variant)
{
    return StepTableModel(std::make_shared<const route::ShortestPathTrace>(variant.trace));
}

QString task(const route::Variant& variant)
{
    return QString::fromStdString(route::ExerciseTask(variant.trace));
}

// The table's rows and columns with no label in them and no marks: what a student fills.
ReportTable blank(ReportTable table)
{
    for (ReportTableRow& row : table.rows) {
        for (std::size_t c = 1; c < row.cells.size(); ++c)
            row.cells[c] = ReportCell{};
    }
    return table;
}

// In the largest type whose headings fit across the page, so that the rows leave room to
// write «12 / 3» by hand; the headings bare numbers where none does.
ReportTable emptyTable(const route::Variant& variant, const Density& density, qreal width)
{
    const StepTableModel model = stepModel(variant);
    for (int size = density.emptyTableFont; size >= ReportSmallestFont; --size) {
        ReportTable table = blank(ReportStepTable(model, size, false));
        if (TableNaturalWidth(table) <= width)
            return table;
    }
    return blank(ReportStepTable(model, density.emptyTableFont, true));
}

void drawSheet(ReportPage& page, const route::Variant& variant, int number, const Picture& picture,
               const Density& density, const QString& student)
{
    drawHeading(page, QCoreApplication::translate("ExercisePdf", "Вариант %1").arg(number),
                variant.seed);
    // A sheet made for one student says whose it is: swapped sheets show.
    page.paragraph(
        student.isEmpty()
            ? QCoreApplication::translate("ExercisePdf",
                                          "Фамилия, имя: ______________________________"
                                          "    Группа: __________")
            : QCoreApplication::translate("ExercisePdf", "Ученик: %1    Группа: __________")
                  .arg(student),
        ReportFont(10), 6);
    page.rule();
    page.paragraph(task(variant), ReportFont(9), 4);
    drawListAndPicture(page, variant, picture, density);
    const ReportTable table = emptyTable(variant, density, page.width());
    page.table(table, LayOutTable(table, page.width()));
    page.advance(14);
    const QFont answer = ReportFont(11);
    page.paragraph(
        QCoreApplication::translate(
            "ExercisePdf", "Кратчайший путь: ____________________________    стоимость: ________"),
        answer, 12);
    page.paragraph(QCoreApplication::translate(
                       "ExercisePdf", "Жадный обход («Выполнить»): "
                                      "____________________________    стоимость: ________"),
                   answer, 0);
}

QString measuresText(const route::VariantMeasures& m)
{
    return QCoreApplication::translate("ExercisePdf",
                                       "Строк таблицы: %1; меток поставлено или улучшено: %2, из "
                                       "них улучшено: %3; сравнений без улучшения: %4; ветвей в "
                                       "пути: %5.")
        .arg(m.steps)
        .arg(m.improvements)
        .arg(m.lowered)
        .arg(m.nonImproving)
        .arg(m.pathEdges);
}

void drawKey(ReportPage& page, const route::Variant& variant, int number, const Picture& picture,
             const Density& density, const QString& student)
{
    drawHeading(page,
                student.isEmpty()
                    ? QCoreApplication::translate("ExercisePdf", "Ключ: вариант %1").arg(number)
                    : QCoreApplication::translate("ExercisePdf", "Ключ: вариант %1 — %2")
                          .arg(QString::number(number), student),
                variant.seed);
    page.rule();
    drawListAndPicture(page, variant, picture, density);
    const QFont result = ReportFont(10, true);
    page.paragraph(ReportWalkSentence(variant.lines), result, 1);
    page.paragraph(picture.marks.sentence, result, 8);
    const StepTableModel model = stepModel(variant);
    page.paragraph(QCoreApplication::translate("ExercisePdf", "Кратчайший путь по шагам"),
                   ReportFont(10, true), 2);
    page.paragraph(QString::fromStdString(route::DescribeMethod(variant.trace)), ReportFont(8), 3);
    ReportTable table = FittedStepTable(model, density.tableFont, page.width());
    page.table(table, LayOutTable(table, page.width()));
    page.advance(2);
    page.paragraph(ReportStepKey(model), ReportFont(7), 6);
    page.paragraph(measuresText(variant.measures), ReportFont(8), 0);
}

// A page per variant, each in the roomiest density it fits.
QByteArray pagesPdf(const QString& title, std::size_t count,
                    const std::function<PageDrawing(std::size_t)>& pageOf)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(Resolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("deyroute"));
        QPainter painter(&writer);
        for (std::size_t i = 0; i < count; ++i) {
            const PageDrawing draw = pageOf(i);
            const Density* chosen = &Densities[std::size(Densities) - 1];
            for (const Density& density : Densities) {
                ReportPage measured(writer, nullptr);
                draw(measured, density);
                if (measured.y() <= measured.height()) {
                    chosen = &density;
                    break;
                }
            }
            if (i > 0)
                writer.newPage();
            painter.save();
            ReportPage page(writer, &painter);
            draw(page, *chosen);
            painter.restore();
        }
    }
    return WithCreationDate(buffer.data(), SourceDateEpoch());
}

using SharedPicture = std::shared_ptr<const Picture>;

// Every variant's picture at once; the pictures are the same whatever order they are
// finished in.
std::vector<SharedPicture> picturesOf(const std::vector<route::Variant>& variants,
                                      Picture (*draw)(const std::vector<std::string>&))
{
    return InParallel(variants.size(), [&](std::size_t i) {
        return std::make_shared<const Picture>(draw(variants[i].lines));
    });
}

QString studentOf(const std::vector<QString>& students, std::size_t i)
{
    return i < students.size() ? students[i] : QString();
}

} // namespace

QByteArray ExerciseSheetsPdf(const std::vector<route::Variant>& variants,
                             const std::vector<QString>& students)
{
    const std::vector<SharedPicture> pictures = picturesOf(variants, PictureWithoutAnswers);
    return pagesPdf(QCoreApplication::translate("ExercisePdf", "Алгоритм Дейкстры — варианты"),
                    variants.size(), [&](std::size_t i) -> PageDrawing {
                        const SharedPicture picture = pictures[i];
                        return [&variants, &students, i, picture](ReportPage& page,
                                                                  const Density& density) {
                            drawSheet(page, variants[i], static_cast<int>(i + 1), *picture, density,
                                      studentOf(students, i));
                        };
                    });
}

QByteArray AnswerKeyPdf(const std::vector<route::Variant>& variants,
                        const std::vector<QString>& students)
{
    const std::vector<SharedPicture> pictures = picturesOf(variants, PictureOfEdgeList);
    return pagesPdf(QCoreApplication::translate("ExercisePdf", "Алгоритм Дейкстры — ключ"),
                    variants.size(), [&](std::size_t i) -> PageDrawing {
                        const SharedPicture picture = pictures[i];
                        return [&variants, &students, i, picture](ReportPage& page,
                                                                  const Density& density) {
                            drawKey(page, variants[i], static_cast<int>(i + 1), *picture, density,
                                    studentOf(students, i));
                        };
                    });
}

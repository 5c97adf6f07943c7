#include "report_pdf_parts.h"

#include "picture/picture_export.h"
#include "report_pdf_tables.h"
#include "tables/execute_texts.h"

#include "platform/application.h"
#include "route/route.h"

#include <QCoreApplication>
#include <QPainter>

#include <exception>

namespace {

// Characters of the walk's moves in words, as the picture's legend gives them.
constexpr std::size_t WalkRouteChars = 60;

} // namespace

// The window's labels call the walk the minimum, which it need not be, and a page puts
// it right above the shortest path. Every move is given, as the picture's legend writes
// them: the result box's 20 characters give only where each pass ended, and may stop short
// of node 12.
QString ReportWalkSentence(const std::vector<std::string>& lines)
{
    try {
        const route::TEdgeTable edges = route::ReadEdgeList(lines);
        const route::TRouteResult result = route::WalkRoute(edges);
        const QString moves = QString::fromStdString(
            route::RouteText(route::CountWalkUse(edges).route, WalkRouteChars));
        const QString box = executeResultText(result).trimmed();
        if (box == moves)
            return QCoreApplication::translate("ReportPdf",
                                               "Жадный обход («Выполнить»): %1, стоимость %2")
                .arg(moves, executeCostText(result));
        return QCoreApplication::translate(
                   "ReportPdf",
                   "Жадный обход («Выполнить»): %1, стоимость %2 (в поле результата: %3%4)")
            .arg(moves, executeCostText(result), box,
                 result.PathText.size() >= 20 ? QStringLiteral("…") : QString());
    } catch (const std::exception& error) {
        return QCoreApplication::translate("ReportPdf", "Жадный обход («Выполнить») сообщает: %1")
            .arg(platform::errorBoxText(QString::fromUtf8(error.what())));
    }
}

// Larger than in the window: its texts grow with it.
qreal DrawReportPicture(QPainter* painter, const Picture& picture, const QRectF& area)
{
    const qreal scale = area.width() / PictureSize.width();
    const qreal height = PictureSize.height() * scale;
    if (painter) {
        painter->save();
        painter->translate(area.topLeft());
        painter->scale(scale, scale);
        picture.paint(*painter, QRectF(QPointF(0, 0), PictureSize));
        painter->restore();
        painter->setPen(QPen(ReportRuleColour, 0.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(area.topLeft(), QSizeF(area.width(), height)));
    }
    return height;
}

ReportTable FittedStepTable(const StepTableModel& model, int largest, qreal width)
{
    for (int size = largest; size > ReportSmallestFont; --size) {
        ReportTable table = ReportStepTable(model, size, false);
        if (TableNaturalWidth(table) <= width)
            return table;
    }
    ReportTable table = ReportStepTable(model, ReportSmallestFont, false);
    return TableNaturalWidth(table) <= width ? table
                                             : ReportStepTable(model, ReportSmallestFont, true);
}

/*
 * Makes three pieces for a report page: a sentence on the greedy walk, the picture scaled to a
 * given width, and the step table in the largest font that fits. Each takes what it needs as
 * arguments and keeps nothing between calls.
 */
#include "report_pdf_parts.h"

#include "execute_texts.h"
#include "picture_export.h"
#include "report_pdf_tables.h"

#include "platform/application.h"
#include "route/route.h"

#include <QPainter>

#include <exception>

// The window's labels call the walk the minimum, which it need not be, and a page puts
// it right above the shortest path.
QString ReportWalkSentence(const std::vector<std::string>& lines)
{
    const QString name = QStringLiteral("Жадный обход («Выполнить»)");
    try {
        const route::TRouteResult result = route::WalkRoute(route::ReadEdgeList(lines));
        // One arg() call fills all three places at once, so a percent sign in a text put in is not
        // taken for a place to fill.
        return QStringLiteral("%1: %2, стоимость %3")
            .arg(name, executeResultText(result).trimmed(), executeCostText(result));
    } catch (const std::exception& error) {
        return name + QStringLiteral(" сообщает: ") +
               platform::errorBoxText(QString::fromUtf8(error.what()));
    }
}

// Larger than in the window: its texts grow with it.
qreal DrawReportPicture(QPainter* painter, const Picture& picture, const QRectF& area)
{
    // Without a painter nothing is drawn and only the height is returned, so a caller can measure
    // first.
    const qreal scale = area.width() / PictureSize.width();
    const qreal height = PictureSize.height() * scale;
    if (painter) {
        painter->save();
        painter->translate(area.topLeft());
        painter->scale(scale, scale);
        picture.paint(*painter, QRectF(QPointF(0, 0), PictureSize));
        painter->restore();
        painter->setPen(QPen(ReportRuleColour, 0.5));
        // The frame goes over the finished picture, which a brush left set would paint out.
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(area.topLeft(), QSizeF(area.width(), height)));
    }
    return height;
}

ReportTable FittedStepTable(const StepTableModel& model, int largest, qreal width)
{
    // The smallest size is left to the code below, which also has a last resort. When largest is
    // no bigger than the smallest, the loop does not run.
    for (int size = largest; size > ReportSmallestFont; --size) {
        ReportTable table = ReportStepTable(model, size, false);
        if (TableNaturalWidth(table) <= width)
            return table;
    }
    ReportTable table = ReportStepTable(model, ReportSmallestFont, false);
    // The last form is returned without being measured, so it may still be wider than asked.
    return TableNaturalWidth(table) <= width ? table
                                             : ReportStepTable(model, ReportSmallestFont, true);
}

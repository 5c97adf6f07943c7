#include "picture_export.h"

#include "layout_process.h"
#include "route/route.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// Characters of the walk's route in the legend: two lines of the picture's width.
constexpr std::size_t RouteChars = 60;

} // namespace

QFont WindowFont()
{
    // In logical pixels so that it scales with the screen as the window's sizes and
    // places do. Where "MS Sans Serif" is missing, the nearest sans-serif face with
    // Cyrillic letters stands in.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

PictureOverlay WalkOverlayOf(const route::EdgeListGraph& graph)
{
    const route::WalkTrace trace(graph.table);
    const route::WalkVerdict& verdict = trace.verdict();
    if (verdict.kind != route::WalkVerdict::Kind::Arrives) {
        const route::WalkUse use = route::CountWalkUse(graph.table, trace.passCount());
        return FailedWalkOverlay(graph, use, verdict,
                                 QString::fromStdString(route::RouteText(use.route, RouteChars)));
    }
    const route::WalkUse use = route::CountWalkUse(graph.table);
    return WalkOverlay(graph, use, QString::fromStdString(route::RouteText(use.route, RouteChars)),
                       verdict.cost, QString::fromStdString(verdict.pathText));
}

namespace {

// Lays the picture out as it is marked: waiting for Graphviz, or without it where it fails.
void layOut(Picture& picture)
{
    const QRectF area(QPointF(0, 0), PictureSize);
    const LayoutRequest request = picture.layoutRequest();
    if (picture.graph.edges.empty()) {
        picture.layout = PlaceWithoutGraphviz(request);
        return;
    }
    const LayoutOutcome outcome =
        LayoutProcess::layOut({request, picture.labels(), picture.lineWidths(),
                               picture.drawingFrame(area), picture.font});
    if (outcome.laidOut()) {
        picture.layout = outcome.layouts[outcome.chosen];
    } else {
        picture.layout = PlaceWithoutGraphviz(request);
        picture.layoutFailure = LayoutFailureSentence(outcome.failures);
    }
}

} // namespace

Picture PictureOfEdgeList(const std::vector<std::string>& lines)
{
    Picture picture;
    picture.graph = route::ReadGraph(lines);
    picture.marks = MarkShortestPath(picture.graph, route::FindShortestPath(picture.graph.table));
    picture.font = WindowFont();
    try {
        // Execute's own reading: a field that is no number leaves the picture without the
        // walk, as in the window. A walk that never arrives is drawn as far as it goes.
        route::ReadEdgeList(lines);
        picture.overlay = WalkOverlayOf(picture.graph);
    } catch (const route::ConversionError&) {
    }
    layOut(picture);
    return picture;
}

Picture PictureWithoutAnswers(const std::vector<std::string>& lines)
{
    Picture picture;
    picture.graph = route::ReadGraph(lines);
    picture.font = WindowFont();
    layOut(picture);
    return picture;
}

QByteArray PictureSvg(const Picture& picture, const QSize& size)
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Граф"));
    generator.setDescription(picture.description());
    QPainter painter(&generator);
    picture.paint(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return buffer.data();
}

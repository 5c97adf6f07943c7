#include "picture_export.h"

#include "layout_process.h"
#include "route/route.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <deque>
#include <mutex>
#include <optional>
#include <tuple>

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

// Lays the picture out as it is marked: waiting for Graphviz, or without it where it fails
// or the layout is overtaken.
void layOut(Picture& picture, const std::atomic<quint64>* generation, quint64 mine)
{
    const QRectF area(QPointF(0, 0), PictureSize);
    const LayoutRequest request = picture.layoutRequest();
    if (picture.graph.edges.empty()) {
        picture.layout = PlaceWithoutGraphviz(request);
        return;
    }
    const LayoutOutcome outcome = LayoutProcess::layOut(
        {request, picture.labels(), picture.lineWidths(), picture.drawingFrame(area), picture.font},
        generation, mine);
    if (outcome.laidOut()) {
        picture.layout = outcome.layouts[outcome.chosen];
    } else {
        picture.layout = PlaceWithoutGraphviz(request);
        // Overtaken too: a failure all the same, so that it is never kept as the list's.
        picture.setLayoutFailures(outcome.failures.isEmpty()
                                      ? QList<LayoutFailure>{{LayoutFailure::Kind::Cancelled}}
                                      : outcome.failures);
    }
}

// The layouts of the answered pictures made last: a variant's sheet is drawn on its key's
// layout, and the key made after it (or before, in another set's pages) finds it here.
class AnsweredLayouts
{
public:
    std::optional<std::pair<GraphLayout, QString>> find(const std::vector<std::string>& lines)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [made, layout] : made_) {
            if (made == lines)
                return layout;
        }
        return std::nullopt;
    }
    void keep(const std::vector<std::string>& lines, const GraphLayout& layout,
              const QString& failure)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        made_.emplace_back(lines, std::make_pair(layout, failure));
        if (made_.size() > Kept)
            made_.pop_front();
    }

private:
    static constexpr std::size_t Kept = 64;
    std::mutex mutex_;
    std::deque<std::pair<std::vector<std::string>, std::pair<GraphLayout, QString>>> made_;
};

AnsweredLayouts& answeredLayouts()
{
    static AnsweredLayouts layouts;
    return layouts;
}

} // namespace

Picture PictureOfEdgeList(const std::vector<std::string>& lines)
{
    return PictureOfEdgeList(lines, nullptr, 0);
}

Picture PictureOfEdgeList(const std::vector<std::string>& lines,
                          const std::atomic<quint64>* generation, quint64 mine)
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
    if (const auto made = answeredLayouts().find(lines)) {
        std::tie(picture.layout, picture.layoutFailure) = *made;
        return picture;
    }
    layOut(picture, generation, mine);
    // A layout that failed may not fail next time: not kept.
    if (picture.layoutFailure.isEmpty())
        answeredLayouts().keep(lines, picture.layout, picture.layoutFailure);
    return picture;
}

Picture PictureWithoutAnswers(const std::vector<std::string>& lines)
{
    return PictureWithoutAnswers(lines, nullptr, 0);
}

Picture PictureWithoutAnswers(const std::vector<std::string>& lines,
                              const std::atomic<quint64>* generation, quint64 mine)
{
    Picture picture;
    picture.graph = route::ReadGraph(lines);
    picture.font = WindowFont();
    // A variant has one drawing: the sheet is drawn as its key, with the answers left out,
    // since the answers' longer labels take the more room. Only where the sheet would
    // break a rule drawn so is it laid out for itself.
    const Picture answered = PictureOfEdgeList(lines, generation, mine);
    picture.layout = answered.layout;
    picture.setLayoutFailures(answered.layoutFailures);
    const QRectF area(QPointF(0, 0), PictureSize);
    if (!picture.layoutFailure.isEmpty() ||
        !ReadabilityFaults(picture.geometry(area), picture.font).isEmpty())
        layOut(picture, generation, mine);
    return picture;
}

QByteArray PictureSvg(const Picture& picture, const QSize& size)
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QCoreApplication::translate("PictureSvg", "Граф"));
    generator.setDescription(picture.description());
    QPainter painter(&generator);
    picture.paint(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return buffer.data();
}

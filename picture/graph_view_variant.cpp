// A generated variant drawn as its task sheet and answer key draw it. The window's own
// choice of arrangement weighs what it shows (the shortest path's wider lines, the walk's
// labels), and so may turn the graph round from the printed one: the student would look
// for the sheet's graph in another picture. The sheet's layout is made instead, as
// `--generate` makes it, and shown; its places are kept from then on as any drawing's, so
// that the highlights drawn later leave every node where the sheet has it.
#include "graph_view.h"

#include "picture_export.h"

#include "route/route.h"

namespace {

bool sameGraph(const route::EdgeListGraph& a, const route::EdgeListGraph& b)
{
    return a.nodes == b.nodes &&
           std::equal(a.edges.begin(), a.edges.end(), b.edges.begin(), b.edges.end(),
                      [](const route::GraphEdge& x, const route::GraphEdge& y) {
                          return x.slot == y.slot && x.source == y.source && x.target == y.target &&
                                 x.weight == y.weight;
                      });
}

} // namespace

void GraphView::showVariant(const std::vector<std::string>& lines)
{
    variant_ = Variant{lines, route::ReadGraph(lines), std::nullopt};
    sheetLayout_->start(lines);
}

void GraphView::takeSheetLayout(const SheetDrawing& drawing)
{
    if (!variant_ || drawing.lines != variant_->lines)
        return;
    variant_->drawing = drawing;
    // Kept for when the list comes, where it has not come yet.
    if (!variant_->shown && sameGraph(next_.graph, variant_->graph))
        bringUpToDate(false);
}

bool GraphView::takesSheet()
{
    // Once drawn, the places are kept as any drawing's; the sheet's drawing comes back only
    // where they are forgotten (the list replaced by another and brought back by Undo).
    if (!variant_ || !sameGraph(next_.graph, variant_->graph) ||
        (variant_->shown && !places_.empty()))
        return false;
    if (!variant_->drawing) {
        // On its way: the last drawing stays until then, as for any layout.
        upToDate_ = false;
        return true;
    }
    const SheetDrawing drawing = *variant_->drawing;
    if (!drawing.drawn) {
        // Not kept, so that the next edit tries Graphviz again.
        variant_.reset();
        if (drawing.failures.isEmpty())
            return false; // failed in some other way: laid out as any list
        // Graphviz failed for the sheet as it would here: said at once, as for any layout.
        show(PlaceWithoutGraphviz(nextRequest()), drawing.failures);
        return true;
    }
    variant_->shown = true;
    // Fitted to the picture as the sheet is fitted to its page, not in the view of the list
    // before.
    places_.forget();
    show(drawing.layout, {});
    // The walk drawn and cleared again (Execute, Clear) on this very drawing, as the key
    // draws it, rather than its lines routed anew round the places.
    std::vector<PictureOverlay> overlays = {PictureOverlay{}};
    try {
        route::ReadEdgeList(drawing.lines);
        overlays.push_back(WalkOverlayOf(next_.graph));
    } catch (const route::ConversionError&) {
    }
    for (const PictureOverlay& overlay : overlays) {
        Picture drawn = next_;
        drawn.overlay = overlay;
        layouts_.emplace_back(places_.pinned(drawn.layoutRequest()), drawing.layout);
    }
    while (layouts_.size() > KeptLayouts)
        layouts_.pop_front();
    return true;
}

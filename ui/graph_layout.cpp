#include "graph_layout.h"

#include <graphviz/gvc.h>

#include <stdexcept>
#include <string>

namespace {

// Sizes given to the layout, in points; the picture is drawn at one point a pixel
// before it is scaled to fit.
constexpr double NodeInches = 0.3;
constexpr double PointsPerInch = 72.0;
const char* const FontSize = "11";

GVC_t* layoutContext()
{
    // One context for the program, made when first needed: making it loads the plugins,
    // a noticeable part of the start-up if done before the window shows.
    static GVC_t* const context = [] {
        agseterr(AGMAX); // warnings would go to stderr; a failed layout is reported below
        return gvContext();
    }();
    return context;
}

// cgraph takes names and values as char*, though it copies them.
char* text(const std::string& value)
{
    return const_cast<char*>(value.c_str());
}

void set(void* object, const char* name, const std::string& value)
{
    agsafeset(object, const_cast<char*>(name), text(value), const_cast<char*>(""));
}

} // namespace

GraphLayout PlaceNodesInARow(const route::EdgeListGraph& graph)
{
    GraphLayout layout;
    const double radius = NodeInches * PointsPerInch / 2;
    const double step = NodeInches * PointsPerInch * 2;
    double x = radius;
    for (const std::int32_t number : graph.nodes) {
        layout.nodes.push_back({number, QPointF(x, radius), radius});
        x += step;
    }
    layout.bounds = QRectF(0, 0, x - step + radius, 2 * radius);
    return layout;
}

namespace {

class Graph
{
public:
    Graph() : graph_(agopen(const_cast<char*>("graph"), Agdirected, nullptr)) {}
    ~Graph()
    {
        if (laidOut_)
            gvFreeLayout(layoutContext(), graph_);
        agclose(graph_);
    }
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    Agraph_t* get() const { return graph_; }
    void layOut()
    {
        if (gvLayout(layoutContext(), graph_, "dot") != 0)
            throw std::runtime_error("Graphviz could not lay out the graph");
        laidOut_ = true;
    }

private:
    Agraph_t* graph_;
    bool laidOut_ = false;
};

// Graphviz counts y upwards from the bottom; the picture downwards from `top`.
QPointF toQt(const pointf& p, double top)
{
    return QPointF(p.x, top - p.y);
}

} // namespace

GraphLayout LayOutGraph(const route::EdgeListGraph& graph)
{
    // The start and goal alone, the window's picture before anything is typed.
    if (graph.edges.empty())
        return PlaceNodesInARow(graph);

    Graph g;
    set(g.get(), "rankdir", "LR");
    // Tight: a chain through all twelve nodes must still fit the window's picture.
    set(g.get(), "nodesep", "0.15");
    set(g.get(), "ranksep", "0.12");
    agattr(g.get(), AGNODE, text("shape"), text("circle"));
    agattr(g.get(), AGNODE, text("fixedsize"), text("true"));
    agattr(g.get(), AGNODE, text("width"), text(std::to_string(NodeInches)));
    agattr(g.get(), AGNODE, text("fontsize"), text(FontSize));
    agattr(g.get(), AGEDGE, text("fontsize"), text(FontSize));
    agattr(g.get(), AGEDGE, text("arrowsize"), text("0.6"));

    // Node 1 alone in the first rank, node 12 alone in the last.
    Agraph_t* first = agsubg(g.get(), text("first"), 1);
    Agraph_t* last = agsubg(g.get(), text("last"), 1);
    set(first, "rank", "source");
    set(last, "rank", "sink");

    std::vector<Agnode_t*> nodes;
    for (const std::int32_t number : graph.nodes) {
        const std::string name = std::to_string(number);
        Agraph_t* home = number == route::StartNode  ? first
                         : number == route::GoalNode ? last
                                                     : g.get();
        nodes.push_back(agnode(home, text(name), 1));
    }
    const auto nodeFor = [&](std::int32_t number) {
        return agnode(g.get(), text(std::to_string(number)), 0);
    };
    std::vector<Agedge_t*> edges;
    for (const route::GraphEdge& edge : graph.edges) {
        // A name of its own per line keeps two lines between the same nodes two edges.
        Agedge_t* e = agedge(g.get(), nodeFor(edge.source), nodeFor(edge.target),
                             text("line" + std::to_string(edge.slot)), 1);
        set(e, "label", std::to_string(edge.weight));
        edges.push_back(e);
    }

    g.layOut();

    const boxf box = GD_bb(g.get());
    const double top = box.UR.y;
    GraphLayout layout;
    layout.bounds = QRectF(toQt(box.LL, top), toQt(box.UR, top)).normalized();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        layout.nodes.push_back({graph.nodes[i], toQt(ND_coord(nodes[i]), top),
                                ND_width(nodes[i]) * PointsPerInch / 2});
    }
    for (Agedge_t* e : edges) {
        EdgePlace place;
        const splines* spl = ED_spl(e);
        if (spl && spl->size > 0 && spl->list[0].size > 0) {
            const bezier& curve = spl->list[0];
            place.line.moveTo(toQt(curve.list[0], top));
            for (int i = 1; i + 2 < curve.size; i += 3)
                place.line.cubicTo(toQt(curve.list[i], top), toQt(curve.list[i + 1], top),
                                   toQt(curve.list[i + 2], top));
            place.arrowBase = toQt(curve.list[curve.size - 1], top);
            place.arrowTip = curve.eflag ? toQt(curve.ep, top) : place.arrowBase;
        }
        if (const textlabel_t* label = ED_label(e))
            place.labelCentre = toQt(label->pos, top);
        layout.edges.push_back(place);
    }
    return layout;
}

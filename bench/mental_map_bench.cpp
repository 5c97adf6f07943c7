// How still the picture holds while the list is edited: the ten-edge example typed a line
// at a time, and 200 random edit sequences (a line typed, a line deleted, a weight changed),
// laid out as the window lays them out, with the places of the nodes kept and without.
// Printed: how far a node that stays in the list moves between successive pictures (in
// pixels of a 345×285 picture), how many edits move none, how many keep the places and how
// far a node moves on those (the view grows where a new node needs room outside it), and
// how often node 1 stands left of or above node 12 in the last picture, of those lists
// where a readable arrangement so reads; the share of edits that move a node the reader
// has seen more than 2 px, and the largest move. Also the ten-edge example drawn with the
// mouse (each new node dropped on a free spot, which it is to keep) and each of its nodes
// dragged to a free spot and a weight edited after: how far from the drop it lands.

#include "picture/kept_layout.h"
#include "picture/layout_process.h"
#include "picture/node_drag.h"
#include "picture/node_places.h"
#include "picture/picture.h"
#include "route/route.h"

#include <QApplication>
#include <QLineF>

#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const QRectF PictureArea(0, 0, 345, 285);

struct Tally
{
    double moved = 0;  // summed over kept nodes and edits
    int keptNodes = 0; // nodes in both pictures of an edit, summed over edits
    int edits = 0;
    int stillEdits = 0; // edits that moved no kept node
    int keptEdits = 0;  // edits whose picture was laid out round the kept places
    double movedKept = 0;
    int keptNodesKept = 0; // as above, over those edits
    int jumpEdits = 0;     // edits that move a kept node more than 2 px
    double largest = 0;    // the largest move of a kept node
    int finals = 0;
    int finalsForward = 0; // node 1 left of or above node 12 in the last picture
    int finalsCould = 0;   // lists where a fresh readable arrangement reads so
    int finalsCouldForward = 0;
};

// The window's picture of `lines` laid out after `places` (when kept), which then remember
// it: the nodes' centres in pixels and how it reads.
struct Shown
{
    GraphLayout layout;
    PictureGeometry placed;
    std::map<std::int32_t, QPointF> centres;
    Reading reading;
    bool placesKept = false;
};

Shown layOut(const Lines& lines, NodePlaces* places)
{
    Picture picture;
    picture.font = QApplication::font();
    picture.graph = route::ReadGraph(lines);
    picture.marks = MarkShortestPath(picture.graph, route::FindShortestPath(picture.graph.table));
    LayoutRequest request = picture.layoutRequest();
    if (places)
        request = places->pinned(request);
    const QRectF frame = picture.drawingFrame(PictureArea);
    // As the window: an empty list is drawn without Graphviz.
    const LayoutOutcome outcome =
        lines.empty() ? LayoutOutcome{}
                      : LayoutProcess::layOut(
                            {request, picture.labels(), picture.lineWidths(), frame, picture.font});
    GraphLayout layout =
        outcome.laidOut() ? outcome.layouts[outcome.chosen] : PlaceWithoutGraphviz(request);
    PictureGeometry placed =
        outcome.laidOut()
            ? outcome.placed
            : PlacePicture(layout, picture.labels(), picture.lineWidths(), frame, picture.font);
    if (places)
        places->remember(layout);
    Shown shown;
    shown.layout = layout;
    shown.placed = placed;
    for (const NodeShape& node : placed.nodes)
        shown.centres[node.number] = node.centre;
    shown.reading = ReadingOf(placed, picture.font);
    shown.placesKept = layout.arrangement.startsWith(QStringLiteral("neato, place"));
    return shown;
}

// The point of the picture farthest from every node, a little inside the frame: where a
// node is dropped.
QPointF freeSpot(const PictureGeometry& geometry, std::int32_t except = 0)
{
    const QRectF room = geometry.frame.adjusted(30, 30, -30, -30);
    QPointF best = room.center();
    qreal bestGap = -1;
    for (qreal x = room.left(); x <= room.right(); x += 5) {
        for (qreal y = room.top(); y <= room.bottom(); y += 5) {
            qreal gap = 1e9;
            for (const NodeShape& node : geometry.nodes) {
                if (node.number != except)
                    gap = std::min(gap, QLineF(node.centre, QPointF(x, y)).length());
            }
            if (gap > bestGap) {
                bestGap = gap;
                best = QPointF(x, y);
            }
        }
    }
    return best;
}

std::set<std::int32_t> nodesOf(const Lines& lines)
{
    const route::EdgeListGraph graph = route::ReadGraph(lines);
    return {graph.nodes.begin(), graph.nodes.end()};
}

// One edit's moves: of every node in both pictures, and of a node dropped where it was
// dropped (`dropped`, in the picture's pixels).
void count(const Shown& before, const Shown& after, const std::map<std::int32_t, QPointF>& dropped,
           Tally& tally)
{
    double moved = 0;
    double most = 0;
    int kept = 0;
    for (const auto& [number, centre] : after.centres) {
        const auto drop = dropped.find(number);
        const auto found = before.centres.find(number);
        if (drop == dropped.end() && found == before.centres.end())
            continue;
        const double move =
            QLineF(drop != dropped.end() ? drop->second : found->second, centre).length();
        moved += move;
        most = std::max(most, move);
        ++kept;
    }
    tally.moved += moved;
    tally.keptNodes += kept;
    ++tally.edits;
    if (moved < 0.5)
        ++tally.stillEdits;
    if (most > 2)
        ++tally.jumpEdits;
    tally.largest = std::max(tally.largest, most);
    if (after.placesKept) {
        ++tally.keptEdits;
        tally.movedKept += moved;
        tally.keptNodesKept += kept;
    }
}

// `steps` typed one after another, or drawn: a node new to the list dropped on a free
// spot of the picture, proposed as the window proposes it.
void follow(const std::vector<Lines>& steps, bool keep, Tally& tally, bool drawn = false)
{
    NodePlaces places;
    Shown before = layOut({}, keep ? &places : nullptr);
    for (const Lines& lines : steps) {
        std::map<std::int32_t, QPointF> dropped;
        if (drawn && keep) {
            for (const std::int32_t number : nodesOf(lines)) {
                if (before.centres.count(number))
                    continue;
                const QPointF spot = freeSpot(before.placed);
                dropped[number] = spot;
                places.propose(number, LayoutPointAt(before.layout, before.placed, spot));
            }
        }
        const Shown after = layOut(lines, keep ? &places : nullptr);
        count(before, after, dropped, tally);
        before = after;
    }
    ++tally.finals;
    if (before.reading.direction > 0)
        ++tally.finalsForward;
    if (layOut(steps.back(), nullptr).reading.readableTheWalksWay()) {
        ++tally.finalsCould;
        if (before.reading.direction > 0)
            ++tally.finalsCouldForward;
    }
}

// Each node of `lines` in turn dragged to a free spot of its picture, then the last weight
// edited: the move counted is from the drop, to where it lands and to where it stands
// after the edit.
void drag(const Lines& lines, Tally& landing, Tally& after)
{
    for (const std::int32_t number : nodesOf(lines)) {
        NodePlaces places;
        layOut({}, &places);
        const Shown shown = layOut(lines, &places);
        const QPointF spot = freeSpot(shown.placed, number);
        places.placeByUser(number, LayoutPointAt(shown.layout, shown.placed, spot));
        Shown dropped = shown;
        dropped.centres[number] = spot;
        const Shown landed = layOut(lines, &places);
        count(dropped, landed, {}, landing);
        Lines edited = lines;
        edited.back() = edited.back().substr(0, edited.back().find('=') + 1) + "40;";
        count(landed, layOut(edited, &places), {}, after);
    }
}

std::string edge(std::mt19937& random)
{
    std::uniform_int_distribution<int> node(1, 12);
    std::uniform_int_distribution<int> weight(0, 30);
    int from = node(random);
    int to = node(random);
    while (from >= 10 && to < 10)
        to = node(random);
    return std::to_string(from) + "," + std::to_string(to) + "=" + std::to_string(weight(random)) +
           ";";
}

// From an empty list: mostly lines typed, some deleted, some weights changed.
std::vector<std::vector<Lines>> randomSequences(int count, int edits)
{
    std::mt19937 random(12);
    std::vector<std::vector<Lines>> sequences;
    for (int s = 0; s < count; ++s) {
        Lines lines;
        std::vector<Lines> steps;
        for (int e = 0; e < edits; ++e) {
            const int kind =
                lines.size() < 3 ? 0 : std::uniform_int_distribution<int>(0, 5)(random);
            if (kind <= 3 && lines.size() < 25) {
                lines.push_back(edge(random));
            } else if (kind == 4) {
                lines.erase(lines.begin() +
                            std::uniform_int_distribution<int>(0, int(lines.size()) - 1)(random));
            } else {
                std::string& line =
                    lines[std::uniform_int_distribution<int>(0, int(lines.size()) - 1)(random)];
                line = line.substr(0, line.find('=') + 1) +
                       std::to_string(std::uniform_int_distribution<int>(0, 30)(random)) + ";";
            }
            steps.push_back(lines);
        }
        sequences.push_back(steps);
    }
    return sequences;
}

void print(const char* name, const Tally& kept, const Tally& fresh)
{
    std::printf("%s\n", name);
    std::printf("  %-52s %12s %12s\n", "", "places kept", "not kept");
    const auto row = [](const char* what, double a, double b, const char* unit) {
        std::printf("  %-52s %10.1f%-2s %10.1f%-2s\n", what, a, unit, b, unit);
    };
    const auto mean = [](double sum, int count) { return count ? sum / count : 0.0; };
    const auto share = [](int part, int whole) { return whole ? 100.0 * part / whole : 0.0; };
    row("mean move of a kept node per edit", mean(kept.moved, kept.keptNodes),
        mean(fresh.moved, fresh.keptNodes), "px");
    row("edits whose places read well and are kept", share(kept.keptEdits, kept.edits),
        share(fresh.keptEdits, fresh.edits), "%");
    row("  mean move of a kept node on those", mean(kept.movedKept, kept.keptNodesKept),
        mean(fresh.movedKept, fresh.keptNodesKept), "px");
    row("edits that move no kept node", share(kept.stillEdits, kept.edits),
        share(fresh.stillEdits, fresh.edits), "%");
    row("edits that move a kept node more than 2 px", share(kept.jumpEdits, kept.edits),
        share(fresh.jumpEdits, fresh.edits), "%");
    row("  the largest move of a kept node", kept.largest, fresh.largest, "px");
    row("last pictures with node 1 left of or above 12", share(kept.finalsForward, kept.finals),
        share(fresh.finalsForward, fresh.finals), "%");
    row("  of those lists a readable arrangement so reads",
        share(kept.finalsCouldForward, kept.finalsCould),
        share(fresh.finalsCouldForward, fresh.finalsCould), "%");
    std::printf("  (%d edits, %d lists; %d lists with a readable arrangement that so reads)\n\n",
                kept.edits, kept.finals, kept.finalsCould);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int sequences = argc > 1 ? std::atoi(argv[1]) : 200;

    const Lines tenEdges = {"1,2=7;",  "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;",
                            "3,4=11;", "3,6=2;", "4,5=6;",  "5,12=9;", "6,5=9;"};
    std::vector<Lines> typed;
    for (std::size_t i = 1; i <= tenEdges.size(); ++i)
        typed.emplace_back(tenEdges.begin(), tenEdges.begin() + i);
    Tally keptTyped;
    Tally freshTyped;
    follow(typed, true, keptTyped);
    follow(typed, false, freshTyped);
    print("The ten-edge example typed a line at a time", keptTyped, freshTyped);

    Tally keptDrawn;
    Tally freshDrawn;
    follow(typed, true, keptDrawn, true);
    follow(typed, false, freshDrawn, true);
    print("The ten-edge example drawn with the mouse, new nodes dropped on free spots", keptDrawn,
          freshDrawn);

    Tally landing;
    Tally edited;
    drag(tenEdges, landing, edited);
    std::printf("Each node of the ten-edge example dragged to a free spot\n");
    std::printf("  %-52s %10.1f%%\n", "drops landing more than 2 px away",
                landing.edits ? 100.0 * landing.jumpEdits / landing.edits : 0.0);
    std::printf("  %-52s %10.1fpx\n", "  the largest move of a node, from the drop",
                landing.largest);
    std::printf("  %-52s %10.1f%%\n", "weight edits after a drop moving a node over 2 px",
                edited.edits ? 100.0 * edited.jumpEdits / edited.edits : 0.0);
    std::printf("  %-52s %10.1fpx\n\n", "  the largest move", edited.largest);

    Tally keptRandom;
    Tally freshRandom;
    for (const std::vector<Lines>& steps : randomSequences(sequences, 6)) {
        follow(steps, true, keptRandom);
        follow(steps, false, freshRandom);
    }
    print("Random edit sequences of six edits each", keptRandom, freshRandom);
}

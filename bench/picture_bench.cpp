// Speed of the picture: a redraw after a keystroke (read the lines, find the shortest path,
// lay out with Graphviz's processes, choose, paint) against painting the same picture from
// the cached layout; an edit that keeps the nodes' places; and over 400 random lists, the
// time to the new picture and the longest the window's thread is kept busy. All of it
// while another process keeps one core busy.

#include "picture/graph_view.h"
#include "route/route.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Twenty-five edges among all twelve nodes, every node with edges forwards and back: the
// most crossings for the layout to untangle of the shapes tried.
Lines tangle()
{
    Lines lines;
    for (int k = 0; k < 25; ++k) {
        int from = 1 + (k * 5) % 11;
        int to = 1 + (k * 7 + 3) % 12;
        if (from >= 10 && to < 10)
            std::swap(from, to); // no line can go from a two-digit to a one-digit node
        lines.push_back(std::to_string(from) + "," + std::to_string(to) + "=" +
                        std::to_string(k % 10) + ";");
    }
    return lines;
}

// Twenty-five edges, each node to the next and to two further on.
Lines ladder()
{
    Lines lines;
    for (int node = 1; node < 12 && lines.size() < 25; ++node) {
        for (int step = 1; step <= 3 && node + step <= 12 && lines.size() < 25; ++step)
            lines.push_back(std::to_string(node) + "," + std::to_string(node + step) + "=" +
                            std::to_string(step) + ";");
    }
    return lines;
}

// Twenty-five parallel edges and self-loops on three nodes.
Lines parallel()
{
    Lines lines;
    for (int k = 0; k < 25; ++k)
        lines.push_back(k % 3 == 0   ? "1,1=1;"
                        : k % 3 == 1 ? "1,2=" + std::to_string(k % 10) + ";"
                                     : "2,12=1;");
    return lines;
}

// The slowest layout of 400 random 25-edge lists (weights -9 to 99, seed 1, Graphviz
// warmed up): wide two-digit labels and many back edges.
const Lines slowestFound = {"9,1=11;",  "9,5=51;",  "3,4=25;", "2,5=17;",   "1,3=67;",
                            "2,5=85;",  "4,2=61;",  "9,11=4;", "2,1=88;",   "7,9=89;",
                            "6,11=92;", "5,10=-7;", "5,10=1;", "11,10=63;", "3,10=59;",
                            "6,11=51;", "3,9=43;",  "9,3=47;", "1,10=51;",  "7,2=80;",
                            "2,4=32;",  "3,12=96;", "5,9=36;", "4,10=54;",  "1,12=25;"};

const QSize PictureSize(345, 285);

// Shows `lines` and waits for the picture, as the window does after a pause in typing:
// the time is that to the new picture, the layout processes included. `blocked` gets the
// longest the thread was kept from its event loop meanwhile, seen as the longest gap
// between the ticks of a 1 ms timer.
double showAndWait(GraphView& view, const Lines& lines, double* blocked = nullptr)
{
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    double longestGap = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    QEventLoop loop;
    const auto connection =
        QObject::connect(&view, &GraphView::pictureShown, &loop, &QEventLoop::quit);
    clock.start();
    sinceTick.start();
    ticker.start();
    const route::EdgeListGraph graph = route::ReadGraph(lines);
    view.showGraph(graph, route::FindShortestPath(graph.table));
    if (!view.upToDate())
        loop.exec();
    const double elapsed = clock.nsecsElapsed() / 1e6;
    longestGap = std::max(longestGap, sinceTick.nsecsElapsed() / 1e6);
    QObject::disconnect(connection);
    if (blocked)
        *blocked = longestGap;
    return elapsed;
}

void redrawAfterKeystroke(benchmark::State& state, const Lines& lines)
{
    GraphView view;
    view.resize(PictureSize);
    const Lines empty;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        showAndWait(view, empty);
        // A weight of its own each round, so that no layout kept from before is used.
        Lines changed = lines;
        changed[0] = "1,12=" + std::to_string(10 + round++ % 90) + ";";
        state.ResumeTiming();
        showAndWait(view, changed);
        benchmark::DoNotOptimize(view.image(PictureSize, 1));
    }
}

// A weight changed in a list already drawn: the nodes keep their places, and the time is
// that of neato laying the lines out round them (a fresh arrangement only where that reads
// worse).
void editKeepingPlaces(benchmark::State& state, const Lines& lines)
{
    GraphView view;
    view.resize(PictureSize);
    showAndWait(view, lines);
    int round = 0;
    for (auto _ : state) {
        Lines changed = lines;
        changed.back() = changed.back().substr(0, changed.back().find('=') + 1) +
                         std::to_string(10 + round++ % 90) + ";";
        showAndWait(view, changed);
        benchmark::DoNotOptimize(view.image(PictureSize, 1));
    }
}

void paintFromCache(benchmark::State& state, const Lines& lines)
{
    GraphView view;
    view.resize(PictureSize);
    showAndWait(view, lines);
    for (auto _ : state)
        benchmark::DoNotOptimize(view.image(PictureSize, 1));
}

// A step of the shortest-path search shown on the picture: the overlay made and painted
// from the layout already there, as when the student steps with the arrow keys.
void stepRedraw(benchmark::State& state, const Lines& lines)
{
    GraphView view;
    view.resize(PictureSize);
    showAndWait(view, lines);
    const route::ShortestPathTrace trace = route::TraceShortestPath(route::ReadEdgeList(lines));
    std::size_t step = 0;
    for (auto _ : state) {
        view.showOverlay(StepOverlay(view.graph(), trace, step++ % trace.steps.size()));
        benchmark::DoNotOptimize(view.image(PictureSize, 1));
    }
}

// Random lists of 25 lines that the reader takes whole, weights from -9 to 99.
std::vector<Lines> randomLists(int count)
{
    std::mt19937 random(25);
    std::uniform_int_distribution<int> node(1, 12);
    std::uniform_int_distribution<int> weight(-9, 99);
    std::vector<Lines> lists;
    for (int i = 0; i < count; ++i) {
        Lines lines;
        while (lines.size() < 25) {
            const int from = node(random);
            const int to = node(random);
            if (from >= 10 && to < 10)
                continue;
            lines.push_back(std::to_string(from) + "," + std::to_string(to) + "=" +
                            std::to_string(weight(random)) + ";");
        }
        lists.push_back(lines);
    }
    return lists;
}

// Over 400 random lists, each after the one before: the median, the 95th percentile and the
// slowest time to the new picture, and the longest the window's thread was blocked by any
// of them. With places kept each list is laid out round the nodes of the picture before,
// as when a list is pasted over another; afresh, as after «Расположить заново».
void randomListsToPicture(benchmark::State& state, bool keepPlaces)
{
    GraphView view;
    view.resize(PictureSize);
    const std::vector<Lines> lists = randomLists(400);
    for (auto _ : state) {
        std::vector<double> times;
        double longestBlock = 0;
        for (const Lines& lines : lists) {
            if (!keepPlaces)
                view.forgetPlaces();
            double blocked = 0;
            times.push_back(showAndWait(view, lines, &blocked));
            longestBlock = std::max(longestBlock, blocked);
        }
        std::sort(times.begin(), times.end());
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p95_ms"] = times[times.size() * 95 / 100];
        state.counters["slowest_ms"] = times.back();
        state.counters["longest_block_ms"] = longestBlock;
    }
}

// A second process keeping one core busy for as long as the bench runs, as on a school
// computer where something else is always running: the figures mean the same on every run.
class BusyCore
{
public:
    BusyCore()
    {
        process_.start(QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        process_.waitForStarted();
    }
    ~BusyCore()
    {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const std::pair<const char*, Lines> graphs[] = {{"Tangle25", tangle()},
                                                    {"Ladder25", ladder()},
                                                    {"Parallel25", parallel()},
                                                    {"SlowestFound25", slowestFound}};
    for (const auto& [name, lines] : graphs) {
        benchmark::RegisterBenchmark((std::string("RedrawAfterKeystroke/") + name).c_str(),
                                     redrawAfterKeystroke, lines)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("PaintFromCache/") + name).c_str(),
                                     paintFromCache, lines)
            ->Unit(benchmark::kMillisecond);
    }

    const Lines tenEdges = {"1,2=7;",  "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;",
                            "3,4=11;", "3,6=2;", "4,5=6;",  "5,12=9;", "6,5=9;"};
    benchmark::RegisterBenchmark("EditKeepingPlaces/TenEdge", editKeepingPlaces, tenEdges)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EditKeepingPlaces/Tangle25", editKeepingPlaces, tangle())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StepRedraw/TenEdge", stepRedraw, tenEdges)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StepRedraw/Tangle25", stepRedraw, tangle())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RandomListsToPicture/400/PlacesKept", randomListsToPicture, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("RandomListsToPicture/400/Afresh", randomListsToPicture, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);

    const BusyCore load;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// Speed of the step-by-step shortest path: building the whole trace when the step window
// opens, on the 25-line lists that make it work longest, and the sentences of all its rows
// as the window words them.

#include "route/route.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string line(int source, int target, int weight)
{
    return std::to_string(source) + "," + std::to_string(target) + "=" + std::to_string(weight) +
           ";";
}

// Dijkstra at its longest: all twelve nodes made permanent, every slot looked at once.
Lines dijkstraAllNodes()
{
    Lines lines;
    for (int node = 1; node < 12; ++node)
        lines.push_back(line(node, node + 1, 1));
    for (int node = 1; lines.size() < 25; node = node % 10 + 1)
        lines.push_back(line(node, node + 2, 3));
    return lines;
}

// Bellman-Ford that settles one node a round: the chain to node 12 listed backwards, so
// every round but the last two lowers a label, and the picture's path is searched too.
Lines bellmanFordBackwardChain()
{
    Lines lines;
    for (int node = 11; node >= 1; --node)
        lines.push_back(line(node, node + 1, node == 1 ? -1 : 1));
    for (int node = 1; lines.size() < 25; node = node % 9 + 1)
        lines.push_back(line(node, node + 3, 9));
    return lines;
}

// All twelve rounds and the cycle named: a negative cycle through nodes 1 to 9 on the
// way to node 12. (No line can lead from a two-digit node to a one-digit one.)
Lines bellmanFordNegativeCycle()
{
    Lines lines;
    for (int node = 11; node >= 1; --node)
        lines.push_back(line(node, node + 1, -1));
    lines.push_back(line(9, 1, 1));
    for (int node = 1; lines.size() < 25; node = node % 9 + 1)
        lines.push_back(line(node, node + 3, 9));
    return lines;
}

// Everything at once: all twelve rounds, a cycle named that does not lead to node 12, the
// path to node 12 followed back all the same and compared with the picture's.
Lines bellmanFordCycleAside()
{
    Lines lines = {line(9, 12, 1)};
    for (int node = 8; node >= 1; --node)
        lines.push_back(line(node, node + 1, node == 1 ? -1 : 1));
    lines.push_back(line(1, 10, 1));
    lines.push_back("10,11=-1");
    lines.push_back("11,10=-1");
    for (int node = 1; lines.size() < 25; node = node % 6 + 1)
        lines.push_back(line(node, node + 3, 9));
    return lines;
}

void traceShortestPath(benchmark::State& state, const route::TEdgeTable& edges)
{
    std::size_t rows = 0;
    for (auto _ : state) {
        const route::ShortestPathTrace trace = route::TraceShortestPath(edges);
        rows = trace.steps.size();
        benchmark::DoNotOptimize(trace);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void describeEveryStep(benchmark::State& state, const route::TEdgeTable& edges)
{
    const route::ShortestPathTrace trace = route::TraceShortestPath(edges);
    for (auto _ : state) {
        for (std::size_t step = 0; step < trace.steps.size(); ++step)
            benchmark::DoNotOptimize(route::DescribeStep(trace, step));
    }
    state.counters["rows"] = static_cast<double>(trace.steps.size());
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::pair<const char*, Lines>> cases = {
        {"DijkstraAllNodes", dijkstraAllNodes()},
        {"BellmanFordBackwardChain", bellmanFordBackwardChain()},
        {"BellmanFordNegativeCycle", bellmanFordNegativeCycle()},
        {"BellmanFordCycleAside", bellmanFordCycleAside()},
    };
    for (const auto& [name, lines] : cases) {
        const route::TEdgeTable edges = route::ReadEdgeList(lines);
        benchmark::RegisterBenchmark((std::string("TraceShortestPath/") + name).c_str(),
                                     traceShortestPath, edges)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("DescribeEveryStep/") + name).c_str(),
                                     describeEveryStep, edges)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

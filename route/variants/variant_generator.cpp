#include "variant_generator.h"

#include "edge_line_format.h"
#include "edge_list.h"
#include "random_source.h"
#include "text_format.h"
#include "translate.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace route {
namespace {

constexpr int MaxTries = 200000;

template <typename T> void shuffle(std::vector<T>& items, RandomSource& random)
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[random.between(0, static_cast<std::int32_t>(i - 1))]);
}

std::vector<std::int32_t> pickNodes(const DifficultyRange& range, RandomSource& random)
{
    std::vector<std::int32_t> middle;
    for (std::int32_t node = StartNode + 1; node < GoalNode; ++node)
        middle.push_back(node);
    shuffle(middle, random);
    middle.resize(random.between(range.minNodes, range.maxNodes) - 2);
    return middle;
}

bool hasEdge(const std::vector<TEdge>& edges, std::int32_t source, std::int32_t target)
{
    return std::any_of(edges.begin(), edges.end(),
                       [&](const TEdge& e) { return e.Source == source && e.Target == target; });
}

// Every node gets a way in from one of the two nodes before it, so that the table takes
// many steps and every column fills; node 12 comes last. Then edges between any two
// nodes, none out of node 12 (the table ends there), into node 12 only from the later
// half (or it is reached in a step or two), no self-loops or parallel lines, which add
// nothing to a table.
std::vector<TEdge> drawEdges(const DifficultyRange& range, const VariantOptions& options,
                             RandomSource& random)
{
    std::vector<std::int32_t> order = pickNodes(range, random);
    order.insert(order.begin(), StartNode);
    order.push_back(GoalNode);

    // Light ways along the order and heavy shortcuts: a shortcut reaches a node first and
    // the way along the order lowers its label later.
    const auto light = [&] { return random.between(1, range.maxWeight / 2); };
    const auto heavy = [&] { return random.between(range.maxWeight / 3, range.maxWeight); };
    std::vector<TEdge> edges;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const auto from = static_cast<std::int32_t>(i) - random.between(1, i > 1 ? 2 : 1);
        edges.push_back({order[from], order[i], light()});
    }
    const auto last = static_cast<std::int32_t>(order.size() - 1);
    const std::int32_t count = random.between(range.minEdges, range.maxEdges);
    for (int tries = 0; static_cast<std::int32_t>(edges.size()) < count && tries < 200; ++tries) {
        const std::int32_t from = random.between(0, last - 1);
        const std::int32_t to = random.between(1, last);
        const std::int32_t source = order[from];
        const std::int32_t target = order[to];
        if (to == last && from < last / 2)
            continue;
        if (source != target && !hasEdge(edges, source, target))
            edges.push_back({source, target, heavy()});
    }
    if (options.negative) {
        for (std::int32_t n = random.between(1, 2); n > 0; --n)
            edges[random.between(0, static_cast<std::int32_t>(edges.size() - 1))].Weight =
                -random.between(1, 9);
    }
    shuffle(edges, random);
    return edges;
}

TEdgeTable tableOf(const std::vector<TEdge>& edges)
{
    TEdgeTable table{};
    std::copy(edges.begin(), edges.end(), table.begin());
    return table;
}

} // namespace

Variant GenerateVariant(std::uint64_t seed, const VariantOptions& options)
{
    RandomSource random(seed);
    const DifficultyRange range = RangeOf(options.difficulty);
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        const std::vector<TEdge> edges = drawEdges(range, options, random);
        Variant variant;
        variant.seed = seed;
        variant.edges = tableOf(edges);
        variant.trace = TraceShortestPath(variant.edges);
        if (!FindVariantFault(variant.edges, variant.trace, options).empty())
            continue;
        for (const TEdge& edge : edges)
            variant.lines.push_back(FormatEdgeLine(edge));
        if (ReadEdgeList(variant.lines) != variant.edges)
            throw std::logic_error("a variant's lines do not read back as its edges");
        variant.measures = Measure(variant.trace);
        return variant;
    }
    throw std::runtime_error(Format(
        Translate("VariantGenerator", "за %1 попыток не получен ни один вариант с зерном %2"),
        MaxTries, seed));
}

std::vector<std::uint64_t> VariantSeeds(std::uint64_t setSeed, std::size_t count)
{
    RandomSource random(setSeed);
    std::vector<std::uint64_t> seeds;
    std::unordered_set<std::uint64_t> taken;
    while (seeds.size() < count) {
        const auto seed = static_cast<std::uint64_t>(random.between(100000, 999999));
        if (taken.insert(seed).second)
            seeds.push_back(seed);
    }
    return seeds;
}

} // namespace route

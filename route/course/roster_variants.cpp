#include "roster_variants.h"

#include "sha256.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace route {

std::uint64_t StudentSeed(const std::string& secret, const std::string& id, int round)
{
    const std::string message = round == 0 ? id : id + "#" + std::to_string(round);
    const Sha256Digest digest = HmacSha256(secret, message);
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | digest[static_cast<std::size_t>(i)];
    return 100000 + value % 900000;
}

std::vector<TEdge> GraphEdges(const Variant& variant)
{
    std::vector<TEdge> edges;
    for (std::size_t i = 0; i < variant.lines.size() && i < variant.edges.size(); ++i)
        edges.push_back(variant.edges[i]);
    std::sort(edges.begin(), edges.end(), [](const TEdge& a, const TEdge& b) {
        return std::tie(a.Source, a.Target, a.Weight) < std::tie(b.Source, b.Target, b.Weight);
    });
    return edges;
}

std::vector<Variant> RosterVariants(const Roster& roster, const std::string& secret,
                                    const VariantOptions& options)
{
    std::vector<Variant> variants;
    std::set<std::uint64_t> seeds;
    std::set<std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>> graphs;
    for (const Student& student : roster.students) {
        for (int round = 0;; ++round) {
            const std::uint64_t seed = StudentSeed(secret, student.id, round);
            if (seeds.count(seed))
                continue;
            Variant variant = GenerateVariant(seed, options);
            std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> graph;
            for (const TEdge& edge : GraphEdges(variant))
                graph.emplace_back(edge.Source, edge.Target, edge.Weight);
            if (!graphs.insert(graph).second)
                continue;
            seeds.insert(seed);
            variants.push_back(std::move(variant));
            break;
        }
    }
    return variants;
}

} // namespace route

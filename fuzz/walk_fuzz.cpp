// Feeds arbitrary edge tables straight to the walk: weights across the whole range it
// takes (-99 to 99, wider than the reader gives) and targets off the graph, now and then
// a weight beyond that range, which must be refused. The walk must end in a route or a
// RouteError, free of sanitizer reports, and agree with the plain pass-by-pass walk
// wherever that settles the case within 2 000 passes.

#include "agree_with_plain_walk.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

class ByteReader
{
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    std::int32_t int32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | byte();
        std::int32_t result;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Mostly the graph's nodes, sometimes 0, 13 or a negative number.
std::int32_t node(ByteReader& in)
{
    const std::uint8_t b = in.byte();
    return b < 240 ? b % 12 + 1 : static_cast<std::int32_t>(b % 4) * 13 - 13;
}

// Mostly small weights, so that walks go round; sometimes any the walk takes, rarely any
// 32-bit value.
std::int32_t weight(ByteReader& in)
{
    const std::uint8_t kind = in.byte();
    if (kind < 200)
        return static_cast<std::int8_t>(in.byte()) / 8;
    if (kind < 250)
        return static_cast<std::int8_t>(in.byte()) % (route::MaxWeight + 1);
    return in.int32();
}

bool weightsInRange(const route::TEdgeTable& edges)
{
    return std::all_of(edges.begin(), edges.end(), [](const route::TEdge& edge) {
        return edge.Weight >= -route::MaxWeight && edge.Weight <= route::MaxWeight;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader in(data, size);
    route::TEdgeTable edges{};
    for (auto& edge : edges) {
        if (in.byte() % 4 == 0)
            continue; // an empty line
        edge.Source = node(in);
        edge.Target = node(in);
        edge.Weight = weight(in);
    }

    if (!weightsInRange(edges)) {
        try {
            route::WalkRoute(edges);
        } catch (const std::invalid_argument&) {
            return 0;
        }
        std::abort();
    }
    checkAgainstPlainWalk(edges, 2'000);
    return 0;
}

// Feeds arbitrary bytes to the route computation as an edge list, one line per line
// break. Every input must end in a route or in one of the two errors; anything else (a
// crash, a sanitizer report, a hang caught by -timeout) is a fault. Where the plain
// pass-by-pass walk settles the case within 2 000 passes, the real walk must
// agree with it.

#include "plain_walk.h"
#include "route/route.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Outcome
{
    bool arrived = false;
    route::TRouteResult result;
    std::string error;
};

bool sameOutcome(const Outcome& a, const Outcome& b)
{
    return a.arrived == b.arrived && a.error == b.error &&
           (!a.arrived ||
            (a.result.PathText == b.result.PathText && a.result.Cost == b.result.Cost));
}

std::vector<std::string> splitLines(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += static_cast<char>(data[i]);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    route::TEdgeTable edges;
    try {
        edges = route::ReadEdgeList(splitLines(data, size));
    } catch (const route::ConversionError&) {
        return 0;
    }

    Outcome fast;
    try {
        fast.result = route::WalkRoute(edges);
        fast.arrived = true;
    } catch (const route::RouteError& error) {
        fast.error = error.what();
    }

    Outcome plain;
    try {
        const auto walk = route::testing::WalkRoutePlain(edges, 2'000);
        if (!walk)
            return 0; // undecided within the limit: nothing to compare
        plain.result = walk->result;
        plain.arrived = true;
    } catch (const route::RouteError& error) {
        plain.error = error.what();
    }
    if (!sameOutcome(fast, plain))
        std::abort();
    return 0;
}

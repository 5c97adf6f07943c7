// Feeds arbitrary bytes to the route computation as an edge list, one line per line
// break. Every input must end in a route or in one of the two errors; anything else (a
// crash, a sanitizer report, a hang caught by -timeout) is a fault. Where the plain
// pass-by-pass walk settles the case within 2 000 passes, the real walk must
// agree with it.

#include "agree_with_plain_walk.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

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

    checkAgainstPlainWalk(edges, 2'000);
    return 0;
}

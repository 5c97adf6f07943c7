#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace route {

// The nodes a walk moved onto in words: "(1 2)×667 12" for the bounce 2,1=10; 1,2=5;
// 2,12=1;. A part that repeats is written once with its count, and a text still longer than
// `maxChars` characters (code points, not bytes) is cut in the middle with "…", keeping its
// start and always its last node: "1 2 3 … 11 12". For the picture's legend and
// description.
std::string RouteText(const std::vector<std::uint8_t>& nodes, std::size_t maxChars);

// The same for a round the walk goes for ever, its nodes joined by arrows:
// "1 → (2 → 1)×645 → 3".
std::string CycleText(const std::vector<std::int32_t>& nodes, std::size_t maxChars);

} // namespace route

#include "cycle_order.h"

#include <algorithm>

namespace route {

void StartAtSmallestNode(std::vector<std::int32_t>& nodes, std::vector<std::size_t>& slots)
{
    if (nodes.size() < 2)
        return;
    nodes.pop_back();
    const auto smallest = std::min_element(nodes.begin(), nodes.end());
    const auto shift = smallest - nodes.begin();
    std::rotate(nodes.begin(), smallest, nodes.end());
    nodes.push_back(nodes.front());
    if (slots.size() == nodes.size() - 1)
        std::rotate(slots.begin(), slots.begin() + shift, slots.end());
}

} // namespace route

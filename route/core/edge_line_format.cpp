#include "edge_line_format.h"

#include <stdexcept>

namespace route {

std::string FormatEdgeLine(const TEdge& edge)
{
    if (!IsNode(edge.Source) || !IsNode(edge.Target) || edge.Weight < -9 || edge.Weight > 99)
        throw std::invalid_argument("no fixed-position line holds this edge");
    std::string line = std::to_string(edge.Source) + ',';
    if (edge.Source >= 10 && edge.Target < 10)
        line += ' ';
    return line + std::to_string(edge.Target) + '=' + std::to_string(edge.Weight) + ';';
}

} // namespace route

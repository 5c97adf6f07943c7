#pragma once

#include <QString>

#include <string>
#include <vector>

namespace report {

// The first 25 lines of an edge list text as Execute takes them from the edge list box
// once the text is in it: the box starts a new line at each line break and at each
// paragraph or frame mark.
std::vector<std::string> edgeListLines(const QString& text);

} // namespace report

#pragma once

#include "types.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace route {

// One change of one line of the edge list, as the picture's gestures make them: the text
// box applies it as a single step of its undo.
struct LineEdit
{
    enum class Kind {
        Replace, // `line` becomes `text`
        Append,  // `text` is a new line after the last
        Remove,  // `line` goes, the lines after it moving up
    };
    Kind kind = Kind::Replace;
    std::size_t line = 0; // from 0; for Append the new line's index
    std::string text;
};

// An edit, or why the fixed-position format cannot hold it (a sentence for the user).
struct EditOutcome
{
    std::optional<LineEdit> edit;
    std::string refusal;

    static EditOutcome refused(std::string reason) { return {std::nullopt, std::move(reason)}; }
};

// A weight as typed: an integer the reader gives back (-9 to 99), or why not.
struct WeightOutcome
{
    std::optional<std::int32_t> weight;
    std::string refusal;
};
WeightOutcome ReadTypedWeight(std::string_view text);

// The edge written as a line of its own, into the first empty line among the first 25
// (a line of spaces reads as empty too) or after the last line.
EditOutcome AddEdgeLine(const std::vector<std::string>& lines, const TEdge& edge);
// Why no edge at all can be added (every one of the first 25 lines holds something), or
// nothing when there is a line for one: asked before the user is asked for an edge.
std::optional<std::string> NoLineForEdge(const std::vector<std::string>& lines);

// The node a drag into empty space creates: the smallest of 2 to 11 that no line among
// the first 25 names. None when all are named.
std::optional<std::int32_t> FreeNode(const std::vector<std::string>& lines);
// An edge from `source` to a node of its own (FreeNode), or why there is none.
EditOutcome AddEdgeToNewNode(const std::vector<std::string>& lines, std::int32_t source,
                             std::int32_t weight);

// The edge of line `line` given `weight`: only the weight's characters change where the
// line then reads as the same edge with the new weight; otherwise the line is written
// anew.
EditOutcome ChangeEdgeWeight(const std::vector<std::string>& lines, std::size_t line,
                             std::int32_t weight);

// Line `line` removed, or emptied where lines past the 25th exist: the lines read stay
// the lines they were, less the one edge.
EditOutcome RemoveEdgeLine(const std::vector<std::string>& lines, std::size_t line);

} // namespace route

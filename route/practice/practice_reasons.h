#pragma once

#include "practice_step.h"

#include <cstdint>
#include <string>

namespace route {

// Why a cell of a practice row is wrong. Each has its sentence, naming the line and the
// numbers of the graph and of the student's own previous row.
enum class CellReason {
    Right,
    // The first column: the node made permanent.
    NoneNamed,        // no node named
    AlreadyPermanent, // a node permanent in an earlier step named again
    NotSmallest,      // a temporary node whose label is not the smallest (∞ included)
    TieToSmaller,     // equal smallest labels, ties strict, and not the smaller number
    // The labels.
    PermanentChanged, // a permanent node's label changed
    NotLowered,       // a line gives a smaller sum and the label is left as it was
    WrongSum,         // the sum written is not the line's
    NotSmaller,       // replaced by a sum that is equal or larger: ≤ used for <
    WrongPredecessor, // the distance is right, the node it came from is not
    NoLineReaches,    // changed, though no line looked at in the step leads to the node
    InfinityForLabel, // ∞ where the node has a label
    LabelForInfinity, // a label where the node still has none
    StaleLabel,       // Bellman-Ford: a line took the round's old label of its source
    CheckChanged,     // Bellman-Ford: a label changed in the checking round, which writes none
};

// The sentence for the first column, where `named` is not a right choice.
std::string PermanentReason(CellReason reason, std::int32_t named, const PracticeState& previous,
                            const AlgorithmStep& step);

// Why `written` is not `step`'s label of `node`, and the sentence that says so.
struct CellFault
{
    CellReason reason = CellReason::Right;
    std::string sentence;
};
CellFault LabelFault(const Practice& practice, const PracticeState& previous,
                     const AlgorithmStep& step, std::int32_t node, const NodeLabel& written);

} // namespace route

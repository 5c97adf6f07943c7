#include "walk_failure.h"

#include "route_text.h"
#include "text_format.h"
#include "translate.h"

namespace route {
namespace {

// A round of a thousand bounces is written once with its count, so that the sentence
// stays a line or two.
constexpr std::size_t CycleTextLimit = 240;

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

// The round's own weights, and apart from them the change of the distance where self-loops
// examined on the way and not taken rewrite it too: those two differ, and a round of
// positive weights can then still keep the walk circling.
std::string roundWeights(const WalkVerdict& verdict)
{
    if (verdict.roundChange == verdict.cycleWeight)
        return Format(Translate("WalkFailure", "сумма весов %1"), number(verdict.cycleWeight));
    return Format(Translate("WalkFailure", "сумма весов %1, а с петлями, просмотренными по пути, "
                                           "расстояние за круг меняется на %2"),
                  number(verdict.cycleWeight), number(verdict.roundChange));
}

bool leavesNode(const WalkVerdict& verdict)
{
    return verdict.standsAtHasEdges;
}

} // namespace

std::string WalkBehaviour(const WalkVerdict& verdict)
{
    if (!verdict.cycle.empty()) {
        const char* circling =
            verdict.passedGoal
                ? ROUTE_TEXT("WalkFailure", "Обход проходит через узел 12 посреди прохода, но не "
                                            "останавливается в нём: он ходит по кругу %1 (%2)")
                : ROUTE_TEXT("WalkFailure", "Обход не доходит до узла 12: он ходит по кругу %1 (%2)");
        return Format(Translate("WalkFailure", circling), CycleText(verdict.cycle, CycleTextLimit),
                      roundWeights(verdict));
    }
    const char* standing =
        verdict.passedGoal
            ? (leavesNode(verdict)
                   ? ROUTE_TEXT("WalkFailure",
                                "Обход проходит через узел 12 посреди прохода, но останавливается "
                                "в узле %1: ни одна ветвь из него не даёт суммы меньше 10000")
                   : ROUTE_TEXT("WalkFailure",
                                "Обход проходит через узел 12 посреди прохода, но останавливается "
                                "в узле %1: из него не выходит ни одной ветви"))
            : (leavesNode(verdict)
                   ? ROUTE_TEXT("WalkFailure", "Обход останавливается в узле %1: ни одна ветвь из "
                                               "него не даёт суммы меньше 10000")
                   : ROUTE_TEXT("WalkFailure",
                                "Обход останавливается в узле %1: из него не выходит ни одной ветви"));
    return Format(Translate("WalkFailure", standing), number(verdict.standsAt));
}

std::string WalkFailureSummary(const WalkVerdict& verdict)
{
    if (!verdict.goalReachable)
        return Translate("WalkFailure", "Узел 12 недостижим из узла 1");
    return WalkBehaviour(verdict);
}

} // namespace route

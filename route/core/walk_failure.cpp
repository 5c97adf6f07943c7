#include "walk_failure.h"

#include "route_text.h"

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
    std::string text = "сумма весов " + number(verdict.cycleWeight);
    if (verdict.roundChange != verdict.cycleWeight)
        text += ", а с петлями, просмотренными по пути, расстояние за круг меняется на " +
                number(verdict.roundChange);
    return text;
}

bool leavesNode(const WalkVerdict& verdict)
{
    return verdict.standsAtHasEdges;
}

} // namespace

std::string WalkBehaviour(const WalkVerdict& verdict)
{
    const bool circles = !verdict.cycle.empty();
    std::string head;
    if (verdict.passedGoal)
        head = circles ? "Обход проходит через узел 12 посреди прохода, но не останавливается в "
                         "нём: он ходит по кругу "
                       : "Обход проходит через узел 12 посреди прохода, но останавливается в "
                         "узле " +
                             number(verdict.standsAt);
    else
        head = circles ? "Обход не доходит до узла 12: он ходит по кругу "
                       : "Обход останавливается в узле " + number(verdict.standsAt);
    if (circles)
        return head + CycleText(verdict.cycle, CycleTextLimit) + " (" + roundWeights(verdict) + ")";
    return head + (leavesNode(verdict) ? ": ни одна ветвь из него не даёт суммы меньше 10000"
                                       : ": из него не выходит ни одной ветви");
}

std::string WalkFailureSummary(const WalkVerdict& verdict)
{
    if (!verdict.goalReachable)
        return "Узел 12 недостижим из узла 1";
    return WalkBehaviour(verdict);
}

} // namespace route

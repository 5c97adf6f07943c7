#include "practice_step.h"

#include "text_format.h"
#include "translate.h"

#include <algorithm>

namespace route {
namespace {

bool inGraph(const TEdge& edge)
{
    return IsNode(edge.Source) && IsNode(edge.Target);
}

// A permanent label is settled: a student's own earlier rows may make a line's sum smaller
// than it, and it still does not change.
Relaxation relax(const Practice& practice, std::size_t k, NodeLabels& labels,
                 const NodeFlags& settled = {})
{
    const TEdge& edge = practice.edges[k];
    const NodeLabel& from = labels[edge.Source];
    NodeLabel& to = labels[edge.Target];
    Relaxation r{k,           edge.Source,   edge.Target,
                 edge.Weight, from.distance, from.distance + edge.Weight,
                 to,          false};
    r.improved = !settled[edge.Target] && (!to.reached || r.candidate < to.distance);
    if (r.improved)
        to = NodeLabel{true, r.candidate, edge.Source, k};
    return r;
}

std::vector<std::int32_t> smallestTemporary(const PracticeState& state)
{
    std::vector<std::int32_t> nodes;
    for (std::int32_t node = 1; node <= NodeCount; ++node) {
        const NodeLabel& label = state.labels[node];
        if (state.permanent[node] || !label.reached)
            continue;
        if (!nodes.empty() && label.distance < state.labels[nodes.front()].distance)
            nodes.clear();
        if (nodes.empty() || label.distance == state.labels[nodes.front()].distance)
            nodes.push_back(node);
    }
    return nodes;
}

bool labelsChanged(const NodeLabels& before, const NodeLabels& after)
{
    for (std::int32_t node = 1; node <= NodeCount; ++node) {
        if (!SameLabel(before[node], after[node]))
            return true;
    }
    return false;
}

} // namespace

Practice MakePractice(const TEdgeTable& edges)
{
    return Practice{edges, TraceShortestPath(edges)};
}

bool SameLabel(const NodeLabel& a, const NodeLabel& b)
{
    return a.reached == b.reached &&
           (!a.reached || (a.distance == b.distance && a.predecessor == b.predecessor));
}

PracticeState StartState()
{
    PracticeState state;
    state.labels[StartNode].reached = true;
    return state;
}

AlgorithmStep NextStep(const Practice& practice, const PracticeState& previous, std::int32_t named,
                       bool strictTies)
{
    AlgorithmStep step;
    step.labels = previous.labels;
    step.permanent = previous.permanent;
    if (!practice.dijkstra()) {
        step.check = previous.rows >= practice.trace.rounds;
        for (std::size_t k = 0; k < practice.edges.size(); ++k) {
            if (!inGraph(practice.edges[k]) || !step.labels[practice.edges[k].Source].reached)
                continue;
            if (!step.check) {
                step.relaxations.push_back(relax(practice, k, step.labels));
                continue;
            }
            NodeLabels untouched = step.labels;
            step.relaxations.push_back(relax(practice, k, untouched));
            if (step.relaxations.back().improved)
                break;
        }
        return step;
    }
    step.choices = smallestTemporary(previous);
    if (step.choices.empty())
        return step;
    const bool namedIsChoice =
        std::find(step.choices.begin(), step.choices.end(), named) != step.choices.end();
    step.madePermanent = namedIsChoice && (!strictTies || named == step.choices.front())
                             ? named
                             : step.choices.front();
    step.permanent[step.madePermanent] = true;
    // Node 12 reached ends the search: its lines are never looked at.
    if (step.madePermanent == GoalNode)
        return step;
    for (std::size_t k = 0; k < practice.edges.size(); ++k) {
        if (inGraph(practice.edges[k]) && practice.edges[k].Source == step.madePermanent)
            step.relaxations.push_back(relax(practice, k, step.labels, step.permanent));
    }
    return step;
}

PracticeState Advance(const Practice& practice, const PracticeState& previous,
                      const PracticeRow& row)
{
    PracticeState next = previous;
    next.labels = row.labels;
    next.rows = previous.rows + 1;
    if (practice.dijkstra()) {
        if (IsNode(row.madePermanent))
            next.permanent[row.madePermanent] = true;
        next.finished = row.madePermanent == GoalNode || smallestTemporary(next).empty();
    } else {
        // The checking round changes no label, so it ends the table whatever it finds.
        next.finished =
            !labelsChanged(previous.labels, row.labels) || next.rows > practice.trace.rounds;
    }
    return next;
}

std::vector<PracticeRow> CompleteFrom(const Practice& practice, PracticeState state)
{
    std::vector<PracticeRow> rows;
    while (!state.finished) {
        const AlgorithmStep step = NextStep(practice, state, 0, true);
        const PracticeRow row{step.madePermanent, step.labels};
        rows.push_back(row);
        state = Advance(practice, state, row);
    }
    return rows;
}

std::string RowTitle(const Practice& practice, int row)
{
    return practice.dijkstra() ? Format(Translate("PracticeStep", "Шаг %1"), row)
                               : Format(Translate("PracticeStep", "Раунд %1"), row + 1);
}

} // namespace route

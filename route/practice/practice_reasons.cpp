#include "practice_reasons.h"

#include "dijkstra_sentences.h"

namespace route {
namespace {

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

std::string line(const Relaxation& r)
{
    return number(static_cast<std::int64_t>(r.slot) + 1);
}

// "7 + 15 = 22", "2 + (-3) = -1", as the step window writes it.
std::string sum(const Relaxation& r)
{
    return number(r.sourceDistance) + " + " +
           (r.weight < 0 ? "(" + number(r.weight) + ")" : number(r.weight)) + " = " +
           number(r.candidate);
}

// "Стр. 5: 2 → 4, 7 + 15 = 22".
std::string lineSum(const Relaxation& r)
{
    return "Стр. " + line(r) + ": " + number(r.source) + " → " + number(r.target) + ", " + sum(r);
}

std::string distanceText(const NodeLabel& label)
{
    return label.reached ? number(label.distance) : "∞";
}

// "узла 2" or "узлов 4 и 5", then the list.
std::string nodesText(const std::vector<std::int32_t>& nodes)
{
    std::string text = nodes.size() == 1 ? "узла " : "узлов ";
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i > 0)
            text += i + 1 == nodes.size() ? " и " : ", ";
        text += number(nodes[i]);
    }
    return text;
}

// "у узла 2 — 7": where the smallest temporary label is.
std::string smallestText(const PracticeState& previous, const AlgorithmStep& step)
{
    return "у " + nodesText(step.choices) + " — " +
           distanceText(previous.labels[step.choices.front()]);
}

// The last line that lowered the node's label in the step: the label's own line.
const Relaxation* deciding(const AlgorithmStep& step, std::int32_t node)
{
    const Relaxation* found = nullptr;
    for (const Relaxation& r : step.relaxations) {
        if (r.target == node && r.improved)
            found = &r;
    }
    return found;
}

const Relaxation* firstInto(const AlgorithmStep& step, std::int32_t node)
{
    for (const Relaxation& r : step.relaxations) {
        if (r.target == node)
            return &r;
    }
    return nullptr;
}

// A line whose sum equals what was written and that did not lower the label: the label
// was replaced by a sum no smaller than it.
const Relaxation* notSmallerSum(const AlgorithmStep& step, std::int32_t node,
                                const NodeLabel& written, const NodeLabel& right)
{
    for (const Relaxation& r : step.relaxations) {
        if (r.target == node && !r.improved && r.candidate == written.distance &&
            (written.distance != right.distance || written.predecessor == r.source))
            return &r;
    }
    return nullptr;
}

// The node's label had every line of the round used its source's label from the round
// before: what a student gets working from the previous row alone.
NodeLabel fromPreviousRound(const Practice& practice, const PracticeState& previous,
                            std::int32_t node)
{
    NodeLabel label = previous.labels[node];
    for (const TEdge& edge : practice.edges) {
        if (edge.Target != node || !IsNode(edge.Source) || !previous.labels[edge.Source].reached)
            continue;
        const std::int64_t sum = previous.labels[edge.Source].distance + edge.Weight;
        if (!label.reached || sum < label.distance)
            label = NodeLabel{true, sum, edge.Source, 0};
    }
    return label;
}

// The first line into the node whose source had a label lowered earlier in the round.
const Relaxation* newerSource(const PracticeState& previous, const AlgorithmStep& step,
                              std::int32_t node)
{
    for (const Relaxation& r : step.relaxations) {
        const NodeLabel& before = previous.labels[r.source];
        if (r.target == node && (!before.reached || before.distance != r.sourceDistance))
            return &r;
    }
    return nullptr;
}

// Why no line of the step reaches the node; `opening` starts a sentence with it.
std::string nowhereText(const Practice& practice, const AlgorithmStep& step, std::int32_t node,
                        bool opening)
{
    if (!practice.dijkstra())
        return (opening ? "В" : "в") + std::string(" этом раунде ни одна строка не ведёт в узел ") +
               number(node) + " из узла с конечной меткой";
    if (step.madePermanent == GoalNode)
        return (opening ? "Узел" : "узел") +
               std::string(" 12 постоянный — поиск окончен, ветви больше не просматриваются");
    return (opening ? "Из" : "из") + std::string(" узла ") + number(step.madePermanent) +
           " ветви в узел " + number(node) + " нет";
}

CellFault fault(CellReason reason, std::string sentence)
{
    return CellFault{reason, std::move(sentence)};
}

} // namespace

std::string PermanentReason(CellReason reason, std::int32_t named, const PracticeState& previous,
                            const AlgorithmStep& step)
{
    const std::string node = number(named);
    switch (reason) {
    case CellReason::NoneNamed:
        return "Постоянный узел не назван: наименьшая временная метка " +
               smallestText(previous, step);
    case CellReason::AlreadyPermanent:
        return "Узел " + node + " уже постоянный; наименьшая временная метка " +
               smallestText(previous, step);
    case CellReason::NotSmallest:
        return "Метка узла " + node + " (" + distanceText(previous.labels[named]) +
               ") не наименьшая: " + smallestText(previous, step);
    case CellReason::TieToSmaller:
        return "Метки " + nodesText(step.choices) + " равны (" +
               distanceText(previous.labels[named]) +
               "): строго постоянным становится меньший номер — узел " +
               number(step.choices.front());
    default:
        return {};
    }
}

CellFault LabelFault(const Practice& practice, const PracticeState& previous,
                     const AlgorithmStep& step, std::int32_t node, const NodeLabel& written)
{
    const NodeLabel& right = step.labels[node];
    if (SameLabel(written, right))
        return {};
    const std::string name = number(node);
    const std::string rightText = SentenceLabelText(right);
    const bool dijkstra = practice.dijkstra();
    if (dijkstra && (previous.permanent[node] || node == step.madePermanent))
        return fault(CellReason::PermanentChanged,
                     "Узел " + name + " постоянный: его метка " + rightText + " не меняется");

    if (step.check)
        return fault(CellReason::CheckChanged,
                     "Проверочный раунд только ищет ветвь, которая ещё уменьшает метку, и меток "
                     "не меняет — метка узла " +
                         name + " остаётся " + rightText);

    const Relaxation* lowered = deciding(step, node);
    if (!dijkstra && SameLabel(written, fromPreviousRound(practice, previous, node))) {
        if (const Relaxation* r = newerSource(previous, step, node))
            return fault(CellReason::StaleLabel,
                         "Стр. " + line(*r) + " берёт уже новую метку узла " + number(r->source) +
                             ": " + sum(*r) + " — метка узла " + name + " должна стать " +
                             rightText);
    }
    if (lowered && SameLabel(written, previous.labels[node]))
        return fault(CellReason::NotLowered, lineSum(*lowered) + " < " +
                                                 distanceText(lowered->before) + " — метка узла " +
                                                 name + " должна стать " + rightText);
    if (!written.reached) {
        if (lowered)
            return fault(CellReason::InfinityForLabel, "∞ неверно: " + lineSum(*lowered) +
                                                           " — метка узла " + name +
                                                           " должна стать " + rightText);
        return fault(CellReason::InfinityForLabel, "∞ неверно: у узла " + name +
                                                       " уже есть метка " + rightText +
                                                       ", а метки только понижаются");
    }
    if (!right.reached)
        return fault(CellReason::LabelForInfinity, "Узел " + name + " ещё не достигнут: " +
                                                       nowhereText(practice, step, node, false) +
                                                       " — метка остаётся ∞");
    if (const Relaxation* r = notSmallerSum(step, node, written, right)) {
        std::string text = lineSum(*r) + " не меньше " + distanceText(r->before) +
                           " — метка узла " + name + " остаётся " + SentenceLabelText(r->before);
        if (!SameLabel(r->before, right))
            text += "; после шага она " + rightText;
        return fault(CellReason::NotSmaller, text);
    }
    if (written.distance == right.distance) {
        if (right.predecessor == 0)
            return fault(CellReason::WrongPredecessor,
                         "Расстояние " + number(right.distance) + " верно, но у узла " + name +
                             " предшественника нет — метка " + rightText);
        if (lowered)
            return fault(CellReason::WrongPredecessor,
                         "Расстояние " + number(right.distance) + " верно, но пришло оно по стр. " +
                             line(*lowered) + " из узла " + number(lowered->source) + " — метка " +
                             rightText);
        return fault(CellReason::WrongPredecessor,
                     "Расстояние " + number(right.distance) +
                         " верно, и узел, откуда оно пришло, не меняется — метка " + rightText);
    }
    const Relaxation* first = firstInto(step, node);
    if (!first)
        return fault(CellReason::NoLineReaches, nowhereText(practice, step, node, true) +
                                                    " — метка узла " + name + " остаётся " +
                                                    rightText);
    const Relaxation& r = lowered ? *lowered : *first;
    return fault(CellReason::WrongSum, lineSum(r) + ", не " + number(written.distance) +
                                           " — метка узла " + name +
                                           (lowered ? " должна стать " : " остаётся ") + rightText);
}

} // namespace route

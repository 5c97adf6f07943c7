#include "practice_reasons.h"

#include "dijkstra_sentences.h"
#include "text_format.h"
#include "translate.h"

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
    return Format(Translate("PracticeReasons", "Стр. %1: %2 → %3, %4"), line(r), number(r.source),
                  number(r.target), sum(r));
}

std::string distanceText(const NodeLabel& label)
{
    return label.reached ? number(label.distance) : "∞";
}

// "узла 2" or "узлов 4 и 5": the nodes a sentence names after «у» or «метки».
std::string nodesText(const std::vector<std::int32_t>& nodes)
{
    std::string list = number(nodes.front());
    for (std::size_t i = 1; i < nodes.size(); ++i)
        list = i + 1 == nodes.size()
                   ? Format(Translate("PracticeReasons", "%1 и %2"), list, number(nodes[i]))
                   : list + ", " + number(nodes[i]);
    return Format(nodes.size() == 1 ? Translate("PracticeReasons", "узла %1")
                                    : Translate("PracticeReasons", "узлов %1"),
                  list);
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

// Why no line of the step reaches the node.
enum class Nowhere {
    NoFiniteSource, // Bellman-Ford: no line into it from a node with a label
    SearchOver,     // node 12 made permanent: no edge is looked at
    NoEdge,         // no edge from the node made permanent into it
};

Nowhere nowhere(const Practice& practice, const AlgorithmStep& step)
{
    if (!practice.dijkstra())
        return Nowhere::NoFiniteSource;
    return step.madePermanent == GoalNode ? Nowhere::SearchOver : Nowhere::NoEdge;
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
    // Where the smallest temporary label is: "узла 2" and "7".
    const auto smallestAt = [&] { return nodesText(step.choices); };
    const auto smallest = [&] { return distanceText(previous.labels[step.choices.front()]); };
    switch (reason) {
    case CellReason::NoneNamed:
        return Format(Translate("PracticeReasons",
                                "Постоянный узел не назван: наименьшая временная метка у %1 — %2"),
                      smallestAt(), smallest());
    case CellReason::AlreadyPermanent:
        return Format(Translate("PracticeReasons",
                                "Узел %1 уже постоянный; наименьшая временная метка у %2 — %3"),
                      node, smallestAt(), smallest());
    case CellReason::NotSmallest:
        return Format(Translate("PracticeReasons", "Метка узла %1 (%2) не наименьшая: у %3 — %4"),
                      node, distanceText(previous.labels[named]), smallestAt(), smallest());
    case CellReason::TieToSmaller:
        return Format(Translate("PracticeReasons",
                                "Метки %1 равны (%2): строго постоянным становится меньший номер — "
                                "узел %3"),
                      smallestAt(), distanceText(previous.labels[named]),
                      number(step.choices.front()));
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
        return fault(
            CellReason::PermanentChanged,
            Format(Translate("PracticeReasons", "Узел %1 постоянный: его метка %2 не меняется"),
                   name, rightText));

    if (step.check)
        return fault(CellReason::CheckChanged,
                     Format(Translate("PracticeReasons",
                                      "Проверочный раунд только ищет ветвь, которая ещё уменьшает "
                                      "метку, и меток не меняет — метка узла %1 остаётся %2"),
                            name, rightText));

    const Relaxation* lowered = deciding(step, node);
    if (!dijkstra && SameLabel(written, fromPreviousRound(practice, previous, node))) {
        if (const Relaxation* r = newerSource(previous, step, node))
            return fault(
                CellReason::StaleLabel,
                Format(Translate("PracticeReasons",
                                 "Стр. %1 берёт уже новую метку узла %2: %3 — метка узла %4 "
                                 "должна стать %5"),
                       line(*r), number(r->source), sum(*r), name, rightText));
    }
    if (lowered && SameLabel(written, previous.labels[node]))
        return fault(CellReason::NotLowered,
                     Format(Translate("PracticeReasons", "%1 < %2 — метка узла %3 должна стать %4"),
                            lineSum(*lowered), distanceText(lowered->before), name, rightText));
    if (!written.reached) {
        if (lowered)
            return fault(CellReason::InfinityForLabel,
                         Format(Translate("PracticeReasons",
                                          "∞ неверно: %1 — метка узла %2 должна стать %3"),
                                lineSum(*lowered), name, rightText));
        return fault(CellReason::InfinityForLabel,
                     Format(Translate("PracticeReasons",
                                      "∞ неверно: у узла %1 уже есть метка %2, а метки только "
                                      "понижаются"),
                            name, rightText));
    }
    if (!right.reached) {
        switch (nowhere(practice, step)) {
        case Nowhere::NoFiniteSource:
            return fault(
                CellReason::LabelForInfinity,
                Format(Translate("PracticeReasons",
                                 "Узел %1 ещё не достигнут: в этом раунде ни одна строка не "
                                 "ведёт в узел %1 из узла с конечной меткой — метка остаётся ∞"),
                       name));
        case Nowhere::SearchOver:
            return fault(
                CellReason::LabelForInfinity,
                Format(Translate("PracticeReasons",
                                 "Узел %1 ещё не достигнут: узел 12 постоянный — поиск "
                                 "окончен, ветви больше не просматриваются — метка остаётся ∞"),
                       name));
        case Nowhere::NoEdge:
            break;
        }
        return fault(CellReason::LabelForInfinity,
                     Format(Translate("PracticeReasons",
                                      "Узел %1 ещё не достигнут: из узла %2 ветви в узел %1 нет — "
                                      "метка остаётся ∞"),
                            name, number(step.madePermanent)));
    }
    if (const Relaxation* r = notSmallerSum(step, node, written, right)) {
        if (SameLabel(r->before, right))
            return fault(
                CellReason::NotSmaller,
                Format(Translate("PracticeReasons", "%1 не меньше %2 — метка узла %3 остаётся %4"),
                       lineSum(*r), distanceText(r->before), name, SentenceLabelText(r->before)));
        return fault(
            CellReason::NotSmaller,
            Format(Translate("PracticeReasons",
                             "%1 не меньше %2 — метка узла %3 остаётся %4; после шага она %5"),
                   lineSum(*r), distanceText(r->before), name, SentenceLabelText(r->before),
                   rightText));
    }
    if (written.distance == right.distance) {
        const std::string distance = number(right.distance);
        if (right.predecessor == 0)
            return fault(CellReason::WrongPredecessor,
                         Format(Translate("PracticeReasons",
                                          "Расстояние %1 верно, но у узла %2 предшественника нет — "
                                          "метка %3"),
                                distance, name, rightText));
        if (lowered)
            return fault(
                CellReason::WrongPredecessor,
                Format(Translate("PracticeReasons",
                                 "Расстояние %1 верно, но пришло оно по стр. %2 из узла %3 — "
                                 "метка %4"),
                       distance, line(*lowered), number(lowered->source), rightText));
        return fault(
            CellReason::WrongPredecessor,
            Format(Translate("PracticeReasons",
                             "Расстояние %1 верно, и узел, откуда оно пришло, не меняется — "
                             "метка %2"),
                   distance, rightText));
    }
    const Relaxation* first = firstInto(step, node);
    if (!first) {
        switch (nowhere(practice, step)) {
        case Nowhere::NoFiniteSource:
            return fault(
                CellReason::NoLineReaches,
                Format(Translate("PracticeReasons",
                                 "В этом раунде ни одна строка не ведёт в узел %1 из узла с "
                                 "конечной меткой — метка узла %1 остаётся %2"),
                       name, rightText));
        case Nowhere::SearchOver:
            return fault(CellReason::NoLineReaches,
                         Format(Translate("PracticeReasons",
                                          "Узел 12 постоянный — поиск окончен, ветви больше не "
                                          "просматриваются — метка узла %1 остаётся %2"),
                                name, rightText));
        case Nowhere::NoEdge:
            break;
        }
        return fault(CellReason::NoLineReaches,
                     Format(Translate("PracticeReasons",
                                      "Из узла %1 ветви в узел %2 нет — метка узла %2 остаётся %3"),
                            number(step.madePermanent), name, rightText));
    }
    if (lowered)
        return fault(
            CellReason::WrongSum,
            Format(Translate("PracticeReasons", "%1, не %2 — метка узла %3 должна стать %4"),
                   lineSum(*lowered), number(written.distance), name, rightText));
    return fault(CellReason::WrongSum,
                 Format(Translate("PracticeReasons", "%1, не %2 — метка узла %3 остаётся %4"),
                        lineSum(*first), number(written.distance), name, rightText));
}

} // namespace route

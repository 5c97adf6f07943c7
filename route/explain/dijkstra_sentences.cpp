#include "dijkstra_sentences.h"

#include "shortest_path.h"
#include "text_format.h"
#include "translate.h"

namespace route {
namespace {

using Method = ShortestPathTrace::Method;

const char* const NoBreakSpace = "\xC2\xA0"; // U+00A0 in UTF-8

std::string say(const char* text)
{
    return Translate("DijkstraSentences", text);
}

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

std::string distanceText(const NodeLabel& label)
{
    return label.reached ? number(label.distance) : "∞";
}

std::string nodeList(const std::vector<std::int32_t>& nodes, const char* separator)
{
    std::string text;
    for (const std::int32_t node : nodes)
        text += (text.empty() ? "" : separator) + number(node);
    return text;
}

std::string weightText(std::int32_t weight)
{
    return weight < 0 ? "(" + number(weight) + ")" : number(weight);
}

std::string lineNumber(std::size_t slot)
{
    return number(static_cast<std::int64_t>(slot) + 1);
}

// "Стр. 10: 6 → 5, 11 + 9 = 20 < ∞ — метка узла 5 обновлена: 20 / 6." The same numbers in
// every pattern: %1 the line, %2 → %3 the slot, %4 + %5 = %6 the sum, %7 the old label.
std::string relaxationText(const Relaxation& r, bool targetPermanent)
{
    const auto fill = [&r](const char* pattern, const std::string& label) {
        return Format(say(pattern), lineNumber(r.slot), r.source, r.target, r.sourceDistance,
                      weightText(r.weight), r.candidate, distanceText(r.before), label);
    };
    if (r.improved)
        return fill(
            ROUTE_TEXT("DijkstraSentences",
                       "Стр. %1: %2 → %3, %4 + %5 = %6 < %7 — метка узла %3 обновлена: %8."),
            SentenceLabelText(NodeLabel{true, r.candidate, r.source, r.slot}));
    if (targetPermanent)
        return fill(ROUTE_TEXT("DijkstraSentences",
                               "Стр. %1: %2 → %3, %4 + %5 = %6 ≥ %7 — узел %3 уже постоянный."),
                    {});
    return fill(ROUTE_TEXT("DijkstraSentences",
                           "Стр. %1: %2 → %3, %4 + %5 = %6 ≥ %7 — метка узла %3 остаётся %8."),
                SentenceLabelText(r.before));
}

// Each slot with the label it gave, not the row's: a later slot of the same Bellman-Ford
// round may lower that label again. Sentences follow each other with a space.
std::string relaxationsText(const TraceStep& step, bool improvementsOnly,
                            const NodeFlags& permanent)
{
    std::string text;
    for (const Relaxation& r : step.relaxations) {
        if (!improvementsOnly || r.improved)
            text += ' ' + relaxationText(r, permanent[r.target]);
    }
    return text;
}

std::string dijkstraStep(const ShortestPathTrace& trace, std::size_t index)
{
    const TraceStep& step = trace.steps[index];
    const std::int32_t node = step.madePermanent;
    std::string text = Format(
        index == 0 ? say(ROUTE_TEXT("DijkstraSentences",
                                    "%1: d(1) = 0, остальные метки ∞; узел %2 постоянный, d = %3."))
                   : say(ROUTE_TEXT("DijkstraSentences", "%1: узел %2 постоянный, d = %3.")),
        StepTitle(trace, index), node, distanceText(step.labels[node]));
    if (node == GoalNode)
        return text + ' ' + DescribeTraceResult(trace);
    // The node itself is permanent before its slots are looked at: a self-loop finds it so.
    text += step.relaxations.empty()
                ? ' ' + Format(say(ROUTE_TEXT("DijkstraSentences", "Из узла %1 ветвей нет.")), node)
                : relaxationsText(step, false, step.permanent);
    if (index + 1 == trace.steps.size())
        text +=
            ' ' +
            say(ROUTE_TEXT("DijkstraSentences", "Временных узлов с конечной меткой больше нет.")) +
            ' ' + DescribeTraceResult(trace);
    return text;
}

std::string checkStep(const ShortestPathTrace& trace, std::size_t index)
{
    const TraceStep& step = trace.steps[index];
    const std::string title = StepTitle(trace, index);
    if (!step.stillLowers)
        return Format(say(ROUTE_TEXT("DijkstraSentences",
                                     "%1, проверочный: ни одна ветвь не уменьшает метку — "
                                     "отрицательного цикла нет.")),
                      title) +
               ' ' + DescribeTraceResult(trace);
    std::string text = Format(say(ROUTE_TEXT("DijkstraSentences", "%1, проверочный: %2")), title,
                              DescribeStillLowering(step.relaxations.back())) +
                       ' ';
    const TraceResult& result = trace.result;
    if (result.kind == TraceResult::Kind::NegativeCycle)
        return text + DescribeTraceResult(trace);
    text += Format(say(ROUTE_TEXT("DijkstraSentences",
                                  "Цикл отрицательной стоимости %1 (сумма весов %2) в узел 12 "
                                  "не ведёт.")),
                   nodeList(result.cycle, " → "), result.cycleCost) +
            ' ';
    return text + DescribeTraceResult(trace);
}

std::string bellmanFordStep(const ShortestPathTrace& trace, std::size_t index)
{
    const TraceStep& step = trace.steps[index];
    if (step.check)
        return checkStep(trace, index);
    const std::string title = StepTitle(trace, index);
    if (index == 0)
        return Format(say(ROUTE_TEXT("DijkstraSentences", "%1: d(1) = 0, остальные метки ∞.")),
                      title);
    if (!step.changed)
        return Format(say(ROUTE_TEXT("DijkstraSentences",
                                     "%1: ни одна метка не изменилась — расчёт окончен.")),
                      title) +
               ' ' + DescribeTraceResult(trace);
    // The round's title, then its sentences.
    return title + ":" + relaxationsText(step, true, NodeFlags{});
}

} // namespace

std::string DescribeRelaxation(const Relaxation& r, bool targetPermanent)
{
    return relaxationText(r, targetPermanent);
}

std::string DescribeStillLowering(const Relaxation& r)
{
    // The label stays as it was: the check only shows that it could still drop.
    return Format(say(ROUTE_TEXT("DijkstraSentences",
                                 "Стр. %1: %2 → %3, %4 + %5 = %6 < %7 — ветвь %2 → %3 всё ещё "
                                 "уменьшает метку — отрицательный цикл.")),
                  lineNumber(r.slot), r.source, r.target, r.sourceDistance, weightText(r.weight),
                  r.candidate, distanceText(r.before));
}

std::string LabelText(const NodeLabel& label)
{
    if (!label.reached)
        return "∞";
    if (label.predecessor == 0)
        return number(label.distance);
    return number(label.distance) + " / " + number(label.predecessor);
}

std::string SentenceLabelText(const NodeLabel& label)
{
    if (!label.reached || label.predecessor == 0)
        return LabelText(label);
    return number(label.distance) + NoBreakSpace + "/" + NoBreakSpace + number(label.predecessor);
}

std::string StepTitle(const ShortestPathTrace& trace, std::size_t step)
{
    return Format(trace.method == Method::Dijkstra
                      ? say(ROUTE_TEXT("DijkstraSentences", "Шаг %1"))
                      : say(ROUTE_TEXT("DijkstraSentences", "Раунд %1")),
                  trace.steps[step].number);
}

std::string DescribeMethod(const ShortestPathTrace& trace)
{
    if (trace.method == Method::Dijkstra)
        return say(
            ROUTE_TEXT("DijkstraSentences",
                       "Веса ветвей, достижимых из узла 1, неотрицательны: алгоритм Дейкстры"));
    return Format(say(ROUTE_TEXT("DijkstraSentences",
                                 "Отрицательный вес в строке %1: алгоритм Дейкстры неприменим, "
                                 "расчёт по Беллману — Форду")),
                  lineNumber(*trace.negativeSlot));
}

std::string DescribeStep(const ShortestPathTrace& trace, std::size_t step)
{
    return trace.method == Method::Dijkstra ? dijkstraStep(trace, step)
                                            : bellmanFordStep(trace, step);
}

std::string StepHeadline(const ShortestPathTrace& trace, std::size_t index)
{
    const TraceStep& step = trace.steps[index];
    const std::string title = StepTitle(trace, index);
    if (trace.method == Method::Dijkstra)
        return Format(say(ROUTE_TEXT("DijkstraSentences", "%1: узел %2 постоянный, d = %3")), title,
                      step.madePermanent, distanceText(step.labels[step.madePermanent]));
    if (index == 0)
        return Format(say(ROUTE_TEXT("DijkstraSentences", "%1: d(1) = 0, остальные метки ∞")),
                      title);
    if (step.check) {
        if (!step.stillLowers)
            return Format(say(ROUTE_TEXT("DijkstraSentences",
                                         "%1, проверочный: ни одна ветвь не уменьшает метку")),
                          title);
        const Relaxation& r = step.relaxations.back();
        return Format(say(ROUTE_TEXT("DijkstraSentences",
                                     "%1, проверочный: ветвь %2 → %3 всё ещё уменьшает метку — "
                                     "отрицательный цикл")),
                      title, r.source, r.target);
    }
    if (!step.changed)
        return Format(say(ROUTE_TEXT("DijkstraSentences", "%1: ни одна метка не изменилась")),
                      title);
    NodeFlags lowered{};
    for (const Relaxation& r : step.relaxations)
        lowered[r.target] = lowered[r.target] || r.improved;
    std::vector<std::int32_t> nodes;
    for (std::int32_t node = 1; node <= NodeCount; ++node) {
        if (lowered[node])
            nodes.push_back(node);
    }
    // One node or a list of them, not a count: the list is plural whatever its length.
    return Format(nodes.size() == 1
                      ? say(ROUTE_TEXT("DijkstraSentences", "%1: понижена метка узла %2"))
                      : say(ROUTE_TEXT("DijkstraSentences", "%1: понижены метки узлов %2")),
                  title, nodeList(nodes, ", "));
}

std::string DescribeTraceResult(const ShortestPathTrace& trace)
{
    const TraceResult& result = trace.result;
    ShortestPath path;
    switch (result.kind) {
    case TraceResult::Kind::NoPath:
        return DescribeShortestPath(path);
    case TraceResult::Kind::NegativeCycle:
        path.kind = ShortestPath::Kind::NegativeCycle;
        path.nodes = result.cycle;
        path.cycleSlots = result.cycleSlots;
        path.cost = result.cycleCost;
        return DescribeShortestPath(path);
    case TraceResult::Kind::Found:
        break;
    }
    path.kind = ShortestPath::Kind::Found;
    path.nodes = result.nodes;
    path.stepSlots = result.pathSlots;
    path.cost = result.cost;
    const std::string text = DescribeShortestPath(path);
    if (result.otherNodes.empty())
        return text;
    if (result.otherNodes != result.nodes)
        return Format(
            say(ROUTE_TEXT("DijkstraSentences", "%1; путь на рисунке, %2, стоит столько же")), text,
            nodeList(result.otherNodes, " "));
    std::string lines;
    for (const std::size_t slot : result.otherSlots)
        lines += (lines.empty() ? "" : ", ") + lineNumber(slot);
    return Format(say(ROUTE_TEXT("DijkstraSentences",
                                 "%1; путь на рисунке идёт через те же узлы по строкам %2 и стоит "
                                 "столько же")),
                  text, lines);
}

} // namespace route

#include "dijkstra_sentences.h"

#include "shortest_path.h"

namespace route {
namespace {

using Method = ShortestPathTrace::Method;

const char* const NoBreakSpace = "\xC2\xA0"; // U+00A0 in UTF-8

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

// "Стр. 10: 6 → 5, 11 + 9 = 20 < ∞ — метка узла 5 обновлена: 20 / 6."
std::string relaxationText(const Relaxation& r, bool targetPermanent)
{
    std::string text =
        "Стр. " + number(static_cast<std::int64_t>(r.slot) + 1) + ": " + number(r.source) + " → " +
        number(r.target) + ", " + number(r.sourceDistance) + " + " +
        (r.weight < 0 ? "(" + number(r.weight) + ")" : number(r.weight)) + " = " +
        number(r.candidate) + (r.improved ? " < " : " ≥ ") + distanceText(r.before) + " — ";
    const std::string node = number(r.target);
    if (r.improved)
        return text + "метка узла " + node +
               " обновлена: " + SentenceLabelText(NodeLabel{true, r.candidate, r.source, r.slot}) +
               ".";
    if (targetPermanent)
        return text + "узел " + node + " уже постоянный.";
    return text + "метка узла " + node + " остаётся " + SentenceLabelText(r.before) + ".";
}

// Each slot with the label it gave, not the row's: a later slot of the same Bellman-Ford
// round may lower that label again.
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
    std::string text = StepTitle(trace, index) + ": ";
    if (index == 0)
        text += "d(1) = 0, остальные метки ∞; ";
    text += "узел " + number(node) + " постоянный, d = " + distanceText(step.labels[node]) + ".";
    if (node == GoalNode)
        return text + ' ' + DescribeTraceResult(trace);
    // The node itself is permanent before its slots are looked at: a self-loop finds it so.
    text += step.relaxations.empty() ? " Из узла " + number(node) + " ветвей нет."
                                     : relaxationsText(step, false, step.permanent);
    if (index + 1 == trace.steps.size())
        text += " Временных узлов с конечной меткой больше нет. " + DescribeTraceResult(trace);
    return text;
}

// The slot the checking round stopped at, in the round's words: «ветвь 2 → 3 всё ещё
// уменьшает метку — отрицательный цикл».
std::string stillLowersText(const Relaxation& r)
{
    return "ветвь " + number(r.source) + " → " + number(r.target) +
           " всё ещё уменьшает метку — отрицательный цикл";
}

std::string checkTitle(const ShortestPathTrace& trace, std::size_t index)
{
    return StepTitle(trace, index) + ", проверочный: ";
}

std::string checkStep(const ShortestPathTrace& trace, std::size_t index)
{
    const TraceStep& step = trace.steps[index];
    const std::string title = checkTitle(trace, index);
    if (!step.stillLowers)
        return title + "ни одна ветвь не уменьшает метку — отрицательного цикла нет. " +
               DescribeTraceResult(trace);
    std::string text = title + DescribeStillLowering(step.relaxations.back()) + ' ';
    const TraceResult& result = trace.result;
    if (result.kind == TraceResult::Kind::NegativeCycle)
        return text + DescribeTraceResult(trace);
    text += "Цикл отрицательной стоимости " + nodeList(result.cycle, " → ") + " (сумма весов " +
            number(result.cycleCost) + ") в узел 12 не ведёт. ";
    return text + DescribeTraceResult(trace);
}

std::string bellmanFordStep(const ShortestPathTrace& trace, std::size_t index)
{
    const TraceStep& step = trace.steps[index];
    if (step.check)
        return checkStep(trace, index);
    std::string text = StepTitle(trace, index) + ":";
    if (index == 0)
        return text + " d(1) = 0, остальные метки ∞.";
    if (!step.changed)
        return text + " ни одна метка не изменилась — расчёт окончен. " +
               DescribeTraceResult(trace);
    return text + relaxationsText(step, true, NodeFlags{});
}

} // namespace

std::string DescribeRelaxation(const Relaxation& r, bool targetPermanent)
{
    return relaxationText(r, targetPermanent);
}

std::string DescribeStillLowering(const Relaxation& r)
{
    const std::string text = relaxationText(r, false);
    // The label stays as it was: the check only shows that it could still drop.
    return text.substr(0, text.rfind(" — ")) + " — " + stillLowersText(r) + ".";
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
    return (trace.method == Method::Dijkstra ? "Шаг " : "Раунд ") +
           number(trace.steps[step].number);
}

std::string DescribeMethod(const ShortestPathTrace& trace)
{
    if (trace.method == Method::Dijkstra)
        return "Веса ветвей, достижимых из узла 1, неотрицательны: алгоритм Дейкстры";
    return "Отрицательный вес в строке " +
           number(static_cast<std::int64_t>(*trace.negativeSlot) + 1) +
           ": алгоритм Дейкстры неприменим, расчёт по Беллману — Форду";
}

std::string DescribeStep(const ShortestPathTrace& trace, std::size_t step)
{
    return trace.method == Method::Dijkstra ? dijkstraStep(trace, step)
                                            : bellmanFordStep(trace, step);
}

std::string StepHeadline(const ShortestPathTrace& trace, std::size_t index)
{
    const TraceStep& step = trace.steps[index];
    const std::string title = StepTitle(trace, index) + ": ";
    if (trace.method == Method::Dijkstra)
        return title + "узел " + number(step.madePermanent) +
               " постоянный, d = " + distanceText(step.labels[step.madePermanent]);
    if (index == 0)
        return title + "d(1) = 0, остальные метки ∞";
    if (step.check)
        return checkTitle(trace, index) + (step.stillLowers
                                               ? stillLowersText(step.relaxations.back())
                                               : "ни одна ветвь не уменьшает метку");
    if (!step.changed)
        return title + "ни одна метка не изменилась";
    NodeFlags lowered{};
    for (const Relaxation& r : step.relaxations)
        lowered[r.target] = lowered[r.target] || r.improved;
    std::vector<std::int32_t> nodes;
    for (std::int32_t node = 1; node <= NodeCount; ++node) {
        if (lowered[node])
            nodes.push_back(node);
    }
    return title + (nodes.size() == 1 ? "понижена метка узла " : "понижены метки узлов ") +
           nodeList(nodes, ", ");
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
        return DescribeShortestPath(path) + ' ' + nodeList(result.cycle, " → ") + " (сумма весов " +
               number(result.cycleCost) + ")";
    case TraceResult::Kind::Found:
        break;
    }
    path.kind = ShortestPath::Kind::Found;
    path.nodes = result.nodes;
    path.stepSlots = result.pathSlots;
    path.cost = result.cost;
    std::string text = DescribeShortestPath(path);
    if (result.otherNodes.empty())
        return text;
    if (result.otherNodes != result.nodes)
        return text + "; путь на рисунке, " + nodeList(result.otherNodes, " ") +
               ", стоит столько же";
    std::string lines;
    for (const std::size_t slot : result.otherSlots)
        lines += (lines.empty() ? "" : ", ") + number(static_cast<std::int64_t>(slot) + 1);
    return text + "; путь на рисунке идёт через те же узлы по строкам " + lines +
           " и стоит столько же";
}

} // namespace route

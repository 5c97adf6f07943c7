#include "pseudocode.h"

#include "dijkstra_sentences.h"

namespace route {
namespace {

using Kind = SubStep::Kind;

// The lines, from 0, in the order of text::Lines.
namespace dijkstra {
constexpr int Init = 0, Loop = 1, Choose = 2, Goal = 3, ForLines = 4, Relax = 5, Lowered = 6,
              Path = 7;
}
namespace bellman {
constexpr int Init = 0, Rounds = 1, ForLines = 2, Relax = 3, Lowered = 4, Quiet = 5, Check = 6,
              CheckRelax = 7, Path = 8;
}
namespace greedy {
constexpr int Init = 0, Loop = 1, Best = 2, ForLines = 3, Leaves = 4, Sum = 5, Compare = 6,
              Append = 7, Cost = 8;
}

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

std::string lineNumber(std::size_t slot)
{
    return number(static_cast<std::int64_t>(slot) + 1);
}

std::string weightText(std::int32_t weight)
{
    return weight < 0 ? "(" + number(weight) + ")" : number(weight);
}

std::string distanceText(const NodeLabel& label)
{
    return label.reached ? number(label.distance) : "∞";
}

bool isLast(const ShortestPathTrace& trace, std::size_t step)
{
    return step + 1 == trace.steps.size();
}

// The loop heads a part's line runs under: lit with it.
std::vector<int> headsOf(Pseudocode code, int line)
{
    if (code == Pseudocode::Dijkstra) {
        if (line == dijkstra::Choose)
            return {dijkstra::Loop, dijkstra::Goal};
        if (line == dijkstra::Relax)
            return {dijkstra::ForLines};
    } else if (code == Pseudocode::BellmanFord) {
        if (line == bellman::Relax)
            return {bellman::ForLines};
        if (line == bellman::CheckRelax)
            return {bellman::Check};
    }
    return {};
}

PseudocodeView blank(Pseudocode code)
{
    PseudocodeView view;
    view.code = code;
    const std::size_t lines = text::Lines(code).size();
    view.lit.assign(lines, false);
    view.notes.assign(lines, {});
    return view;
}

void light(PseudocodeView& view, int line)
{
    view.lit[static_cast<std::size_t>(line)] = true;
    for (const int head : headsOf(view.code, line))
        view.lit[static_cast<std::size_t>(head)] = true;
}

void addNote(PseudocodeView& view, int line, const std::string& note)
{
    std::string& notes = view.notes[static_cast<std::size_t>(line)];
    notes += (notes.empty() ? "" : "; ") + note;
}

std::string checkNote(const Relaxation& r)
{
    return text::Say(r.improved ? text::Checked : text::CheckedNot,
                     {lineNumber(r.slot), number(r.sourceDistance), weightText(r.weight),
                      number(r.candidate), distanceText(r.before)});
}

// What part `part` of the step says beside its line.
std::string noteOf(const ShortestPathTrace& trace, std::size_t step, const SubStep& part)
{
    const TraceStep& row = trace.steps[step];
    switch (part.kind) {
    case Kind::Choose:
        return text::Say(text::Chosen,
                         {number(row.madePermanent), distanceText(row.labels[row.madePermanent])});
    case Kind::Round:
        return text::Say(text::RoundOf, {number(row.number), number(trace.rounds)});
    case Kind::Relax:
        return RelaxationNote(row.relaxations[part.relaxation]);
    case Kind::RoundEnd:
        return text::Say(row.changed ? text::RoundChanged : text::RoundQuiet);
    case Kind::CheckRelax:
        return checkNote(row.relaxations[part.relaxation]);
    case Kind::End:
        return DescribeTraceResult(trace);
    case Kind::Start:
    case Kind::Goal:
    case Kind::Check:
        break;
    }
    return {};
}

PseudocodeView viewUpTo(const ShortestPathTrace& trace, std::size_t step, std::size_t last,
                        bool wholeStep)
{
    const std::vector<SubStep> parts = SubSteps(trace, step);
    PseudocodeView view = blank(PseudocodeOf(trace));
    const TraceStep& row = trace.steps[step];
    for (std::size_t i = 0; i <= last && i < parts.size(); ++i) {
        const SubStep& part = parts[i];
        light(view, part.line);
        view.current = part.line;
        // The predecessor is written only where the label went down.
        if (part.kind == Kind::Relax && row.relaxations[part.relaxation].improved)
            light(view, view.code == Pseudocode::Dijkstra ? dijkstra::Lowered : bellman::Lowered);
        const bool relaxes = part.kind == Kind::Relax || part.kind == Kind::CheckRelax;
        // A part's relaxation numbers stand beside the line only while it is the current
        // one; the whole step gives those its sentence gives: every slot in Dijkstra's,
        // the lowering ones in a round.
        if (relaxes && !wholeStep && i != last)
            continue;
        if (relaxes && wholeStep && part.kind == Kind::Relax &&
            trace.method == ShortestPathTrace::Method::BellmanFord &&
            !row.relaxations[part.relaxation].improved)
            continue;
        if (!relaxes)
            view.notes[static_cast<std::size_t>(part.line)].clear();
        addNote(view, part.line, noteOf(trace, step, part));
    }
    // A round that goes on to the next is brightest at its relaxations, its work.
    if (wholeStep && parts.back().kind == Kind::RoundEnd && row.changed)
        view.current = bellman::Relax;
    return view;
}

} // namespace

PseudocodeView UnlitPseudocode(Pseudocode code)
{
    return blank(code);
}

Pseudocode PseudocodeOf(const ShortestPathTrace& trace)
{
    return trace.method == ShortestPathTrace::Method::Dijkstra ? Pseudocode::Dijkstra
                                                               : Pseudocode::BellmanFord;
}

std::vector<SubStep> SubSteps(const ShortestPathTrace& trace, std::size_t index)
{
    const TraceStep& step = trace.steps.at(index);
    const std::size_t count = step.relaxations.size();
    std::vector<SubStep> parts;
    if (trace.method == ShortestPathTrace::Method::Dijkstra) {
        if (index == 0)
            parts.push_back({Kind::Start, 0, dijkstra::Init});
        parts.push_back({Kind::Choose, 0, dijkstra::Choose});
        if (step.madePermanent == GoalNode) {
            parts.push_back({Kind::Goal, 0, dijkstra::Goal});
        } else {
            for (std::size_t i = 0; i < count; ++i)
                parts.push_back({Kind::Relax, i, dijkstra::Relax});
        }
        if (isLast(trace, index))
            parts.push_back({Kind::End, 0, dijkstra::Path});
        return parts;
    }
    if (index == 0) {
        parts.push_back({Kind::Start, 0, bellman::Init});
        return parts;
    }
    if (step.check) {
        parts.push_back({Kind::Check, 0, bellman::Check});
        for (std::size_t i = 0; i < count; ++i)
            parts.push_back({Kind::CheckRelax, i, bellman::CheckRelax});
        // The check that finds a cycle on the way to node 12 stops there; any other
        // follows the predecessors.
        if (trace.result.kind != TraceResult::Kind::NegativeCycle)
            parts.push_back({Kind::End, 0, bellman::Path});
        return parts;
    }
    parts.push_back({Kind::Round, 0, bellman::Rounds});
    for (std::size_t i = 0; i < count; ++i)
        parts.push_back({Kind::Relax, i, bellman::Relax});
    parts.push_back({Kind::RoundEnd, 0, bellman::Quiet});
    if (isLast(trace, index))
        parts.push_back({Kind::End, 0, bellman::Path});
    return parts;
}

PseudocodeView StepPseudocode(const ShortestPathTrace& trace, std::size_t step)
{
    return viewUpTo(trace, step, SubSteps(trace, step).size() - 1, true);
}

PseudocodeView SubStepPseudocode(const ShortestPathTrace& trace, std::size_t step, std::size_t sub)
{
    return viewUpTo(trace, step, sub, false);
}

std::string RelaxationNote(const Relaxation& r)
{
    const std::string result = r.improved ? number(r.candidate) : distanceText(r.before);
    return text::Say(text::Relaxed, {lineNumber(r.slot), number(r.target), distanceText(r.before),
                                     number(r.sourceDistance), weightText(r.weight), result});
}

std::string DescribeSubStep(const ShortestPathTrace& trace, std::size_t step, std::size_t sub)
{
    const std::vector<SubStep> parts = SubSteps(trace, step);
    const SubStep& part = parts.at(sub);
    const TraceStep& row = trace.steps[step];
    std::string what;
    switch (part.kind) {
    case Kind::Start:
        what = text::Say(text::StartSentence);
        break;
    case Kind::Choose:
        what = text::Say(text::ChooseSentence,
                         {number(row.madePermanent), distanceText(row.labels[row.madePermanent])});
        break;
    case Kind::Goal:
        what = text::Say(text::GoalSentence);
        break;
    case Kind::Round:
        what = text::Say(text::RoundSentence, {number(row.number), number(trace.rounds)});
        break;
    case Kind::Relax: {
        const Relaxation& r = row.relaxations[part.relaxation];
        what = DescribeRelaxation(r, trace.method == ShortestPathTrace::Method::Dijkstra &&
                                         row.permanent[r.target]);
        break;
    }
    case Kind::RoundEnd:
        what = text::Say(row.changed ? text::ChangedSentence : text::QuietSentence);
        break;
    case Kind::Check:
        what = text::Say(text::CheckSentence);
        break;
    case Kind::CheckRelax: {
        const Relaxation& r = row.relaxations[part.relaxation];
        if (r.improved) {
            what = DescribeStillLowering(r);
        } else {
            what = text::Say(text::CheckNotSentence,
                             {lineNumber(r.slot), number(r.source), number(r.target),
                              number(r.sourceDistance) + " + " + weightText(r.weight),
                              number(r.candidate), distanceText(r.before)});
        }
        break;
    }
    case Kind::End:
        what = DescribeTraceResult(trace) + ".";
        break;
    }
    return text::Say(text::SubStepTitle,
                     {StepTitle(trace, step), number(static_cast<std::int64_t>(sub) + 1),
                      number(static_cast<std::int64_t>(parts.size())), what});
}

NodeLabels LabelsAfterSubStep(const ShortestPathTrace& trace, std::size_t step, std::size_t sub)
{
    const std::vector<SubStep> parts = SubSteps(trace, step);
    const TraceStep& row = trace.steps.at(step);
    if (sub + 1 >= parts.size() || row.check)
        return row.labels;
    NodeLabels labels = step == 0 ? trace.steps[0].labels : trace.steps[step - 1].labels;
    if (step == 0 && trace.method == ShortestPathTrace::Method::Dijkstra) {
        labels = NodeLabels{};
        labels[StartNode].reached = true;
    }
    for (std::size_t i = 0; i <= sub; ++i) {
        if (parts[i].kind != Kind::Relax)
            continue;
        const Relaxation& r = row.relaxations[parts[i].relaxation];
        if (r.improved)
            labels[r.target] = NodeLabel{true, r.candidate, r.source, r.slot};
    }
    return labels;
}

PseudocodeView PassPseudocode(const PassRecord& pass, bool arrives)
{
    PseudocodeView view = blank(Pseudocode::GreedyWalk);
    if (pass.number == 1)
        light(view, greedy::Init);
    for (const int line : {greedy::Loop, greedy::Best, greedy::ForLines})
        light(view, line);
    addNote(view, greedy::Best,
            text::Say(text::PassNumber, {number(static_cast<std::int64_t>(pass.number))}));
    view.current = greedy::ForLines;
    if (!pass.examined.empty() || pass.stoppedAt)
        light(view, greedy::Leaves);
    for (const ExaminedSlot& slot : pass.examined) {
        light(view, greedy::Sum);
        light(view, greedy::Compare);
        view.current = greedy::Sum;
        addNote(view, greedy::Sum,
                text::Say(text::Summed,
                          {lineNumber(slot.slot), number(slot.target), number(slot.sum)}));
        if (slot.taken)
            addNote(view, greedy::Compare,
                    text::Say(text::Taken, {lineNumber(slot.slot), number(slot.sum),
                                            number(slot.bestBefore), number(slot.target)}));
    }
    if (pass.stoppedAt) {
        view.current = greedy::Leaves;
        return view;
    }
    for (const ExaminedSlot& slot : pass.examined) {
        if (slot.taken)
            view.current = greedy::Compare;
    }
    light(view, greedy::Append);
    addNote(view, greedy::Append, text::Say(text::PassEnd, {number(pass.endNode)}));
    if (arrives) {
        light(view, greedy::Cost);
        addNote(view, greedy::Cost, text::Say(text::Cost, {number(pass.best)}));
        view.current = greedy::Cost;
    }
    return view;
}

} // namespace route

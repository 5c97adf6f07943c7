#include "picture_overlay.h"

#include "route/core/walk_failure.h"
#include "route/explain/dijkstra_sentences.h"
#include "route/explain/pseudocode.h"

EdgeMark PictureOverlay::edge(std::size_t index) const
{
    return index < edges.size() ? edges[index] : EdgeMark{};
}

NodeMark PictureOverlay::node(std::int32_t number) const
{
    const auto found = nodes.find(number);
    return found == nodes.end() ? NodeMark{} : found->second;
}

QString EdgeLabel(const route::GraphEdge& edge, const EdgeMark& mark)
{
    const QString weight =
        mark.adds ? QStringLiteral("%1%2").arg(edge.weight < 0 ? "" : "+").arg(edge.weight)
                  : QString::number(edge.weight);
    return mark.badge.isEmpty() ? weight : weight + QLatin1Char(' ') + mark.badge;
}

ShortestPathMarks MarkShortestPath(const route::EdgeListGraph& graph,
                                   const route::ShortestPath& shortest)
{
    ShortestPathMarks marks;
    marks.onPath.assign(graph.edges.size(), false);
    marks.onCycle.assign(graph.edges.size(), false);
    const auto mark = [&](std::vector<bool>& on, std::size_t slot) {
        for (std::size_t i = 0; i < graph.edges.size(); ++i)
            on[i] = on[i] || graph.edges[i].slot == slot;
    };
    for (const std::size_t slot : shortest.stepSlots)
        mark(marks.onPath, slot);
    for (const std::size_t slot : shortest.cycleSlots) {
        mark(marks.onCycle, slot);
        marks.cycleNodes.push_back(graph.table[slot].Source);
    }
    marks.sentence = QString::fromStdString(route::DescribeShortestPath(shortest));
    return marks;
}

namespace {

// Every move and every self-loop that added to the distance, with how often.
void markWalkedEdges(PictureOverlay& overlay, const route::EdgeListGraph& graph,
                     const route::WalkUse& use)
{
    for (const route::GraphEdge& edge : graph.edges) {
        EdgeMark mark;
        // A self-loop looked at from the node the walk stands on adds its weight even
        // when it moves nowhere: drawn as walked, "+4", so the weights drawn add up.
        const std::uint64_t looped = use.timesLooped[edge.slot];
        const std::uint64_t times = use.timesTaken[edge.slot] + looped;
        if (times > 0) {
            mark.look = EdgeLook::Walked;
            mark.adds = looped > 0;
            if (times > 1)
                mark.badge = QStringLiteral("×%1").arg(times);
        }
        overlay.edges.push_back(mark);
    }
    for (std::int32_t node = 1; node <= route::NodeCount; ++node) {
        if (use.stoodOn[node])
            overlay.nodes[node].filled = true;
    }
}

} // namespace

PictureOverlay WalkOverlay(const route::EdgeListGraph& graph, const route::WalkUse& use,
                           const QString& route, std::int32_t cost, const QString& pathText)
{
    PictureOverlay overlay;
    markWalkedEdges(overlay, graph, use);
    const QString words = QStringLiteral("%1, стоимость %2").arg(route).arg(cost);
    overlay.legend.push_back({EdgeLook::Walked, QStringLiteral("Обход: ") + words});
    overlay.description = QStringLiteral("Пройденный путь: ") + words;
    // The box holds 20 characters: a longer text is cut, and said to be.
    const bool cut = pathText.size() >= 20;
    QString note;
    if (use.passEndsDiffer) {
        note = QStringLiteral("В поле результата — узел, где кончился каждый проход") +
               (cut ? QStringLiteral(", первые 20 знаков: %1…").arg(pathText.trimmed())
                    : QStringLiteral(": ") + pathText);
    } else if (cut && pathText.trimmed() != route) {
        note = QStringLiteral("В поле результата — первые 20 знаков пути: %1…")
                   .arg(pathText.trimmed());
    }
    if (!note.isEmpty()) {
        overlay.legend.push_back({std::nullopt, note});
        overlay.description += QStringLiteral(". ") + note;
    }
    return overlay;
}

PictureOverlay FailedWalkOverlay(const route::EdgeListGraph& graph, const route::WalkUse& use,
                                 const route::WalkVerdict& verdict, const QString& route)
{
    PictureOverlay overlay;
    markWalkedEdges(overlay, graph, use);
    // How often the round was gone before the walk was known to go it for ever says
    // nothing: it goes it without end.
    for (std::size_t i = 0; i < graph.edges.size(); ++i) {
        for (const std::size_t slot : verdict.cycleSlots) {
            if (graph.edges[i].slot == slot)
                overlay.edges[i].badge = QStringLiteral("↻");
        }
    }
    if (verdict.cycle.empty() && route::IsNode(verdict.standsAt)) {
        NodeMark& stop = overlay.nodes[verdict.standsAt];
        stop.ringed = true;
        stop.note = QStringLiteral("стоп");
    }
    std::string what;
    if (verdict.kind == route::WalkVerdict::Kind::Stops)
        what = "Обход останавливается в узле " + std::to_string(verdict.standsAt) + ". " +
               verdict.summary;
    else if (verdict.goalReachable)
        what = route::WalkBehaviour(verdict);
    else
        what = verdict.summary + ". " + route::WalkBehaviour(verdict);
    const QString words = QStringLiteral("Обход: ") + route;
    const QString sentence = QString::fromStdString(what);
    overlay.legend.push_back({EdgeLook::Walked, words});
    overlay.legend.push_back({std::nullopt, sentence});
    overlay.description = words + QStringLiteral(". ") + sentence;
    return overlay;
}

PictureOverlay PassOverlay(const route::EdgeListGraph& graph, const route::PassRecord& pass)
{
    PictureOverlay overlay;
    overlay.edges.resize(graph.edges.size());
    for (const route::ExaminedSlot& examined : pass.examined) {
        for (std::size_t i = 0; i < graph.edges.size(); ++i) {
            if (graph.edges[i].slot == examined.slot)
                overlay.edges[i].look = examined.taken ? EdgeLook::Walked : EdgeLook::Examined;
        }
    }
    overlay.nodes[pass.startNode].ringed = true;
    overlay.nodes[pass.endNode].filled = true;
    const QString words = QStringLiteral("Проход %1: из узла %2 в узел %3, Best %4")
                              .arg(pass.number)
                              .arg(pass.startNode)
                              .arg(pass.endNode)
                              .arg(pass.best);
    overlay.legend.push_back({EdgeLook::Walked, words});
    overlay.description = words;
    return overlay;
}

PictureOverlay StepOverlay(const route::EdgeListGraph& graph, const route::ShortestPathTrace& trace,
                           std::size_t step)
{
    PictureOverlay overlay;
    const route::TraceStep& row = trace.steps.at(step);
    overlay.edges.resize(graph.edges.size());
    for (const route::Relaxation& relaxation : row.relaxations) {
        for (std::size_t i = 0; i < graph.edges.size(); ++i) {
            if (graph.edges[i].slot != relaxation.slot)
                continue;
            // A slot relaxed twice in a round counts as lowering if it ever did.
            if (relaxation.improved)
                overlay.edges[i].look = EdgeLook::Improved;
            else if (overlay.edges[i].look != EdgeLook::Improved)
                overlay.edges[i].look = EdgeLook::Unimproved;
        }
    }
    for (const std::int32_t node : trace.nodes) {
        NodeMark& mark = overlay.nodes[node];
        const route::NodeLabel& label = row.labels[node];
        mark.note = label.reached ? QString::number(label.distance) : QStringLiteral("∞");
        mark.filled = row.permanent[node];
        mark.ringed = node == row.madePermanent;
    }
    // The legend gives the row in a few words; the description reads it whole.
    overlay.legend.push_back(
        {EdgeLook::Improved, QString::fromStdString(route::StepHeadline(trace, step))});
    overlay.description = QString::fromStdString(route::DescribeStep(trace, step));
    return overlay;
}

PictureOverlay SubStepOverlay(const route::EdgeListGraph& graph,
                              const route::ShortestPathTrace& trace, std::size_t step,
                              std::size_t part)
{
    PictureOverlay overlay;
    const route::TraceStep& row = trace.steps.at(step);
    const std::vector<route::SubStep> parts = route::SubSteps(trace, step);
    const route::SubStep& now = parts.at(part);
    const bool relaxes =
        now.kind == route::SubStep::Kind::Relax || now.kind == route::SubStep::Kind::CheckRelax;
    overlay.edges.resize(graph.edges.size());
    for (std::size_t p = 0; p <= part; ++p) {
        if (parts[p].kind != route::SubStep::Kind::Relax &&
            parts[p].kind != route::SubStep::Kind::CheckRelax)
            continue;
        const route::Relaxation& r = row.relaxations[parts[p].relaxation];
        for (std::size_t i = 0; i < graph.edges.size(); ++i) {
            if (graph.edges[i].slot != r.slot)
                continue;
            if (p < part) {
                if (overlay.edges[i].look == EdgeLook::Plain)
                    overlay.edges[i].look = EdgeLook::Unimproved;
                continue;
            }
            overlay.edges[i].look = r.improved ? EdgeLook::Improved : EdgeLook::Unimproved;
            overlay.edges[i].badge = QStringLiteral("◀");
        }
    }
    const route::NodeLabels labels = route::LabelsAfterSubStep(trace, step, part);
    // Before step 0 chooses node 1, no node is permanent yet.
    const route::NodeFlags permanent =
        now.kind == route::SubStep::Kind::Start ? route::NodeFlags{} : row.permanent;
    for (const std::int32_t node : trace.nodes) {
        NodeMark& mark = overlay.nodes[node];
        const route::NodeLabel& label = labels[node];
        mark.note = label.reached ? QString::number(label.distance) : QStringLiteral("∞");
        mark.filled = permanent[node];
        mark.ringed =
            relaxes ? node == row.relaxations[now.relaxation].target : node == row.madePermanent;
    }
    const QString sentence = QString::fromStdString(route::DescribeSubStep(trace, step, part));
    overlay.legend.push_back({EdgeLook::Improved, sentence});
    overlay.description = sentence;
    return overlay;
}

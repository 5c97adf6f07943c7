#include "picture_overlay.h"

#include "route/core/walk_failure.h"
#include "route/explain/dijkstra_sentences.h"
#include "route/explain/pseudocode.h"

#include <QCoreApplication>

EdgeMark PictureOverlay::edge(std::size_t index) const
{
    return index < edges.size() ? edges[index] : EdgeMark{};
}

void PictureOverlay::retranslate()
{
    if (texts)
        (*texts)(*this);
}

namespace {

// Says the overlay's texts now and keeps how, for a language chosen later.
void tell(PictureOverlay& overlay, std::function<void(PictureOverlay&)> texts)
{
    overlay.texts = std::make_shared<const std::function<void(PictureOverlay&)>>(std::move(texts));
    overlay.retranslate();
}

} // namespace

void ShortestPathMarks::retranslate()
{
    if (path)
        sentence = QString::fromStdString(route::DescribeShortestPath(*path));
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
    marks.path = std::make_shared<const route::ShortestPath>(shortest);
    marks.retranslate();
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
    tell(overlay, [route, cost, pathText, differ = use.passEndsDiffer](PictureOverlay& said) {
        const QString costText = QString::number(cost);
        said.legend = {{EdgeLook::Walked,
                        QCoreApplication::translate("PictureOverlay", "Обход: %1, стоимость %2")
                            .arg(route, costText)}};
        said.description =
            QCoreApplication::translate("PictureOverlay", "Пройденный путь: %1, стоимость %2")
                .arg(route, costText);
        // The box holds 20 characters: a longer text is cut, and said to be.
        const bool cut = pathText.size() >= 20;
        QString note;
        if (differ && cut) {
            note = QCoreApplication::translate("PictureOverlay",
                                               "В поле результата — узел, где кончился каждый "
                                               "проход, первые 20 знаков: %1…")
                       .arg(pathText.trimmed());
        } else if (differ) {
            note = QCoreApplication::translate(
                       "PictureOverlay", "В поле результата — узел, где кончился каждый проход: %1")
                       .arg(pathText);
        } else if (cut && pathText.trimmed() != route) {
            note = QCoreApplication::translate("PictureOverlay",
                                               "В поле результата — первые 20 знаков пути: %1…")
                       .arg(pathText.trimmed());
        }
        if (!note.isEmpty()) {
            said.legend.push_back({std::nullopt, note});
            said.description += QStringLiteral(". ") + note;
        }
    });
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
    const bool stands = verdict.cycle.empty() && route::IsNode(verdict.standsAt);
    if (stands)
        overlay.nodes[verdict.standsAt].ringed = true;
    const auto write = [verdict, route, stands](PictureOverlay& said, const std::string& summary) {
        if (stands)
            said.nodes[verdict.standsAt].note =
                QCoreApplication::translate("PictureOverlay", "стоп");
        QString sentence;
        if (verdict.kind == route::WalkVerdict::Kind::Stops)
            sentence =
                QCoreApplication::translate("PictureOverlay", "Обход останавливается в узле %1. %2")
                    .arg(QString::number(verdict.standsAt), QString::fromStdString(summary));
        else if (verdict.goalReachable)
            sentence = QString::fromStdString(route::WalkBehaviour(verdict));
        else
            sentence = QString::fromStdString(summary + ". " + route::WalkBehaviour(verdict));
        const QString words = QCoreApplication::translate("PictureOverlay", "Обход: %1").arg(route);
        said.legend = {{EdgeLook::Walked, words}, {std::nullopt, sentence}};
        said.description = words + QStringLiteral(". ") + sentence;
    };
    write(overlay, verdict.summary);
    // The summary is the route computation's, in the language chosen when the walk was
    // made: said again, a walk that stops is walked again for the reason it stops.
    overlay.texts = std::make_shared<const std::function<void(PictureOverlay&)>>(
        [write, verdict, table = graph.table](PictureOverlay& said) {
            write(said, verdict.kind == route::WalkVerdict::Kind::Stops
                            ? route::WalkTrace(table).verdict().summary
                            : route::WalkFailureSummary(verdict));
        });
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
    tell(overlay, [number = pass.number, start = pass.startNode, end = pass.endNode,
                   best = pass.best](PictureOverlay& said) {
        const QString words = QCoreApplication::translate(
                                  "PictureOverlay", "Проход %1: из узла %2 в узел %3, Best %4")
                                  .arg(number)
                                  .arg(start)
                                  .arg(end)
                                  .arg(best);
        said.legend = {{EdgeLook::Walked, words}};
        said.description = words;
    });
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
    tell(overlay, [kept = std::make_shared<const route::ShortestPathTrace>(trace),
                   step](PictureOverlay& said) {
        said.legend = {
            {EdgeLook::Improved, QString::fromStdString(route::StepHeadline(*kept, step))}};
        said.description = QString::fromStdString(route::DescribeStep(*kept, step));
    });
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
    tell(overlay, [kept = std::make_shared<const route::ShortestPathTrace>(trace), step,
                   part](PictureOverlay& said) {
        const QString sentence = QString::fromStdString(route::DescribeSubStep(*kept, step, part));
        said.legend = {{EdgeLook::Improved, sentence}};
        said.description = sentence;
    });
    return overlay;
}

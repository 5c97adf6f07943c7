#include "moodle_question.h"

#include "cloze_text.h"
#include "dijkstra_sentences.h"
#include "exercise_task.h"
#include "route_text.h"
#include "text_format.h"
#include "translate.h"
#include "walk_failure.h"
#include "walk_trace.h"

#include <algorithm>

namespace route {
namespace {

// The walk's route is accepted whole while a student could still write it out.
constexpr std::uint64_t LongestWalkWritten = 24;

std::string joined(const std::vector<std::int32_t>& nodes, const std::string& between)
{
    std::string text;
    for (const std::int32_t node : nodes)
        text += (text.empty() ? "" : between) + std::to_string(node);
    return text;
}

// A path as students write it: «1 2 5 12», «1-2-5-12», «1, 2, 5, 12», «1→2→5→12».
std::vector<std::string> pathSpellings(const std::vector<std::int32_t>& nodes)
{
    std::vector<std::string> spellings;
    for (const char* between : {" ", "-", " - ", ", ", ",", "→", " → "})
        spellings.push_back(joined(nodes, between));
    return spellings;
}

std::vector<std::int32_t> numbersOf(const std::string& text)
{
    std::vector<std::int32_t> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::int32_t n = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            n = n * 10 + (text[i++] - '0');
        numbers.push_back(n);
    }
    return numbers;
}

void addUnique(std::vector<std::string>& to, const std::vector<std::string>& more)
{
    for (const std::string& s : more) {
        if (std::find(to.begin(), to.end(), s) == to.end())
            to.push_back(s);
    }
}

std::string paragraph(const std::string& html)
{
    return "<p>" + html + "</p>\n";
}

std::string shortestPathPart(const ShortestPathTrace& trace)
{
    const TraceResult& result = trace.result;
    return paragraph(
        Format(Translate("MoodleQuestion", "<b>Кратчайший путь</b> из узла 1 в узел 12 "
                                           "(номера узлов через пробел): %1 "
                                           "стоимость: %2"),
               ClozeShortAnswer(ShortestPathWeight, pathSpellings(result.nodes)),
               ClozeNumerical(ShortestCostWeight, result.cost)));
}

std::string distancesPart(const ShortestPathTrace& trace)
{
    const NodeLabels& labels = trace.steps.back().labels;
    std::string heads = "<th>" + Translate("MoodleQuestion", "Узел") + "</th>";
    std::string cells = "<th>" + Translate("MoodleQuestion", "Расстояние") + "</th>";
    // How a student may write «no distance»; the word is the student's language's.
    const std::vector<std::string> none = {"∞", "inf", "-", Translate("MoodleQuestion", "нет")};
    for (const std::int32_t node : trace.nodes) {
        if (node == StartNode)
            continue;
        const NodeLabel& label = labels[static_cast<std::size_t>(node)];
        heads += "<th>" + std::to_string(node) + "</th>";
        cells += "<td>" +
                 (label.reached ? ClozeNumerical(NodeDistanceWeight, label.distance)
                                : ClozeShortAnswer(NodeDistanceWeight, none)) +
                 "</td>";
    }
    return paragraph(Translate("MoodleQuestion",
                               "<b>Расстояния от узла 1</b> в последней строке "
                               "таблицы (узел, не достигнутый ни разу, — «∞»):")) +
           "<table border=\"1\" cellpadding=\"4\">\n<tr>" + heads + "</tr>\n<tr>" + cells +
           "</tr>\n</table>\n";
}

// What a walk that never arrives does, with the other two things a walk can do beside it.
std::string walkChoice(const WalkVerdict& verdict)
{
    const bool circles = !verdict.cycle.empty();
    const std::int32_t stop = circles ? verdict.cycle.front() : verdict.standsAt;
    const std::vector<std::string> choices = {
        Translate("MoodleQuestion", "доходит до узла 12"),
        circles ? Format(Translate("MoodleQuestion", "ходит по кругу %1 без конца"),
                         CycleText(verdict.cycle, 60))
                : Translate("MoodleQuestion", "ходит по кругу без конца"),
        Format(Translate("MoodleQuestion", "останавливается в узле %1"), stop),
    };
    return ClozeMultiChoice(WalkBehaviourWeight, choices, circles ? 1 : 2);
}

std::string walkPart(const WalkTrace& trace)
{
    const WalkVerdict& verdict = trace.verdict();
    if (verdict.kind != WalkVerdict::Kind::Arrives)
        return paragraph(
            Format(Translate("MoodleQuestion", "<b>Жадный обход</b> («Выполнить»): он %1"),
                   walkChoice(verdict)));

    // The result box's text, and the whole route where the box cuts it short.
    std::vector<std::string> answers = pathSpellings(numbersOf(verdict.pathText));
    if (trace.passCount() <= LongestWalkWritten) {
        std::vector<std::int32_t> route = {StartNode};
        for (std::uint64_t pass = 1; pass <= trace.passCount(); ++pass)
            route.push_back(trace.pass(pass).endNode);
        addUnique(answers, pathSpellings(route));
    }
    return paragraph(Format(
        Translate("MoodleQuestion", "<b>Жадный обход</b> («Выполнить»): путь %1 стоимость: %2"),
        ClozeShortAnswer(WalkPathWeight, answers), ClozeNumerical(WalkCostWeight, verdict.cost)));
}

std::string edgeListPart(const Variant& variant)
{
    std::string items;
    for (const std::string& line : variant.lines)
        items += "<li><code>" + ClozeHtmlText(line) + "</code></li>\n";
    return paragraph(ClozeHtmlText(
               Translate("MoodleQuestion", "Список ветвей (строка «откуда,куда=вес;»):"))) +
           "<ol>\n" + items + "</ol>\n";
}

std::string feedbackOf(const Variant& variant, const WalkVerdict& verdict)
{
    const std::string walkSentence =
        verdict.kind == WalkVerdict::Kind::Arrives
            ? Format(Translate("MoodleQuestion", "Жадный обход: %1, стоимость %2."),
                     verdict.pathText, verdict.cost)
            : WalkFailureSummary(verdict) + ".";
    return paragraph(ClozeHtmlText(DescribeTraceResult(variant.trace) + ".")) +
           paragraph(ClozeHtmlText(walkSentence));
}

int gradeOf(const Variant& variant, const WalkVerdict& verdict)
{
    int nodes = 0;
    for (const std::int32_t node : variant.trace.nodes)
        nodes += node == StartNode ? 0 : 1;
    const bool arrives = verdict.kind == WalkVerdict::Kind::Arrives;
    return ShortestPathWeight + ShortestCostWeight + nodes * NodeDistanceWeight +
           (arrives ? WalkPathWeight + WalkCostWeight : WalkBehaviourWeight);
}

} // namespace

MoodleQuestion VariantQuestion(const Variant& variant, const std::string& number,
                               const std::string& picture, const std::string& student)
{
    const WalkTrace walk(variant.edges);
    MoodleQuestion question;
    question.name =
        student.empty()
            ? Format(Translate("MoodleQuestion", "Вариант %1 (зерно %2)"), number, variant.seed)
            : Format(Translate("MoodleQuestion", "Вариант %1 (зерно %2) — %3"), number,
                     variant.seed, student);
    question.text =
        paragraph(ClozeHtmlText(ExerciseTask(variant.trace))) +
        paragraph("<img src=\"@@PLUGINFILE@@/" + ClozeHtmlText(picture) + "\" alt=\"" +
                  ClozeHtmlText(Format(Translate("MoodleQuestion", "Граф варианта %1"), number)) +
                  "\">") +
        edgeListPart(variant) + shortestPathPart(variant.trace) + distancesPart(variant.trace) +
        walkPart(walk);
    question.feedback = feedbackOf(variant, walk.verdict());
    question.grade = gradeOf(variant, walk.verdict());
    return question;
}

} // namespace route

// The pseudocode beside the steps: which lines each step and each part of a step lights,
// and the numbers beside them, against hand-worked tables and, on random graphs, against
// the step table and its sentences.
#include "route/explain/pseudocode.h"
#include "route/route.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using route::ShortestPathTrace;

const std::vector<std::string> TenEdgeExample = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                 "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                 "5,12=9;", "6,5=9;"};
const std::vector<std::string> NegativeEdge = {"1,2=4;", "1,3=2;", "3,2=-3;", "2,12=1;"};
const std::vector<std::string> NegativeCycle = {"1,2=1;", "2,3=-2;", "3,2=1;", "2,12=1;"};
const std::vector<std::string> CycleAside = {"1,12=5;", "1,4=1;", "4,4=-1;"};
const std::vector<std::string> Ties = {"1,3=1;", "3,12=2;", "1,2=1;", "2,12=2;"};
const std::vector<std::string> Unreachable = {"1,2=3;", "2,2=0;", "3,12=1;", "2,13=1;"};

// Lines as the panel numbers them, from 1.
std::set<int> litLines(const route::PseudocodeView& view)
{
    std::set<int> lines;
    for (std::size_t i = 0; i < view.lit.size(); ++i) {
        if (view.lit[i])
            lines.insert(static_cast<int>(i) + 1);
    }
    return lines;
}

struct StepCase
{
    const char* name;
    const std::vector<std::string>* lines;
    std::size_t step;
    int sub; // -1: the whole step
    std::set<int> lit;
    int current;  // from 1
    int noteLine; // from 1, 0 for none checked
    const char* note;
};

void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.name;
}

class StepLines : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(StepLines, LightTheLinesRunAndTheirNumbers)
{
    const StepCase& c = GetParam();
    const ShortestPathTrace trace = route::TraceShortestPath(route::ReadEdgeList(*c.lines));
    ASSERT_LT(c.step, trace.steps.size());
    const route::PseudocodeView view =
        c.sub < 0 ? route::StepPseudocode(trace, c.step)
                  : route::SubStepPseudocode(trace, c.step, static_cast<std::size_t>(c.sub));
    EXPECT_EQ(litLines(view), c.lit);
    EXPECT_EQ(view.current + 1, c.current);
    EXPECT_TRUE(view.lit.at(static_cast<std::size_t>(view.current)));
    if (c.noteLine > 0) {
        EXPECT_EQ(view.notes.at(static_cast<std::size_t>(c.noteLine - 1)), c.note);
    }
}

// Dijkstra's lines: 1 start, 2 loop, 3 choose, 4 goal, 5 each line, 6 relax, 7 predecessor,
// 8 path. Bellman-Ford's: 1 start, 2 rounds, 3 each line, 4 relax, 5 predecessor, 6 quiet,
// 7 check, 8 checked line, 9 path.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, StepLines,
    ::testing::Values(
        StepCase{"TenEdgeStepZero", &TenEdgeExample, 0, -1, {1, 2, 3, 4, 5, 6, 7}, 6, 6,
                 "стр. 1: d[2] = min(∞, 0 + 7) = 7; стр. 2: d[3] = min(∞, 0 + 9) = 9; "
                 "стр. 3: d[6] = min(∞, 0 + 14) = 14"},
        // A slot that does not lower the label is said with the label it keeps.
        StepCase{"TenEdgeStepOne", &TenEdgeExample, 1, -1, {2, 3, 4, 5, 6, 7}, 6, 6,
                 "стр. 4: d[3] = min(9, 7 + 10) = 9; стр. 5: d[4] = min(∞, 7 + 15) = 22"},
        StepCase{"TenEdgeChooses", &TenEdgeExample, 1, -1, {2, 3, 4, 5, 6, 7}, 6, 3, "u = 2, d = 7"},
        StepCase{"TenEdgeLastStep", &TenEdgeExample, 6, -1, {2, 3, 4, 8}, 8, 8,
                 "Кратчайший путь: 1 3 6 5 12, стоимость 29"},
        StepCase{"TenEdgePartChoose", &TenEdgeExample, 1, 0, {2, 3, 4}, 3, 3, "u = 2, d = 7"},
        // Line 4 keeps node 3's label: no predecessor written.
        StepCase{"TenEdgePartFirstSlot", &TenEdgeExample, 1, 1, {2, 3, 4, 5, 6}, 6, 6,
                 "стр. 4: d[3] = min(9, 7 + 10) = 9"},
        StepCase{"TenEdgePartSecondSlot", &TenEdgeExample, 1, 2, {2, 3, 4, 5, 6, 7}, 6, 6,
                 "стр. 5: d[4] = min(∞, 7 + 15) = 22"},
        StepCase{"TenEdgePartStart", &TenEdgeExample, 0, 0, {1}, 1, 0, ""},
        StepCase{"TenEdgePartGoal", &TenEdgeExample, 6, 1, {2, 3, 4}, 4, 0, ""},
        // Of equal labels the smaller number is made permanent.
        StepCase{"TieToTheSmallerNumber", &Ties, 1, -1, {2, 3, 4, 5, 6, 7}, 6, 3, "u = 2, d = 1"},
        // A self-loop is looked at and lowers nothing; nothing reaches node 12.
        StepCase{"UnreachableGoal", &Unreachable, 1, -1, {2, 3, 4, 5, 6, 8}, 8, 8,
                 "Из узла 1 в узел 12 пути нет"},
        StepCase{"BellmanFordRoundZero", &NegativeEdge, 0, -1, {1}, 1, 0, ""},
        // A round names only the slots that lowered a label, as its sentence does.
        StepCase{"BellmanFordRoundOne", &NegativeEdge, 1, -1, {2, 3, 4, 5, 6}, 4, 4,
                 "стр. 1: d[2] = min(∞, 0 + 4) = 4; стр. 2: d[3] = min(∞, 0 + 2) = 2; "
                 "стр. 3: d[2] = min(4, 2 + (-3)) = -1; стр. 4: d[12] = min(∞, -1 + 1) = 0"},
        StepCase{"BellmanFordRoundHead", &NegativeEdge, 1, -1, {2, 3, 4, 5, 6}, 4, 2, "раунд 1 из 3"},
        StepCase{"BellmanFordQuietRound", &NegativeEdge, 2, -1, {2, 3, 4, 6, 9}, 9, 6,
                 "ни одна не изменилась"},
        StepCase{"BellmanFordPartNotLowering", &NegativeEdge, 2, 1, {2, 3, 4}, 4, 4,
                 "стр. 1: d[2] = min(-1, 0 + 4) = -1"},
        StepCase{"NegativeCycleCheck", &NegativeCycle, 4, -1, {7, 8}, 8, 8,
                 "стр. 1: 0 + 1 = 1 ≥ -2; стр. 2: -2 + (-2) = -4 < -3 — цикл"},
        StepCase{"NegativeCyclePartFirstChecked", &NegativeCycle, 4, 1, {7, 8}, 8, 8,
                 "стр. 1: 0 + 1 = 1 ≥ -2"},
        StepCase{"CycleAsideStillFindsThePath", &CycleAside, 3, -1, {7, 8, 9}, 9, 9,
                 "Кратчайший путь: 1 12, стоимость 5"}));
// clang-format on

TEST(StepLines, PracticeShowsNothingLit)
{
    for (const auto code : {route::Pseudocode::Dijkstra, route::Pseudocode::BellmanFord,
                            route::Pseudocode::GreedyWalk}) {
        const route::PseudocodeView view = route::UnlitPseudocode(code);
        EXPECT_EQ(view.lit.size(), route::text::Lines(code).size());
        EXPECT_TRUE(litLines(view).empty());
        EXPECT_EQ(view.current, -1);
        for (const std::string& note : view.notes)
            EXPECT_TRUE(note.empty());
    }
}

TEST(SubSteps, SayWhatThePartDidAndWhereTheLabelsStand)
{
    const ShortestPathTrace trace = route::TraceShortestPath(route::ReadEdgeList(TenEdgeExample));
    ASSERT_EQ(route::SubSteps(trace, 1).size(), 3u);
    EXPECT_EQ(route::DescribeSubStep(trace, 1, 0),
              "Шаг 1, строка 1 из 3. Узел 2 постоянный, d = 7.");
    EXPECT_EQ(route::DescribeSubStep(trace, 1, 2),
              "Шаг 1, строка 3 из 3. Стр. 5: 2 → 4, 7 + 15 = 22 < ∞ — метка узла 4 обновлена: "
              "22\u00A0/\u00A02.");
    EXPECT_FALSE(route::LabelsAfterSubStep(trace, 1, 1)[4].reached);
    EXPECT_EQ(route::LabelsAfterSubStep(trace, 1, 2)[4].distance, 22);
    // Step 0 begins from node 1 alone, before its own slots.
    EXPECT_FALSE(route::LabelsAfterSubStep(trace, 0, 1)[2].reached);
    EXPECT_EQ(route::LabelsAfterSubStep(trace, 0, 2)[2].distance, 7);

    const ShortestPathTrace cycle = route::TraceShortestPath(route::ReadEdgeList(NegativeCycle));
    EXPECT_EQ(route::DescribeSubStep(cycle, 4, 2),
              "Раунд 4, строка 3 из 3. Стр. 2: 2 → 3, -2 + (-2) = -4 < -3 — ветвь 2 → 3 всё ещё "
              "уменьшает метку — отрицательный цикл.");
    EXPECT_EQ(route::DescribeSubStep(cycle, 4, 1),
              "Раунд 4, строка 2 из 3. Стр. 1: 1 → 2, 0 + 1 = 1 ≥ -2 — метку не уменьшает.");
}

// A slot's numbers as a sentence gives them («Стр. 5: 2 → 4, 7 + 15 = 22 < ∞») and as the
// pseudocode does («стр. 5: d[4] = min(∞, 7 + 15) = 22»): line, target, source's distance,
// weight, old label, and what the label is after.
using Numbers =
    std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>;

std::vector<Numbers> sentenceNumbers(const std::string& sentence)
{
    static const std::regex slot(
        R"(Стр\. (\d+): \d+ → (\d+), (-?\d+) \+ \(?(-?\d+)\)? = (-?\d+) (<|≥) (-?\d+|∞))");
    std::vector<Numbers> found;
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), slot), end; it != end; ++it) {
        const auto& m = *it;
        found.emplace_back(m[1], m[2], m[3], m[4], m[7], m[6] == "<" ? m[5].str() : m[7].str());
    }
    return found;
}

std::vector<Numbers> noteNumbers(const std::string& note)
{
    static const std::regex slot(
        R"(стр\. (\d+): d\[(\d+)\] = min\((-?\d+|∞), (-?\d+) \+ \(?(-?\d+)\)?\) = (-?\d+|∞))");
    std::vector<Numbers> found;
    for (std::sregex_iterator it(note.begin(), note.end(), slot), end; it != end; ++it) {
        const auto& m = *it;
        found.emplace_back(m[1], m[2], m[4], m[5], m[3], m[6]);
    }
    return found;
}

TEST(StepLines, AgreeWithTheStepTableOnRandomGraphs)
{
    std::mt19937 random(20270103);
    int relaxed = 0, checks = 0;
    for (int graph = 0; graph < 1500; ++graph) {
        const int nodes = std::uniform_int_distribution<int>(3, 12)(random);
        std::uniform_int_distribution<int> node(1, nodes);
        std::uniform_int_distribution<int> weight(graph % 2 == 0 ? -4 : 0, 12);
        route::TEdgeTable edges{};
        const int slots = std::uniform_int_distribution<int>(0, 25)(random);
        for (int k = 0; k < slots; ++k) {
            const int a = node(random), b = node(random);
            edges[k] = {a == nodes ? 12 : a, b == nodes ? 12 : b, weight(random)};
        }
        const ShortestPathTrace trace = route::TraceShortestPath(edges);
        const bool dijkstra = trace.method == ShortestPathTrace::Method::Dijkstra;
        const std::size_t relaxLine = dijkstra ? 5 : 3;
        const std::size_t loweredLine = dijkstra ? 6 : 4;
        const std::size_t checkLine = 7;
        SCOPED_TRACE("graph " + std::to_string(graph));
        for (std::size_t s = 0; s < trace.steps.size(); ++s) {
            const route::TraceStep& step = trace.steps[s];
            const route::PseudocodeView view = route::StepPseudocode(trace, s);
            SCOPED_TRACE("step " + std::to_string(s));
            const bool relaxes = !step.check && !step.relaxations.empty();
            // The relaxation line is lit exactly when the step relaxes a slot.
            ASSERT_EQ(view.lit[relaxLine], relaxes);
            if (!dijkstra) {
                ASSERT_EQ(view.lit[checkLine], step.check);
            }
            relaxed += relaxes;
            checks += step.check;
            // The predecessor line only where a label went down.
            ASSERT_EQ(view.lit[loweredLine], !step.check && step.changed);
            // Its numbers are the sentence's, slot for slot.
            if (!step.check) {
                ASSERT_EQ(noteNumbers(view.notes[relaxLine]),
                          sentenceNumbers(route::DescribeStep(trace, s)));
            }
            // Each part lights no line the whole step leaves dark; each relaxation is a
            // part of its own with that slot's numbers; the last part's labels are the row's.
            const std::vector<route::SubStep> parts = route::SubSteps(trace, s);
            std::size_t relaxations = 0;
            for (std::size_t p = 0; p < parts.size(); ++p) {
                const route::PseudocodeView part = route::SubStepPseudocode(trace, s, p);
                for (std::size_t line = 0; line < part.lit.size(); ++line)
                    ASSERT_TRUE(!part.lit[line] || view.lit[line]) << "part " << p;
                ASSERT_EQ(static_cast<std::size_t>(part.current), parts[p].line);
                if (parts[p].kind == route::SubStep::Kind::Relax) {
                    ASSERT_EQ(parts[p].relaxation, relaxations);
                    ASSERT_EQ(part.notes[relaxLine],
                              route::RelaxationNote(step.relaxations[relaxations]));
                    ++relaxations;
                }
                ASSERT_FALSE(route::DescribeSubStep(trace, s, p).empty());
            }
            ASSERT_EQ(relaxations, step.check ? 0 : step.relaxations.size());
            const route::NodeLabels last = route::LabelsAfterSubStep(trace, s, parts.size() - 1);
            for (std::int32_t n = 1; n <= route::NodeCount; ++n)
                ASSERT_EQ(last[n], step.labels[n]) << "node " << n;
        }
    }
    EXPECT_GT(relaxed, 1000);
    EXPECT_GT(checks, 20);
}

TEST(PassLines, LightTheWalksLines)
{
    const route::WalkTrace walk(route::ReadEdgeList(TenEdgeExample));
    const route::PseudocodeView first = route::PassPseudocode(walk.pass(1), false);
    EXPECT_EQ(litLines(first), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(first.current + 1, 7);
    EXPECT_EQ(first.notes[6], "стр. 1: 7 < 10000 → узел 2");
    // The walk stands on node 2 from line 1 on: lines 4 and 5 leave it within the pass.
    EXPECT_EQ(first.notes[5], "стр. 1: d[2] = 7; стр. 4: d[3] = 17; стр. 5: d[4] = 22");
    EXPECT_EQ(first.notes[7], "узел 2");
    const route::PseudocodeView last = route::PassPseudocode(walk.pass(walk.passCount()), true);
    EXPECT_EQ(litLines(last), (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(last.current + 1, 9);
    EXPECT_EQ(last.notes[8], "стоимость 43");

    // A pass from a node no line leaves takes nothing: the loop runs, nothing more.
    const route::WalkTrace stuck(route::ReadEdgeList({"2,12=1;"}));
    const route::PseudocodeView none = route::PassPseudocode(stuck.pass(1), false);
    EXPECT_EQ(litLines(none), (std::set<int>{1, 2, 3, 4, 8}));
    EXPECT_EQ(none.current + 1, 4);
}

} // namespace

// «Проверь себя»: every reason for a wrong cell worked out by hand on the ten-edge example
// and the Bellman-Ford example, and over a thousand random graphs the checker against the
// step-by-step trace: the right table scores full marks, one wrong cell is found alone
// and its reason's numbers are true, a slip costs only its own row.
#include "route/practice/practice_check.h"
#include "route/practice/practice_entry.h"
#include "route/practice/practice_score.h"
#include "route/route.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

using route::CellReason;
using route::CheckRow;
using route::GradeTable;
using route::NodeLabel;
using route::Practice;
using route::PracticeRow;
using route::PracticeSettings;
using route::PracticeState;
using route::RowVerdict;

const std::vector<std::string> TenEdgeExample = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                 "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                 "5,12=9;", "6,5=9;"};
const std::vector<std::string> NegativeExample = {"1,2=4;", "1,3=2;", "3,2=-3", "2,12=1;"};
// Four nodes reachable: rounds 1 to 3 lower labels, round 4 only checks.
const std::vector<std::string> NegativeCycleExample = {"1,2=1;", "2,3=-2;", "3,2=1;", "2,12=1;"};
// Step 1 finds 3 → 2 exactly as cheap as 1 → 2.
const std::vector<std::string> EqualSumExample = {"1,2=5;", "1,3=2;", "3,2=3;", "2,12=1;"};

// The program's own table as a student would copy it.
std::vector<PracticeRow> rightRows(const Practice& practice)
{
    std::vector<PracticeRow> rows;
    const auto& steps = practice.trace.steps;
    for (std::size_t i = practice.dijkstra() ? 0 : 1; i < steps.size(); ++i)
        rows.push_back(PracticeRow{steps[i].madePermanent, steps[i].labels});
    return rows;
}

PracticeState stateBefore(const Practice& practice, const std::vector<PracticeRow>& rows,
                          std::size_t row)
{
    PracticeState state = route::StartState();
    for (std::size_t i = 0; i < row; ++i)
        state = route::Advance(practice, state, rows[i]);
    return state;
}

NodeLabel label(const char* text)
{
    const route::LabelEntry entry = route::ReadLabelEntry(text);
    EXPECT_TRUE(entry.ok()) << text;
    return entry.label;
}

struct ReasonCase
{
    const char* name;
    const std::vector<std::string>* lines;
    std::size_t row;
    std::int32_t node;   // 0: the first column
    const char* written; // the cell's text, or the node named
    bool strict;
    CellReason reason;
    const char* sentence;
};

void PrintTo(const ReasonCase& c, std::ostream* out)
{
    *out << c.name;
}

class Reason : public ::testing::TestWithParam<ReasonCase>
{
};

// The right row with the one cell changed: that cell alone is wrong, for its reason.
TEST_P(Reason, NamesTheLineAndTheNumbers)
{
    const ReasonCase& c = GetParam();
    const Practice practice = route::MakePractice(route::ReadEdgeList(*c.lines));
    const std::vector<PracticeRow> rows = rightRows(practice);
    ASSERT_LT(c.row, rows.size());
    PracticeRow entered = rows[c.row];
    if (c.node == 0)
        entered.madePermanent = std::stoi(c.written);
    else
        entered.labels[c.node] = label(c.written);
    const RowVerdict verdict =
        CheckRow(practice, stateBefore(practice, rows, c.row), entered, PracticeSettings{c.strict});
    ASSERT_EQ(verdict.errors(), 1) << verdict.sentence;
    const route::CellVerdict* wrong = nullptr;
    if (c.node == 0) {
        wrong = &*verdict.permanent;
    } else {
        for (const auto& cell : verdict.cells)
            wrong = cell.node == c.node ? &cell : wrong;
    }
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->reason, c.reason);
    EXPECT_EQ(wrong->sentence, c.sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reason,
    ::testing::Values(
        ReasonCase{"NotTheSmallest", &TenEdgeExample, 1, 0, "3", false, CellReason::NotSmallest,
                   "Метка узла 3 (9) не наименьшая: у узла 2 — 7"},
        ReasonCase{"UnreachedNamed", &TenEdgeExample, 1, 0, "5", false, CellReason::NotSmallest,
                   "Метка узла 5 (∞) не наименьшая: у узла 2 — 7"},
        ReasonCase{"PermanentNamedAgain", &TenEdgeExample, 1, 0, "1", false,
                   CellReason::AlreadyPermanent,
                   "Узел 1 уже постоянный; наименьшая временная метка у узла 2 — 7"},
        ReasonCase{"NoneNamed", &TenEdgeExample, 2, 0, "0", false, CellReason::NoneNamed,
                   "Постоянный узел не назван: наименьшая временная метка у узла 3 — 9"},
        ReasonCase{"StrictTie", &TenEdgeExample, 4, 0, "5", true, CellReason::TieToSmaller,
                   "Метки узлов 4 и 5 равны (20): строго постоянным становится меньший номер "
                   "— узел 4"},
        ReasonCase{"LeftAsCopied", &TenEdgeExample, 1, 4, "∞", false, CellReason::NotLowered,
                   "Стр. 5: 2 → 4, 7 + 15 = 22 < ∞ — метка узла 4 должна стать 22\u00A0/\u00A02"},
        ReasonCase{"LoweredLabelLeft", &TenEdgeExample, 2, 4, "22 / 2", false,
                   CellReason::NotLowered,
                   "Стр. 6: 3 → 4, 9 + 11 = 20 < 22 — метка узла 4 должна стать 20\u00A0/\u00A03"},
        ReasonCase{
            "WrongSum", &TenEdgeExample, 1, 4, "21 / 2", false, CellReason::WrongSum,
            "Стр. 5: 2 → 4, 7 + 15 = 22, не 21 — метка узла 4 должна стать 22\u00A0/\u00A02"},
        ReasonCase{"WrongSumNotLowering", &TenEdgeExample, 1, 3, "16 / 2", false,
                   CellReason::WrongSum,
                   "Стр. 4: 2 → 3, 7 + 10 = 17, не 16 — метка узла 3 остаётся 9\u00A0/\u00A01"},
        ReasonCase{
            "LargerSumTaken", &TenEdgeExample, 4, 5, "26 / 4", false, CellReason::NotSmaller,
            "Стр. 8: 4 → 5, 20 + 6 = 26 не меньше 20 — метка узла 5 остаётся 20\u00A0/\u00A06"},
        ReasonCase{"EqualSumTaken", &EqualSumExample, 1, 2, "5 / 3", false, CellReason::NotSmaller,
                   "Стр. 3: 3 → 2, 2 + 3 = 5 не меньше 5 — метка узла 2 остаётся 5\u00A0/\u00A01"},
        ReasonCase{
            "PredecessorNotUpdated", &TenEdgeExample, 2, 4, "20 / 2", false,
            CellReason::WrongPredecessor,
            "Расстояние 20 верно, но пришло оно по стр. 6 из узла 3 — метка 20\u00A0/\u00A03"},
        ReasonCase{
            "PredecessorChangedAlone", &TenEdgeExample, 3, 4, "20 / 6", false,
            CellReason::WrongPredecessor,
            "Расстояние 20 верно, и узел, откуда оно пришло, не меняется — метка 20\u00A0/\u00A03"},
        ReasonCase{
            "PredecessorMissing", &TenEdgeExample, 1, 4, "22", false, CellReason::WrongPredecessor,
            "Расстояние 22 верно, но пришло оно по стр. 5 из узла 2 — метка 22\u00A0/\u00A02"},
        ReasonCase{"PermanentLabelChanged", &TenEdgeExample, 2, 2, "6 / 1", false,
                   CellReason::PermanentChanged,
                   "Узел 2 постоянный: его метка 7\u00A0/\u00A01 не меняется"},
        ReasonCase{"NewPermanentLabelChanged", &TenEdgeExample, 2, 3, "8 / 1", false,
                   CellReason::PermanentChanged,
                   "Узел 3 постоянный: его метка 9\u00A0/\u00A01 не меняется"},
        ReasonCase{"NoLineThere", &TenEdgeExample, 1, 6, "12 / 2", false, CellReason::NoLineReaches,
                   "Из узла 2 ветви в узел 6 нет — метка узла 6 остаётся 14\u00A0/\u00A01"},
        ReasonCase{
            "InfinityForLowered", &TenEdgeExample, 2, 6, "∞", false, CellReason::InfinityForLabel,
            "∞ неверно: Стр. 7: 3 → 6, 9 + 2 = 11 — метка узла 6 должна стать 11\u00A0/\u00A03"},
        ReasonCase{"InfinityForKept", &TenEdgeExample, 1, 3, "-", false,
                   CellReason::InfinityForLabel,
                   "∞ неверно: у узла 3 уже есть метка 9\u00A0/\u00A01, а метки только понижаются"},
        ReasonCase{"LabelForUnreached", &TenEdgeExample, 1, 5, "20 / 2", false,
                   CellReason::LabelForInfinity,
                   "Узел 5 ещё не достигнут: из узла 2 ветви в узел 5 нет — метка остаётся ∞"},
        ReasonCase{"StaleSourceLabel", &NegativeExample, 0, 2, "4 / 1", false,
                   CellReason::StaleLabel,
                   "Стр. 3 берёт уже новую метку узла 3: 2 + (-3) = -1 — метка узла 2 должна "
                   "стать -1\u00A0/\u00A03"},
        ReasonCase{"StaleUnreachedSource", &NegativeExample, 0, 12, "∞", false,
                   CellReason::StaleLabel,
                   "Стр. 4 берёт уже новую метку узла 2: -1 + 1 = 0 — метка узла 12 должна "
                   "стать 0\u00A0/\u00A02"},
        // The check finds 2 → 3 still lowering node 3's label, and writes nothing.
        ReasonCase{"CheckingRoundLowersALabel", &NegativeCycleExample, 3, 3, "-4 / 2", false,
                   CellReason::CheckChanged,
                   "Проверочный раунд только ищет ветвь, которая ещё уменьшает метку, и меток не "
                   "меняет — метка узла 3 остаётся -3\u00A0/\u00A02"},
        ReasonCase{"RoundWrongSum", &NegativeExample, 0, 3, "3 / 1", false, CellReason::WrongSum,
                   "Стр. 2: 1 → 3, 0 + 2 = 2, не 3 — метка узла 3 должна стать 2\u00A0/\u00A01"},
        ReasonCase{"RoundSumNotLowering", &NegativeExample, 1, 3, "1 / 2", false,
                   CellReason::WrongSum,
                   "Стр. 2: 1 → 3, 0 + 2 = 2, не 1 — метка узла 3 остаётся 2\u00A0/\u00A01"},
        ReasonCase{"RoundNoLine", &NegativeExample, 1, 1, "-1 / 2", false,
                   CellReason::NoLineReaches,
                   "В этом раунде ни одна строка не ведёт в узел 1 из узла с конечной меткой — "
                   "метка узла 1 остаётся 0"}));

TEST(StepVerdict, SaysTheStepAndEachFault)
{
    const Practice practice = route::MakePractice(route::ReadEdgeList(TenEdgeExample));
    const std::vector<PracticeRow> rows = rightRows(practice);
    const PracticeState before = stateBefore(practice, rows, 1);
    EXPECT_EQ(CheckRow(practice, before, rows[1], {}).sentence, "Шаг 1: верно");
    PracticeRow entered = rows[1];
    entered.labels[4] = label("21 / 2");
    entered.labels[6] = label("12 / 2");
    EXPECT_EQ(CheckRow(practice, before, entered, {}).sentence,
              "Шаг 1: две ошибки — Стр. 5: 2 → 4, 7 + 15 = 22, не 21 — метка узла 4 должна "
              "стать 22\u00A0/\u00A02. Из узла 2 ветви в узел 6 нет — метка узла 6 остаётся "
              "14\u00A0/\u00A01.");
    const Practice rounds = route::MakePractice(route::ReadEdgeList(NegativeExample));
    EXPECT_EQ(CheckRow(rounds, route::StartState(), rightRows(rounds)[0], {}).sentence,
              "Раунд 1: верно");
}

TEST(StepVerdict, RowAfterTheEndIsExtra)
{
    const Practice practice = route::MakePractice(route::ReadEdgeList(TenEdgeExample));
    std::vector<PracticeRow> rows = rightRows(practice);
    rows.push_back(rows.back());
    const route::TableGrade grade = GradeTable(practice, rows, {});
    EXPECT_EQ(grade.right(), 7);
    EXPECT_EQ(grade.total(), 8);
    EXPECT_EQ(grade.rows.back().sentence, "Шаг 7: лишний — расчёт уже окончен");
}

// Nodes 4 and 5 both stand at 20 before step 4: node 5 first is as right as node 4, and
// the algorithm goes on from it.
TEST(TieRule, EitherChoiceUnlessStrict)
{
    const Practice practice = route::MakePractice(route::ReadEdgeList(TenEdgeExample));
    std::vector<PracticeRow> rows = rightRows(practice);
    rows.resize(4);
    PracticeState state = stateBefore(practice, rows, 4);
    const route::AlgorithmStep fromFive = route::NextStep(practice, state, 5, false);
    EXPECT_EQ((std::vector<std::int32_t>{4, 5}), fromFive.choices);
    const PracticeRow five{5, fromFive.labels};
    EXPECT_TRUE(CheckRow(practice, state, five, {false}).right());
    EXPECT_FALSE(CheckRow(practice, state, five, {true}).right());
    rows.push_back(five);
    for (const PracticeRow& row :
         route::CompleteFrom(practice, route::Advance(practice, state, five)))
        rows.push_back(row);
    const route::TableGrade grade = GradeTable(practice, rows, {false});
    EXPECT_EQ(grade.right(), grade.total());
    EXPECT_EQ(grade.total(), 7);
}

TEST(TableGrade, OneSlipCostsOneRow)
{
    const Practice practice = route::MakePractice(route::ReadEdgeList(TenEdgeExample));
    std::vector<PracticeRow> rows = rightRows(practice);
    EXPECT_EQ(GradeTable(practice, rows, {}).right(), 7);
    // Row 1 with 21 for node 4: the rows after carry 21 on, consistently.
    rows.resize(1);
    PracticeRow slip = rightRows(practice)[1];
    slip.labels[4] = label("21 / 2");
    rows.push_back(slip);
    for (const PracticeRow& row :
         route::CompleteFrom(practice, stateBefore(practice, rows, rows.size())))
        rows.push_back(row);
    const route::TableGrade grade = GradeTable(practice, rows, {});
    EXPECT_EQ(grade.total(), 7);
    EXPECT_EQ(grade.right(), 6);
    EXPECT_FALSE(grade.rows[1].right());
    // A table stopped early leaves the rest to be done.
    rows.resize(3);
    EXPECT_EQ(GradeTable(practice, rows, {}).missing, 4);
}

TEST(Score, CountsFirstTriesTriesAndHints)
{
    std::vector<route::StepAttempt> attempts(7, route::StepAttempt{1, true, false});
    attempts[2] = {3, false, false};
    attempts[4] = {1, false, true};
    const route::PracticeScore score = route::ScoreAttempt(attempts, 7);
    EXPECT_EQ(route::ScoreText(score, false),
              "Верно с первой попытки: 5 из 7 шагов · попыток: 9 · подсказок: 1");
    EXPECT_EQ(route::ScoreText({1, 1, 1, 0}, false),
              "Верно с первой попытки: 1 из 1 шага · попыток: 1 · подсказок: 0");
    EXPECT_EQ(route::ScoreText({2, 2, 3, 0}, true),
              "Верно с первой попытки: 2 из 2 раундов · попыток: 3 · подсказок: 0");
}

// The table's length after «из» and the steps shown, in the form each count takes.
TEST(Score, RussianFormsOfTheCounts)
{
    const struct
    {
        int count;
        const char* ofSteps;
        const char* steps;
        const char* ofRounds;
        const char* rounds;
    } cases[] = {
        {1, "из 1 шага", "1 шаг", "из 1 раунда", "1 раунд"},
        {2, "из 2 шагов", "2 шага", "из 2 раундов", "2 раунда"},
        {4, "из 4 шагов", "4 шага", "из 4 раундов", "4 раунда"},
        {5, "из 5 шагов", "5 шагов", "из 5 раундов", "5 раундов"},
        {11, "из 11 шагов", "11 шагов", "из 11 раундов", "11 раундов"},
        {12, "из 12 шагов", "12 шагов", "из 12 раундов", "12 раундов"},
        {21, "из 21 шага", "21 шаг", "из 21 раунда", "21 раунд"},
        {22, "из 22 шагов", "22 шага", "из 22 раундов", "22 раунда"},
        {111, "из 111 шагов", "111 шагов", "из 111 раундов", "111 раундов"},
    };
    for (const auto& c : cases) {
        const route::PracticeScore score{0, c.count, 0, 0, c.count};
        EXPECT_EQ(route::ScoreText(score, false),
                  std::string("Верно с первой попытки: 0 ") + c.ofSteps +
                      " · попыток: 0 · подсказок: 0 · решение показано: " + c.steps);
        EXPECT_EQ(route::ScoreText(score, true),
                  std::string("Верно с первой попытки: 0 ") + c.ofRounds +
                      " · попыток: 0 · подсказок: 0 · решение показано: " + c.rounds);
    }
}

// Up to four mistakes in words, more in digits.
TEST(StepVerdict, CountsTheMistakes)
{
    const Practice practice = route::MakePractice(route::ReadEdgeList(TenEdgeExample));
    const std::vector<PracticeRow> rows = rightRows(practice);
    const PracticeState before = stateBefore(practice, rows, 1);
    PracticeRow entered = rows[1];
    const char* const counts[] = {"одна ошибка",   "две ошибки", "три ошибки",
                                  "четыре ошибки", "5 ошибок",   "6 ошибок"};
    const std::vector<std::pair<std::int32_t, const char*>> slips = {
        {3, "16 / 2"}, {4, "21 / 2"}, {5, "20 / 2"}, {6, "12 / 2"}, {12, "1 / 2"}, {1, "3"}};
    for (std::size_t n = 0; n < slips.size(); ++n) {
        entered.labels[slips[n].first] = label(slips[n].second);
        const std::string said = CheckRow(practice, before, entered, {}).sentence;
        EXPECT_EQ(said.rfind(std::string("Шаг 1: ") + counts[n] + " — ", 0), 0u) << said;
    }
}

// Random graphs: half with weights 0 to 9, where ties are common, half with weights down
// to -3, worked by Bellman-Ford and now and then round a negative cycle.
class RandomGraphs : public ::testing::Test
{
protected:
    static constexpr int Graphs = 1000;

    Practice next()
    {
        route::TEdgeTable edges{};
        const bool negative = count_++ % 2 == 1;
        const int nodes = std::uniform_int_distribution<int>(3, 12)(random_);
        const int lines = std::uniform_int_distribution<int>(1, 25)(random_);
        std::uniform_int_distribution<int> node(1, nodes);
        std::uniform_int_distribution<int> weight(negative ? -3 : 0, 9);
        const auto pick = [&] {
            const int n = node(random_);
            return n == nodes ? route::GoalNode : n; // node 12 always among them
        };
        for (int k = 0; k < lines; ++k)
            edges[static_cast<std::size_t>(k)] = {pick(), pick(), weight(random_)};
        return route::MakePractice(edges);
    }

    std::mt19937& random() { return random_; }

private:
    std::mt19937 random_{20261215};
    int count_ = 0;
};

// A wrong label for `node`: ∞, another distance, another predecessor, or both.
NodeLabel corrupted(const NodeLabel& right, const std::vector<std::int32_t>& columns,
                    std::mt19937& random)
{
    std::uniform_int_distribution<std::size_t> column(0, columns.size() - 1);
    std::uniform_int_distribution<int> shift(-5, 5);
    for (;;) {
        NodeLabel wrong = right;
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            wrong = NodeLabel{};
            break;
        case 1:
            wrong.reached = true;
            wrong.distance += shift(random);
            break;
        case 2:
            wrong.reached = true;
            wrong.predecessor = columns[column(random)];
            break;
        default:
            wrong = NodeLabel{true, right.distance + shift(random), columns[column(random)], 0};
        }
        if (!route::SameLabel(wrong, right))
            return wrong;
    }
}

// Every sum in the sentence adds up, and every line it names is the line of the graph.
void expectTrueNumbers(const Practice& practice, const std::string& sentence)
{
    static const std::regex sum(R"((-?\d+) \+ \(?(-?\d+)\)? = (-?\d+))");
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), sum), end; it != end; ++it)
        EXPECT_EQ(std::stoll((*it)[1]) + std::stoll((*it)[2]), std::stoll((*it)[3])) << sentence;
    static const std::regex line(R"(Стр\. (\d+): (\d+) → (\d+), -?\d+ \+ \(?(-?\d+)\)?)");
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), line), end; it != end; ++it) {
        const route::TEdge& edge = practice.edges.at(std::stoul((*it)[1]) - 1);
        EXPECT_EQ(edge.Source, std::stoi((*it)[2])) << sentence;
        EXPECT_EQ(edge.Target, std::stoi((*it)[3])) << sentence;
        EXPECT_EQ(edge.Weight, std::stoi((*it)[4])) << sentence;
    }
    static const std::regex from(R"(по стр\. (\d+) из узла (\d+))");
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), from), end; it != end; ++it)
        EXPECT_EQ(practice.edges.at(std::stoul((*it)[1]) - 1).Source, std::stoi((*it)[2]));
}

TEST_F(RandomGraphs, ProgramsTableScoresFullMarks)
{
    for (int g = 0; g < Graphs; ++g) {
        const Practice practice = next();
        const std::vector<PracticeRow> rows = rightRows(practice);
        const route::TableGrade grade = GradeTable(practice, rows, {true});
        ASSERT_EQ(grade.right(), grade.total()) << "graph " << g;
        EXPECT_EQ(grade.missing, 0);
        // The checker's own continuation from the start is the program's table.
        const std::vector<PracticeRow> own = route::CompleteFrom(practice, route::StartState());
        ASSERT_EQ(own.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(own[i].madePermanent, rows[i].madePermanent);
            for (const std::int32_t node : practice.trace.nodes)
                EXPECT_TRUE(route::SameLabel(own[i].labels[node], rows[i].labels[node]));
        }
    }
}

TEST_F(RandomGraphs, OneWrongCellIsFoundAloneWithTrueNumbers)
{
    for (int g = 0; g < Graphs; ++g) {
        const Practice practice = next();
        const std::vector<PracticeRow> rows = rightRows(practice);
        const std::size_t row =
            std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(random());
        const PracticeState before = stateBefore(practice, rows, row);
        const auto& columns = practice.trace.nodes;
        const std::int32_t node =
            columns[std::uniform_int_distribution<std::size_t>(0, columns.size() - 1)(random())];
        PracticeRow entered = rows[row];
        const NodeLabel right = entered.labels[node];
        entered.labels[node] = corrupted(right, columns, random());
        const RowVerdict verdict = CheckRow(practice, before, entered, {true});
        ASSERT_EQ(verdict.errors(), 1) << "graph " << g << ": " << verdict.sentence;
        for (const route::CellVerdict& cell : verdict.cells) {
            EXPECT_EQ(cell.right(), cell.node != node);
            if (cell.right())
                continue;
            EXPECT_NE(cell.sentence.find(route::SentenceLabelText(right)), std::string::npos)
                << cell.sentence;
            // A line may not break a label: its spaces round «/» are no-break ones.
            EXPECT_EQ(cell.sentence.find(" / "), std::string::npos) << cell.sentence;
            if (cell.reason == CellReason::WrongSum) {
                EXPECT_NE(
                    cell.sentence.find(", не " + std::to_string(entered.labels[node].distance)),
                    std::string::npos)
                    << cell.sentence;
            }
            expectTrueNumbers(practice, cell.sentence);
        }
    }
}

// Every node but the right ones named permanent, in every step of every Dijkstra graph.
TEST_F(RandomGraphs, WrongPermanentChoiceIsCaught)
{
    for (int g = 0; g < Graphs; ++g) {
        const Practice practice = next();
        if (!practice.dijkstra())
            continue;
        const std::vector<PracticeRow> rows = rightRows(practice);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const PracticeState before = stateBefore(practice, rows, row);
            const route::AlgorithmStep step = route::NextStep(practice, before, 0, false);
            for (std::int32_t named : practice.trace.nodes) {
                if (std::find(step.choices.begin(), step.choices.end(), named) !=
                    step.choices.end())
                    continue;
                PracticeRow entered = rows[row];
                entered.madePermanent = named;
                const RowVerdict verdict = CheckRow(practice, before, entered, {false});
                ASSERT_EQ(verdict.errors(), 1) << verdict.sentence;
                EXPECT_EQ(verdict.permanent->reason, before.permanent[named]
                                                         ? CellReason::AlreadyPermanent
                                                         : CellReason::NotSmallest);
                expectTrueNumbers(practice, verdict.permanent->sentence);
            }
        }
    }
}

// Of equal smallest labels each is right and the rest goes on from it, unless strict.
TEST_F(RandomGraphs, TieRuleBothWays)
{
    int ties = 0;
    for (int g = 0; g < Graphs; ++g) {
        const Practice practice = next();
        if (!practice.dijkstra())
            continue;
        const std::vector<PracticeRow> rows = rightRows(practice);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const PracticeState before = stateBefore(practice, rows, row);
            const std::vector<std::int32_t> choices =
                route::NextStep(practice, before, 0, false).choices;
            if (choices.size() < 2)
                continue;
            ++ties;
            for (const std::int32_t named : choices) {
                const route::AlgorithmStep step = route::NextStep(practice, before, named, false);
                const PracticeRow entered{named, step.labels};
                EXPECT_TRUE(CheckRow(practice, before, entered, {false}).right());
                const RowVerdict strict = CheckRow(practice, before, entered, {true});
                EXPECT_EQ(strict.right(), named == choices.front());
                if (named != choices.front()) {
                    EXPECT_EQ(strict.permanent->reason, CellReason::TieToSmaller);
                }
            }
        }
    }
    EXPECT_GT(ties, 50);
}

TEST_F(RandomGraphs, SlipInRowTwoCostsThatRowAlone)
{
    int slips = 0;
    for (int g = 0; g < Graphs; ++g) {
        const Practice practice = next();
        std::vector<PracticeRow> rows = rightRows(practice);
        if (rows.size() < 3)
            continue;
        ++slips;
        const auto& columns = practice.trace.nodes;
        const std::int32_t node =
            columns[std::uniform_int_distribution<std::size_t>(0, columns.size() - 1)(random())];
        rows.resize(2);
        rows[1].labels[node] = corrupted(rows[1].labels[node], columns, random());
        for (const PracticeRow& row : route::CompleteFrom(practice, stateBefore(practice, rows, 2)))
            rows.push_back(row);
        const route::TableGrade grade = GradeTable(practice, rows, {true});
        EXPECT_EQ(grade.total(), static_cast<int>(rows.size()));
        EXPECT_EQ(grade.right(), grade.total() - 1) << "graph " << g;
        EXPECT_FALSE(grade.rows[1].right());
    }
    EXPECT_GT(slips, 300);
}

} // namespace

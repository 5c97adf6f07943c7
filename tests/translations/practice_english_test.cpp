// «Проверь себя», the class list, the attempts handed in and the variants' task texts, in
// English with their numbers: every kind of sentence the checker, the score, the session,
// the roster and the variant generator compose.
#include "platform/language.h"
#include "route/course/attempt_record.h"
#include "route/course/roster.h"
#include "route/practice/practice_check.h"
#include "route/practice/practice_entry.h"
#include "route/practice/practice_history.h"
#include "route/practice/practice_score.h"
#include "route/practice/practice_session.h"
#include "route/route.h"
#include "route/variants/exercise_task.h"
#include "route/variants/moodle_question.h"
#include "route/variants/variant_generator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using route::PracticeRow;
using route::PracticeSession;
using route::PracticeState;
using Mode = PracticeSession::Mode;

// Node 1 is the start and 12 the goal. Nodes become permanent in the order 1, 2, 3, 6, 4, 5, 12
// with distances 0, 7, 9, 11, 20, 20, 29, so the table has steps 0 to 6. The tie at 20 serves the
// strict-ties cases. Messages cite a line by its place here, so reordering the edges changes the
// expected texts.
const std::vector<std::string> TenEdgeExample = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                 "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                 "5,12=9;", "6,5=9;"};
// The weight -3 calls for Bellman-Ford. Round 1, taken in line order, sets node 2 to 4, node 3 to
// 2, then node 2 to 2 + (-3) = -1 and node 12 to 0; round 2 lowers nothing.
const std::vector<std::string> NegativeExample = {"1,2=4;", "1,3=2;", "3,2=-3", "2,12=1;"};
// Four nodes reachable: rounds 1 to 3 lower labels, round 4 only checks.
const std::vector<std::string> NegativeCycleExample = {"1,2=1;", "2,3=-2;", "3,2=1;", "2,12=1;"};
// Node 12 is made permanent in step 1, before node 3 is ever reached.
const std::vector<std::string> EarlyGoalExample = {"1,12=1;", "1,2=5;", "2,3=1;"};
// Step 0 meets node 2 three times: 5, then 9 (kept at 5), then 3.
const std::vector<std::string> ThreeWaysExample = {"1,2=5;", "1,2=9;", "1,2=3;", "2,12=1;"};

// Whether `text` says `part` somewhere, naming the part where it does not.
::testing::AssertionResult Says(const std::string& text, const std::string& part)
{
    if (text.find(part) != std::string::npos)
        return ::testing::AssertionSuccess();
    // Prints the whole searched text, because a bare "false" would not show how the sentence
    // differs.
    return ::testing::AssertionFailure() << "no «" << part << "» in:\n" << text;
}

// The label's «/» between no-break spaces, as the sentences write it.
const std::string Slash = "\u00A0/\u00A0";

// Builds the exercise from the lines of an edge list; the algorithm follows from the weights,
// which is why rightRows asks dijkstra().
route::Practice practiceOf(const std::vector<std::string>& lines)
{
    return route::MakePractice(route::ReadEdgeList(lines));
}

// The program's own table as a student would copy it.
std::vector<PracticeRow> rightRows(const route::Practice& practice)
{
    std::vector<PracticeRow> rows;
    const auto& steps = practice.trace.steps;
    // With Dijkstra, step 0 of the trace is a row of the table. With Bellman-Ford it is skipped,
    // so row 0 is round 1 and row numbers lag one behind the rounds.
    for (std::size_t i = practice.dijkstra() ? 0 : 1; i < steps.size(); ++i)
        rows.push_back(PracticeRow{steps[i].madePermanent, steps[i].labels});
    return rows;
}

// Replays the rows before `row` from the start state, leaving out the row itself; for row 0 that
// is the start state unchanged. `rows` must hold at least `row` entries.
PracticeState stateBefore(const route::Practice& practice, const std::vector<PracticeRow>& rows,
                          std::size_t row)
{
    PracticeState state = route::StartState();
    for (std::size_t i = 0; i < row; ++i)
        state = route::Advance(practice, state, rows[i]);
    return state;
}

route::NodeLabel label(const char* text)
{
    // Uses the same reader as typed cells, so the cases can be written as a student would write
    // them. A misspelt label in a case is reported here and not mistaken for a wrong verdict.
    const route::LabelEntry entry = route::ReadLabelEntry(text);
    EXPECT_TRUE(entry.ok()) << text;
    return entry.label;
}

// The right row of `lines` with cells changed (node 0: the node named permanent), checked.
route::RowVerdict checked(const std::vector<std::string>& lines, std::size_t row,
                          const std::vector<std::pair<std::int32_t, const char*>>& changes,
                          bool strict = false)
{
    const route::Practice practice = practiceOf(lines);
    const std::vector<PracticeRow> rows = rightRows(practice);
    // Starts from the right row, and at() throws if a case names a row the table does not have.
    PracticeRow entered = rows.at(row);
    for (const auto& [node, written] : changes) {
        // Node 0 is no real node, so it can stand for the “Permanent” cell, which holds a plain
        // number. The other changes are labels, filed under the node's number and not its column.
        if (node == 0)
            entered.madePermanent = std::stoi(written);
        else
            entered.labels[node] = label(written);
    }
    // The rows before this one are all right, so a mistake can only come from the changes passed
    // in.
    return route::CheckRow(practice, stateBefore(practice, rows, row), entered,
                           route::PracticeSettings{strict});
}

TEST(PracticeInEnglish, WrongCellReasons)
{
    // One changed cell per case, with the full sentence it must bring. The lists are held by
    // pointer, since they are constants that outlive the test.
    const struct
    {
        const std::vector<std::string>* lines;
        // Counted from 0: the step itself for Dijkstra, one less than the round for Bellman-Ford.
        // Row 3 of NegativeCycleExample is therefore round 4, where 2 → 3 would give -2 - 2 = -4,
        // yet the label stays -3.
        std::size_t row;
        std::int32_t node; // 0: the node named permanent
        const char* written;
        bool strict;
        std::string said;
    } cases[] = {
        // The node made permanent, with the nodes that could have been.
        {&TenEdgeExample, 1, 0, "3", false,
         "The label of node 3 (9) is not the smallest: the smallest is 7, at node 2"},
        {&TenEdgeExample, 1, 0, "5", false,
         "The label of node 5 (∞) is not the smallest: the smallest is 7, at node 2"},
        {&TenEdgeExample, 1, 0, "1", false,
         "Node 1 is already permanent; the smallest tentative label is 7, at node 2"},
        {&TenEdgeExample, 2, 0, "0", false,
         "No node is named permanent: the smallest tentative label is 9, at node 3"},
        {&TenEdgeExample, 4, 0, "5", true,
         "The labels of nodes 4 and 5 are equal (20): with strict ties the smaller number is "
         "made permanent — node 4"},
        // A wrong distance.
        {&TenEdgeExample, 1, 4, "∞", false,
         "Line 5: 2 → 4, 7 + 15 = 22 < ∞ — the label of node 4 must become 22" + Slash + "2"},
        {&TenEdgeExample, 2, 4, "22 / 2", false,
         "Line 6: 3 → 4, 9 + 11 = 20 < 22 — the label of node 4 must become 20" + Slash + "3"},
        {&TenEdgeExample, 1, 4, "21 / 2", false,
         "Line 5: 2 → 4, 7 + 15 = 22, not 21 — the label of node 4 must become 22" + Slash + "2"},
        {&TenEdgeExample, 1, 3, "16 / 2", false,
         "Line 4: 2 → 3, 7 + 10 = 17, not 16 — the label of node 3 stays 9" + Slash + "1"},
        {&TenEdgeExample, 4, 5, "26 / 4", false,
         "Line 8: 4 → 5, 20 + 6 = 26 is not less than 20 — the label of node 5 stays 20" + Slash +
             "6"},
        {&ThreeWaysExample, 0, 2, "9 / 1", false,
         "Line 2: 1 → 2, 0 + 9 = 9 is not less than 5 — the label of node 2 stays 5" + Slash +
             "1; after the step it is 3" + Slash + "1"},
        {&TenEdgeExample, 2, 2, "6 / 1", false,
         "Node 2 is permanent: its label 7" + Slash + "1 does not change"},
        {&TenEdgeExample, 2, 6, "∞", false,
         "∞ is wrong: Line 7: 3 → 6, 9 + 2 = 11 — the label of node 6 must become 11" + Slash +
             "3"},
        {&TenEdgeExample, 1, 3, "-", false,
         "∞ is wrong: node 3 already has the label 9" + Slash +
             "1, and labels are only ever lowered"},
        // A wrong predecessor.
        {&TenEdgeExample, 2, 4, "20 / 2", false,
         "The distance 20 is right, but it came over line 6 from node 3 — the label is 20" + Slash +
             "3"},
        {&TenEdgeExample, 3, 4, "20 / 6", false,
         "The distance 20 is right, and the node it came from does not change — the label is "
         "20" +
             Slash + "3"},
        {&NegativeExample, 0, 1, "0 / 3", false,
         "The distance 0 is right, but node 1 has no predecessor — the label is 0"},
        // A label no line of the step gives.
        {&TenEdgeExample, 1, 6, "12 / 2", false,
         "There is no edge from node 2 into node 6 — the label of node 6 stays 14" + Slash + "1"},
        {&TenEdgeExample, 1, 5, "20 / 2", false,
         "Node 5 is not reached yet: there is no edge from node 2 into node 5 — the label stays "
         "∞"},
        {&EarlyGoalExample, 1, 3, "6 / 2", false,
         "Node 3 is not reached yet: node 12 is permanent — the search is over and no more "
         "edges are examined — the label stays ∞"},
        {&EarlyGoalExample, 1, 2, "4 / 1", false,
         "Node 12 is permanent — the search is over and no more edges are examined — the label "
         "of node 2 stays 5" +
             Slash + "1"},
        // Bellman-Ford's rounds.
        {&NegativeExample, 0, 2, "4 / 1", false,
         "Line 3 already takes the new label of node 3: 2 + (-3) = -1 — the label of node 2 "
         "must become -1" +
             Slash + "3"},
        {&NegativeCycleExample, 3, 3, "-4 / 2", false,
         "The checking round only looks for an edge that still lowers a label and changes no "
         "label — the label of node 3 stays -3" +
             Slash + "2"},
        {&NegativeExample, 1, 3, "1 / 2", false,
         "Line 2: 1 → 3, 0 + 2 = 2, not 1 — the label of node 3 stays 2" + Slash + "1"},
        {&NegativeExample, 1, 1, "-1 / 2", false,
         "In this round no line leads into node 1 from a node with a finite label — the label "
         "of node 1 stays 0"},
    };
    for (const auto& c : cases) {
        const route::RowVerdict verdict = checked(*c.lines, c.row, {{c.node, c.written}}, c.strict);
        // Exactly one error, so a slip must not make its neighbours wrong. Naming node 3 permanent
        // in step 1, for instance, leaves the labels worked out from node 2 judged right.
        ASSERT_EQ(verdict.errors(), 1) << verdict.sentence;
        std::string wrong;
        // The verdict on the permanent node may be absent, so it is tested before it is read. Then
        // the sentences of wrong cells are added; with one error in the row, `wrong` ends up
        // holding a single sentence.
        if (verdict.permanent && !verdict.permanent->right())
            wrong = verdict.permanent->sentence;
        for (const route::CellVerdict& cell : verdict.cells)
            wrong += cell.right() ? "" : cell.sentence;
        EXPECT_EQ(wrong, c.said) << c.lines->front() << ", row " << c.row << ", node " << c.node;
    }
}

TEST(PracticeInEnglish, MistakesInARow)
{
    // A row without changes is the right one; the two calls check that the heading says “Step” for
    // Dijkstra and “Round” for Bellman-Ford.
    EXPECT_EQ(checked(TenEdgeExample, 1, {}).sentence, "Step 1: right");
    EXPECT_EQ(checked(NegativeExample, 0, {}).sentence, "Round 1: right");
    EXPECT_EQ(checked(NegativeExample, 1, {{3, "1 / 2"}}).sentence,
              "Round 2: one mistake — Line 2: 1 → 3, 0 + 2 = 2, not 1 — the label of node 3 "
              "stays 2" +
                  Slash + "1.");
    // One wrong cell more each time: the count in words up to four, then in digits.
    const std::vector<std::pair<std::int32_t, const char*>> slips = {
        {0, "3"}, {4, "21 / 2"}, {5, "20 / 2"}, {6, "12 / 2"}, {12, "1 / 2"}};
    // Indexed by n - 1: four counts in words, the fifth in digits.
    const char* const counts[] = {"one mistake", "two mistakes", "three mistakes", "four mistakes",
                                  "5 mistakes"};
    // Takes the first n slips. Node 3 named permanent is among them every time and is reported
    // first, so one prefix fits all five sentences apart from the count.
    for (std::size_t n = 1; n <= slips.size(); ++n) {
        const std::vector<std::pair<std::int32_t, const char*>> some(slips.begin(),
                                                                     slips.begin() + n);
        EXPECT_EQ(checked(TenEdgeExample, 1, some)
                      .sentence.rfind(
                          std::string("Step 1: ") + counts[n - 1] + " — The label of node 3", 0),
                  0u)
            << n;
    }
    // The whole sentence for all five slips: the permanent node first, then the cells by rising
    // node number, each reason closed by a full stop that the single reasons do not carry.
    EXPECT_EQ(checked(TenEdgeExample, 1, slips).sentence,
              "Step 1: 5 mistakes — The label of node 3 (9) is not the smallest: the smallest is "
              "7, at node 2. Line 5: 2 → 4, 7 + 15 = 22, not 21 — the label of node 4 must "
              "become 22" +
                  Slash +
                  "2. Node 5 is not reached yet: there is no edge from node 2 "
                  "into node 5 — the label stays ∞. There is no edge from node 2 into node 6 — the "
                  "label of node 6 stays 14" +
                  Slash +
                  "1. Node 12 is not reached yet: there is no "
                  "edge from node 2 into node 12 — the label stays ∞.");

    const route::Practice practice = practiceOf(TenEdgeExample);
    std::vector<PracticeRow> rows = rightRows(practice);
    // Copies the last row to make one row more than the calculation has. The seven right rows are
    // steps 0 to 6, so the extra one is step 7; it is refused for being there, whatever its cells
    // hold.
    rows.push_back(rows.back());
    EXPECT_EQ(route::GradeTable(practice, rows, {}).rows.back().sentence,
              "Step 7: one too many — the calculation is already over");
}

TEST(PracticeInEnglish, ScoreLines)
{
    // The noun agrees with the total and not with the number right: “1 of 7 steps”, but “1 of 1
    // step”. The shown solution has its own count and noun, and is left out when it is 0. Totals
    // of 21 are included because Russian uses the singular there and English must not.
    const struct
    {
        route::PracticeScore score; // right first try, steps, tries, hints, solution
        bool rounds;
        const char* said;
    } cases[] = {
        {{1, 1, 1, 0, 0}, false, "Right on the first try: 1 of 1 step · tries: 1 · hints: 0"},
        {{2, 2, 3, 0, 0}, false, "Right on the first try: 2 of 2 steps · tries: 3 · hints: 0"},
        {{5, 7, 9, 1, 0}, false, "Right on the first try: 5 of 7 steps · tries: 9 · hints: 1"},
        {{4, 5, 6, 0, 0}, false, "Right on the first try: 4 of 5 steps · tries: 6 · hints: 0"},
        {{20, 21, 25, 1, 0},
         false,
         "Right on the first try: 20 of 21 steps · tries: 25 · hints: 1"},
        {{1, 7, 3, 1, 1},
         false,
         "Right on the first try: 1 of 7 steps · tries: 3 · hints: 1 · solution shown: 1 step"},
        {{1, 7, 3, 1, 4},
         false,
         "Right on the first try: 1 of 7 steps · tries: 3 · hints: 1 · solution shown: 4 steps"},
        {{1, 1, 1, 0, 0}, true, "Right on the first try: 1 of 1 round · tries: 1 · hints: 0"},
        {{2, 2, 3, 0, 0}, true, "Right on the first try: 2 of 2 rounds · tries: 3 · hints: 0"},
        {{0, 21, 0, 0, 21},
         true,
         "Right on the first try: 0 of 21 rounds · tries: 0 · hints: 0 · solution shown: 21 "
         "rounds"},
        {{0, 3, 1, 0, 1},
         true,
         "Right on the first try: 0 of 3 rounds · tries: 1 · hints: 0 · solution shown: 1 round"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(route::ScoreText(c.score, c.rounds), c.said);
}

TEST(PracticeInEnglish, WhatWasTyped)
{
    // The hint that closes two of the refusals below. It is joined from pieces because the sample
    // label has no-break spaces around its slash.
    const std::string example = "write a label as “22" + Slash +
                                "2” (distance / where it came "
                                "from), “∞” or “-”";
    // Four ways to fail: nothing typed, no label at all, a slash with no node after it, and a node
    // beyond 12. Each has its own sentence, and the last repeats the number typed.
    const struct
    {
        const char* typed;
        std::string said;
    } labels[] = {
        {"", "The cell is empty: " + example},
        {"2x", "“2x” is not a label: " + example},
        {"22 /", "After “/” comes the number of the node the label came from: “22" + Slash + "2”"},
        {"22 / 13", "After “/” comes a node number from 1 to 12, not “13”"},
    };
    for (const auto& c : labels)
        EXPECT_EQ(route::ReadLabelEntry(c.typed).error, c.said) << c.typed;

    // The nodes of the ten-edge table. 9 would be a legal node number, but it is no column here,
    // so it is refused as not being in the table.
    const std::vector<std::int32_t> columns = {1, 2, 3, 4, 5, 6, 12};
    // The choices are the nodes that could rightly be made permanent. They cover each form of the
    // list: one node, two joined by “or”, three with a comma before the “or”, and none left.
    const struct
    {
        std::vector<std::int32_t> choices;
        const char* said;
    } nodes[] = {
        {{2}, "“9” is not a node of the table: the node to make permanent is node 2"},
        {{4, 5}, "“9” is not a node of the table: the node to make permanent is node 4 or 5"},
        {{2, 4, 5}, "“9” is not a node of the table: the node to make permanent is node 2, 4 or 5"},
        {{}, "“9” is not a node of the table: no tentative labels are left"},
    };
    for (const auto& c : nodes)
        EXPECT_EQ(route::ReadNodeEntry("9", columns, c.choices).error, c.said);
}

TEST(PracticeInEnglish, RowHistories)
{
    // Wrong columns from all tries are merged, so node 4, missed twice in the second case, is
    // named once. One right try without help leaves an empty history, and with the solution shown
    // it says only “shown”.
    const struct
    {
        std::vector<std::vector<int>> tries; // the wrong columns of each try; {} is right
        route::RowGiven given;
        const char* said;
    } cases[] = {
        {{{4}, {}}, route::RowGiven::None, "2 tries: node 4"},
        {{{0, 4, 6}, {4}, {}}, route::RowGiven::None, "3 tries: permanent node, nodes 4 and 6"},
        {{{3, 4, 6}, {}}, route::RowGiven::None, "2 tries: nodes 3, 4 and 6"},
        {{{0}}, route::RowGiven::Hint, "1 try: permanent node; then hint"},
        {{{}}, route::RowGiven::None, ""},
        {{}, route::RowGiven::Hint, "hint"},
        {{{4}}, route::RowGiven::Solution, "1 try: node 4; then shown"},
        {{{}}, route::RowGiven::Solution, "shown"},
    };
    for (const auto& c : cases) {
        route::PracticeRowRecord row;
        row.given = c.given;
        // An empty list of wrong columns marks the try as right, so `tries` alone decides both
        // fields.
        for (const std::vector<int>& wrong : c.tries)
            row.tries.push_back(route::PracticeTry{{}, wrong.empty(), wrong});
        // The second argument maps columns to nodes: column 0 is the permanent node and column 7
        // is node 12. Up to column 6 the two numbers agree.
        EXPECT_EQ(route::RowHistoryText(row, {0, 1, 2, 3, 4, 5, 6, 12}), c.said);
    }
    // A row past the end has no wrong column.
    route::PracticeRowRecord extra;
    // Neither right nor with a wrong column: this combination is what tells a surplus row from an
    // ordinary mistake.
    extra.tries.push_back(route::PracticeTry{{}, false, {}});
    EXPECT_EQ(route::RowHistoryText(extra, {0, 1, 2, 3, 4, 5, 6, 12}), "1 try: a row too many");
}

// The cells a student changes in each step of the ten-edge example: «Постоянный», then
// nodes 1, 2, 3, 4, 5, 6, 12; empty where the copy from the row above stays.
const std::vector<std::vector<std::string>> TenEdgeSteps = {
    {"1", "", "7/1", "9 / 1", "", "", "14 / 1", ""},
    {"2", "", "", "", "22 / 2", "", "", ""},
    {"3", "", "", "", "20 / 3", "", "11 / 3", ""},
    {"6", "", "", "", "", "20 / 6", "", ""},
    {"4", "", "", "", "", "", "", ""},
    {"5", "", "", "", "", "", "", "29 / 5"},
    {"12", "", "", "", "", "", "", ""},
};

// Fills one row as a student would. An empty string leaves the cell as it is, so this helper
// cannot clear a cell. `cells` needs an entry for every column of the session, “Permanent”
// included.
void type(PracticeSession& session, int row, const std::vector<std::string>& cells)
{
    for (int column = 0; column < session.columnCount(); ++column) {
        if (!cells[static_cast<std::size_t>(column)].empty())
            session.setText(row, column, cells[static_cast<std::size_t>(column)]);
    }
}

// A fresh session on the ten-edge list with default settings, in which any of several equal labels
// may be made permanent.
PracticeSession tenEdge(Mode mode)
{
    return PracticeSession(practiceOf(TenEdgeExample), {}, mode);
}

TEST(PracticeInEnglish, CheckedStepByStep)
{
    PracticeSession session = tenEdge(Mode::EachStep);
    // The labels are right but “Permanent” is left empty, so the check asks for the number instead
    // of judging the row. It does not count as a try, as the total at the end shows.
    type(session, 0, {"", "", "7/1", "9 / 1", "", "", "14 / 1", ""});
    EXPECT_EQ(session.checkStep(),
              "Step 0, “Permanent”: write the number of the node that is made permanent");
    type(session, 0, TenEdgeSteps[0]);
    EXPECT_EQ(session.checkStep(), "Step 0: right");
    type(session, 1, TenEdgeSteps[1]);
    // Column 4 is node 4. The row was typed correctly just before, so this is its one mistake: 7 +
    // 15 is 22, not 21.
    session.setText(1, 4, "21 / 2");
    EXPECT_EQ(session.checkStep(), "Step 1: one mistake — Line 5: 2 → 4, 7 + 15 = 22, not 21 — "
                                   "the label of node 4 must become 22" +
                                       Slash + "2.");
    // Half a label: entrySentence explains it while it is being typed, with no check made and no
    // try counted.
    session.setText(1, 4, "22 /");
    EXPECT_EQ(session.entrySentence(1, 4),
              "Step 1, node 4: After “/” comes the number of the node the label came from: “22" +
                  Slash + "2”");
    session.setText(1, 4, "22 / 2");
    EXPECT_EQ(session.checkStep(), "Step 1: right");
    EXPECT_EQ(session.historyText(1), "2 tries: node 4");
    // The right step is filled in for the student, which is the one hint in the score. The
    // solution then fills steps 3 to 6, the four steps the score lists as shown.
    EXPECT_EQ(session.showStep(), "Step 2: the right step is shown");
    EXPECT_EQ(session.showSolution(), "The solution is shown to the end.");
    // Three tries: one for step 0 and two for step 1. Only step 0 was right at once, so the line
    // begins with 1 of 7.
    EXPECT_EQ(session.scoreText(), "Right on the first try: 1 of 7 steps · tries: 3 · hints: 1 · "
                                   "solution shown: 4 steps");

    // A record of more rows than the table has is another list's.
    route::PracticeRecord record = session.record();
    // The ten-edge table has seven rows. Copies of the last one stretch the record to nine, so
    // each row looks plausible and the number of rows is what does not fit.
    record.rows.resize(9, record.rows.back());
    // A try block rather than EXPECT_THROW, since the wording is checked as well as the type.
    try {
        PracticeSession(practiceOf(TenEdgeExample), record);
        ADD_FAILURE() << "a misfit read";
    } catch (const std::invalid_argument& misfit) {
        EXPECT_STREQ(misfit.what(), "This “Test yourself” attempt does not fit this edge list");
    }
}

// A verdict is worked out when its row is checked; an attempt rebuilt from its record
// after the language changes says every verdict again in the new one.
TEST(PracticeInEnglish, RebuiltInTheLanguageChosen)
{
    PracticeSession session = tenEdge(Mode::EachStep);
    std::vector<std::string> wrong = TenEdgeSteps[0];
    // Index 3 is node 3, whose right label after step 0 is 9 / 1.
    wrong[3] = "8 / 1";
    type(session, 0, wrong);
    session.checkStep();
    EXPECT_EQ(session.verdict(0)->sentence.rfind("Step 0: one mistake — ", 0), 0u);
    // The language is set for the whole program, so it must be back to English before another test
    // runs. The Russian texts are collected first and compared after the switch; an ASSERT placed
    // between the two calls could return early and leave Russian on.
    platform::UseLanguage(platform::Language::Russian);
    // Only the practice and the record are handed over, not the verdicts, so the new session has
    // to work them out again and words them in the language now set.
    const PracticeSession again(session.practice(), session.record());
    const std::string russian = again.verdict(0)->sentence;
    const std::string score = again.scoreText();
    platform::UseLanguage(platform::Language::English);
    EXPECT_EQ(russian.rfind("Шаг 0: одна ошибка — ", 0), 0u) << russian;
    // The only try at step 0 was wrong, hence 0 of 7.
    EXPECT_EQ(score.rfind("Верно с первой попытки: 0 из 7 шагов", 0), 0u) << score;
}

TEST(PracticeInEnglish, CheckedAtTheEnd)
{
    // A table with no row written is not graded; the student is asked for a row instead.
    PracticeSession empty = tenEdge(Mode::AtEnd);
    EXPECT_EQ(empty.gradeTable(), "Write at least one row: there is nothing to check yet");

    // The one mistake of this test, worded once because it ends both the report after the shown
    // solution and the report on the full table.
    const std::string slip = "Step 1: one mistake — Line 5: 2 → 4, 7 + 15 = 22, not 21 — the "
                             "label of node 4 must become 22" +
                             Slash + "2.";
    PracticeSession session = tenEdge(Mode::AtEnd);
    type(session, 0, TenEdgeSteps[0]);
    EXPECT_EQ(session.checkStep(), "Step 0 written; it is checked at the end");
    std::vector<std::string> wrong = TenEdgeSteps[1];
    wrong[4] = "21 / 2";
    type(session, 1, wrong);
    // In this mode checkStep only takes the row in: the mistake in it is not mentioned, and the
    // score tells the number of rows instead of right answers.
    session.checkStep();
    EXPECT_EQ(session.scoreText(), "Rows written: 2 · checked at the end");
    // Showing the solution ends the attempt, so the two rows the student wrote are graded now and
    // the slip in step 1 comes to light.
    EXPECT_EQ(session.showSolution(),
              "The solution is shown to the end. The student's rows are checked. " + slip);

    PracticeSession graded = tenEdge(Mode::AtEnd);
    std::string said;
    for (std::size_t step = 0; step < TenEdgeSteps.size(); ++step) {
        // The wrong 21 / 2 does not spread: step 2 types node 4 anew as 20 / 3, so the rows after
        // the slip are right and it remains the only mistake.
        type(graded, static_cast<int>(step), step == 1 ? wrong : TenEdgeSteps[step]);
        // Each pass overwrites `said`. The check of the last row, step 6, finishes the table and
        // returns the report on all of it.
        said = graded.checkStep();
    }
    EXPECT_EQ(said, "The table is checked. " + slip);

    PracticeSession right = tenEdge(Mode::AtEnd);
    for (std::size_t step = 0; step < TenEdgeSteps.size(); ++step) {
        type(right, static_cast<int>(step), TenEdgeSteps[step]);
        said = right.checkStep();
    }
    EXPECT_EQ(said, "The table is checked: every row is right");
}

TEST(PracticeInEnglish, SettingsChanged)
{
    PracticeSession session = tenEdge(Mode::EachStep);
    type(session, 0, TenEdgeSteps[0]);
    // The answer names just what changed. Here that is the mode alone; the next call changes the
    // ties and the mode, and both are named.
    EXPECT_EQ(session.changeSettings({}, Mode::AtEnd),
              "Check at the end. The rows are kept; they are checked at the end");
    session.checkStep();
    EXPECT_EQ(session.changeSettings({true}, Mode::EachStep),
              "Strict ties: the smaller number. Check after every step. The rows are kept and "
              "checked again: all are right");
    EXPECT_EQ(session.changeSettings({false}, Mode::AtEnd),
              "Of equal smallest labels, any one is right. Check at the end. The rows are kept "
              "and checked again: all are right");

    // Node 5 of the tie at 20, named while either may be, then strict ties.
    PracticeSession tie = tenEdge(Mode::EachStep);
    // Steps 0 to 3 are played rightly, which leaves nodes 4 and 5 both at 20 and either of them
    // open to choice.
    for (int step = 0; step < 4; ++step) {
        type(tie, step, TenEdgeSteps[static_cast<std::size_t>(step)]);
        tie.checkStep();
    }
    // Making node 5 permanent first lets the edge 5 → 12 give 20 + 9 = 29 in this step already.
    type(tie, 4, {"5", "", "", "", "", "", "", "29 / 5"});
    EXPECT_EQ(tie.checkStep(), "Step 4: right");
    // Under strict ties node 4 must come first. That makes two cells of step 4 wrong, the
    // permanent node and the label 29 / 5, which node 4 has no edge to give. The mode did not
    // change and is not mentioned.
    EXPECT_EQ(tie.changeSettings({true}, Mode::EachStep)
                  .rfind("Strict ties: the smaller number. The rows are kept and checked again. "
                         "Step 4: two mistakes — The labels of nodes 4 and 5 are equal (20): with "
                         "strict ties the smaller number is made permanent — node 4.",
                         0),
              0u);
}

TEST(PracticeInEnglish, VariantTaskForEachDifficulty)
{
    // The expected task text in full for lists without negative weights; its rows are steps.
    const std::string dijkstra =
        "Find the shortest path from node 1 to node 12 with Dijkstra's algorithm: a row of the "
        "table is a step, in which one label becomes permanent (mark it “■”). A cell holds the "
        "node's label: distance / where it came from; ∞ means the node is not reached. Then go "
        "through the list with the greedy walk (“Execute”) and write down its path and cost, or "
        "why it does not reach node 12.";
    // The counterpart for lists with a negative weight: its rows are rounds, and it says why this
    // algorithm is used.
    const std::string bellmanFord =
        "Find the shortest path from node 1 to node 12 with the Bellman–Ford algorithm (the list "
        "has a negative weight): a row of the table is a round, in which the lines of the list "
        "are examined in order. A cell holds the node's label: distance / where it came from; ∞ "
        "means the node is not reached. Then go through the list with the greedy walk "
        "(“Execute”) and write down its path and cost, or why it does not reach node 12.";
    // Three difficulties, each with and without negative weights, make six variants from one seed.
    // The algorithm named must depend on the negative weight and not on the difficulty.
    for (const route::Difficulty difficulty :
         {route::Difficulty::Easy, route::Difficulty::Medium, route::Difficulty::Hard}) {
        for (const bool negative : {false, true}) {
            const route::Variant variant = route::GenerateVariant(482913, {difficulty, negative});
            EXPECT_EQ(route::ExerciseTask(variant.trace), negative ? bellmanFord : dijkstra)
                << static_cast<int>(difficulty);
            const route::MoodleQuestion question =
                route::VariantQuestion(variant, "07", "variant-07.png", "Ivanov Ivan");
            EXPECT_EQ(question.name, "Variant 07 (seed 482913) — Ivanov Ivan");
            // Without a student's name the title ends after the seed, with no dash left hanging.
            EXPECT_EQ(route::VariantQuestion(variant, "07", "variant-07.png", "").name,
                      "Variant 07 (seed 482913)");
            // The first forty characters are the same for both algorithms, so this shows that the
            // task opens the question; the comparison with ExerciseTask above covers the rest.
            EXPECT_TRUE(
                Says(question.text, "<p>" + (negative ? bellmanFord : dijkstra).substr(0, 40)));
            EXPECT_TRUE(Says(question.text, "alt=\"Graph of variant 07\""));
            EXPECT_TRUE(Says(question.text, "<p>Edge list (each line “from,to=weight;”):</p>"));
            // The braces are Moodle's embedded-answer notation: the points, the kind of question,
            // then the answers. The search stops at the colon because the path depends on the
            // variant.
            EXPECT_TRUE(Says(question.text,
                             "<p><b>Shortest path</b> from node 1 to node 12 (node numbers "
                             "separated by spaces): {3:SHORTANSWER:"));
            EXPECT_TRUE(Says(question.text,
                             "<p><b>Distances from node 1</b> in the last row of the table "
                             "(a node never reached: “∞”):</p>"));
            EXPECT_TRUE(Says(question.text, "<tr><th>Node</th>"));
            EXPECT_TRUE(Says(question.text, "<tr><th>Distance</th>"));
            EXPECT_TRUE(Says(question.text, "<p><b>The greedy walk</b> (“Execute”): "));
        }
    }
}

// A variant made by hand, for the walks the generator rarely gives.
route::Variant handMade(const std::vector<std::string>& lines)
{
    // The lines, the edges read from them and the trace must belong to the same list, so all three
    // are set from `lines` here. The seed is only a fixed number.
    route::Variant variant;
    variant.seed = 100001;
    variant.lines = lines;
    variant.edges = route::ReadEdgeList(lines);
    variant.trace = route::TraceShortestPath(variant.edges);
    return variant;
}

TEST(PracticeInEnglish, MoodleWalkAnswers)
{
    const route::MoodleQuestion stops =
        route::VariantQuestion(handMade({"1,2=1;", "2,1=1;", "2,12=5;"}), "01", "g.png", "");
    // In Moodle's notation “~” separates the choices and “=” marks the right one, so this also
    // checks that stopping at node 2 is the accepted answer.
    EXPECT_TRUE(Says(stops.text, "<p><b>The greedy walk</b> (“Execute”): it {3:MULTICHOICE:"
                                 "reaches node 12~goes round in circles for ever~=stops at node "
                                 "2}</p>"));
    EXPECT_TRUE(Says(stops.feedback, "The walk stops at node 2: no edge out of it gives a sum "
                                     "below 10000."));
    // Both edges of the cycle weigh -1, so every turn lowers the sum by 2 and the walk never
    // settles.
    const route::MoodleQuestion circles =
        route::VariantQuestion(handMade({"1,2=-1", "2,1=-1", "2,12=5;"}), "02", "g.png", "");
    EXPECT_TRUE(Says(circles.text, "~=goes round the cycle 1 → 2 → 1 for ever~stops at node 1}"));
    const route::MoodleQuestion arrives =
        route::VariantQuestion(handMade({"1,2=1;", "2,12=1;"}), "03", "g.png", "");
    EXPECT_TRUE(Says(arrives.text, "<p><b>The greedy walk</b> (“Execute”): path {2:SHORTANSWER:"));
    // The walk 1 → 2 → 12 costs 1 + 1 = 2, and the 0 after the colon is the tolerance: no other
    // number is accepted.
    EXPECT_TRUE(Says(arrives.text, " cost: {1:NUMERICAL:=2:0}</p>"));
    EXPECT_TRUE(Says(arrives.feedback, "<p>The greedy walk: 1 2 12, cost 2.</p>"));
    // A node never reached may be written “none” as well as “∞”.
    const route::MoodleQuestion unreached =
        route::VariantQuestion(handMade({"1,2=1;", "2,12=1;", "3,12=1;"}), "04", "g.png", "");
    // Node 3 has an edge out but none in, so its distance stays infinite. Each spelling has its
    // own “=”, which makes all four full answers.
    EXPECT_TRUE(Says(unreached.text, "=∞~=inf~=-~=none}"));
}

TEST(PracticeInEnglish, ClassListRefused)
{
    const struct
    {
        const char* text;
        const char* said;
    } cases[] = {
        {"", "the class list is empty: it has neither a header nor students"},
        {"\nФИО;ID\n", "the class list has no student, only the header (line 2)"},
        {"ФИО;Группа\nИванов Иван;9А\n",
         "line 1: the header has no “ID” or “Email” column to tell the students apart by"},
        {"ID;Группа\n1;9А\n",
         "line 1: the header has no column with the student's name: it needs “Full name”, or "
         "“Surname” and “First name”"},
        {"ФИО;ID\nИванов Иван;1\nПетров Пётр;2\n\nСидоров Сидор;1\n",
         "line 5: the ID “1” is already on line 2"},
        {"ФИО;Email\nИванов Иван;a@b.ru\nИванова Инна;A@B.RU\n",
         "line 3: the e-mail “a@b.ru” is already on line 2"},
        {"ФИО;ID\nИванов Иван;1\nПетров Пётр;\n", "line 3: the student “Петров Пётр” has no ID"},
        {"Full name;Email\nIvan Ivanov;\n", "line 2: the student “Ivan Ivanov” has no e-mail"},
        {"ФИО;ID\n;5\n", "line 2: no student name"},
    };
    for (const auto& c : cases) {
        try {
            route::ReadRoster(c.text);
            // Reached only when a faulty list is accepted. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const route::RosterError& error) {
            EXPECT_STREQ(error.what(), c.said);
        }
    }
}

TEST(PracticeInEnglish, AttemptEditedByHand)
{
    route::AttemptRecord record;
    record.studentName = "Ivan Ivanov";
    record.lines = TenEdgeExample;
    record.rightFirstTry = 1;
    record.steps = 7;
    // Worked out after the other fields are filled in, since it has to agree with them; setting a
    // field later leaves it out of date.
    record.check = route::AttemptCheckValue(record);
    EXPECT_EQ(route::SummaryOf(record, "ivanov.deyattempt").problem, "");
    // Raises the result from 1 to 7 and keeps the old check value, as an edit in a text editor
    // would. The summary must report the mismatch, though 7 of 7 steps is a possible result in
    // itself.
    record.rightFirstTry = 7;
    EXPECT_EQ(route::SummaryOf(record, "ivanov.deyattempt").problem,
              "the file was changed outside the program: its check value does not match, so the "
              "attempt does not count");
}

} // namespace

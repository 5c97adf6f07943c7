// An attempt at the ten-edge example through everything a student may do to it midway:
// settings changed, the table graded and then mended, the solution shown before and after
// grading, Enter pressed in a row half written; each row's history as the page gives it,
// and the attempt read back from its record.
#include "route/practice/practice_history.h"
#include "route/practice/practice_session.h"
#include "route/route.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using route::PracticeSession;
using route::RowGiven;
using Mode = PracticeSession::Mode;

const std::vector<std::string> TenEdgeExample = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                 "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                 "5,12=9;", "6,5=9;"};

// Columns: «Постоянный», then nodes 1, 2, 3, 4, 5, 6, 12; empty where the copy stays.
const std::vector<std::vector<std::string>> TenEdgeSteps = {
    {"1", "", "7/1", "9 / 1", "", "", "14 / 1", ""},
    {"2", "", "", "", "22 / 2", "", "", ""},
    {"3", "", "", "", "20 / 3", "", "11 / 3", ""},
    {"6", "", "", "", "", "20 / 6", "", ""},
    {"4", "", "", "", "", "", "", ""},
    {"5", "", "", "", "", "", "", "29 / 5"},
    {"12", "", "", "", "", "", "", ""},
};
constexpr int NodeFour = 4;
constexpr int NodeTwelve = 7;

route::Practice tenEdge()
{
    return route::MakePractice(route::ReadEdgeList(TenEdgeExample));
}

void type(PracticeSession& session, int row, const std::vector<std::string>& cells)
{
    for (int column = 0; column < session.columnCount(); ++column) {
        const std::string& cell = cells[static_cast<std::size_t>(column)];
        if (!cell.empty()) {
            ASSERT_TRUE(session.setText(row, column, cell)) << "row " << row << " col " << column;
        }
    }
}

// Steps `from` to `to` typed and checked (or handed in), step 1 with node 4 at 21.
void writeSteps(PracticeSession& session, std::size_t from, std::size_t to, bool slip)
{
    for (std::size_t step = from; step < to; ++step) {
        std::vector<std::string> cells = TenEdgeSteps[step];
        if (slip && step == 1)
            cells[NodeFour] = "21 / 2";
        const int row = session.rowToWrite();
        type(session, row, cells);
        session.check(row);
    }
}

// Where Enter goes in row 0 with the given cells: on to an empty cell, on along the row,
// or the check at the row's last cell once nothing is empty.
struct EnterCase
{
    const char* name;
    std::vector<std::string> cells; // typed over the copy; "-clear-" empties a cell
    int column;
    bool check;
    int next;
};

class Enter : public ::testing::TestWithParam<EnterCase>
{
};

TEST_P(Enter, GoesOnUntilTheRowIsFull)
{
    const EnterCase& c = GetParam();
    PracticeSession session(tenEdge(), {}, Mode::EachStep);
    for (int column = 0; column < session.columnCount(); ++column) {
        const std::string& cell = c.cells[static_cast<std::size_t>(column)];
        if (!cell.empty())
            session.setText(0, column, cell == "-clear-" ? "" : cell);
    }
    const PracticeSession::EnterKey key = session.enter(0, c.column);
    EXPECT_EQ(key.check, c.check);
    if (!c.check) {
        EXPECT_EQ(key.column, c.next);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Enter,
    ::testing::Values(
        // Node 1 made permanent keeps its label: Enter goes past its cell to node 2's.
        EnterCase{"OnlyThePermanentNodeTyped", {"1", "", "", "", "", "", "", ""}, 0, false, 2},
        EnterCase{
            "PermanentNodesCellEmptied", {"1", "-clear-", "", "", "", "", "", ""}, 0, false, 1},
        EnterCase{"NoNodeNamedAtTheLastCell", {"", "", "7/1", "", "", "", "", ""}, 7, false, 0},
        EnterCase{"ClearedCellAfterThisOne", {"1", "", "", "-clear-", "", "", "", ""}, 0, false, 3},
        EnterCase{
            "ClearedCellBeforeThisOne", {"1", "", "-clear-", "", "", "", "", ""}, 5, false, 2},
        EnterCase{"ThisCellTheOnlyEmptyOne", {"", "", "", "", "", "", "", ""}, 0, false, 0},
        EnterCase{"FullRowInTheMiddle", {"1", "", "7/1", "9/1", "", "", "", ""}, 3, false, 4},
        EnterCase{
            "FullRowAtItsLastCell", {"1", "", "7/1", "9/1", "", "", "14/1", ""}, 7, true, 0}));

TEST(Enter, LockedCellsAreNotTheRowsEnd)
{
    PracticeSession session(tenEdge(), {}, Mode::EachStep);
    writeSteps(session, 0, 5, false);
    // Step 5: «Постоянный», node 5 and node 12 take text; node 12 is the last cell.
    // Node 5 named: its label stays, and Enter goes past its cell and the locked ones.
    session.setText(5, 0, "5");
    EXPECT_FALSE(session.enter(5, 0).check);
    EXPECT_EQ(session.enter(5, 0).column, NodeTwelve);
    EXPECT_TRUE(session.enter(5, NodeTwelve).check);
    writeSteps(session, 5, 6, false);
    // Step 6: node 12 named, and nothing else can change: Enter checks the row.
    session.setText(6, 0, "12");
    EXPECT_TRUE(session.enter(6, 0).check);
}

TEST(RowWithoutItsNode, IsAnEntryErrorInBothModes)
{
    for (const Mode mode : {Mode::EachStep, Mode::AtEnd}) {
        PracticeSession session(tenEdge(), {}, mode);
        EXPECT_EQ(session.check(0),
                  "Шаг 0, «Постоянный»: впишите номер узла, что становится постоянным");
        EXPECT_EQ(session.rowCount(), 1);
        EXPECT_FALSE(session.finished());
        EXPECT_EQ(session.score().tries, 0);
    }
}

TEST(NodeNotInTheTable, NamesOnlyTheSmallestTemporaryLabels)
{
    PracticeSession session(tenEdge(), {}, Mode::EachStep);
    writeSteps(session, 0, 1, false);
    // Node 1 is permanent, nodes 4, 5 and 12 at ∞: only node 2 (7) may be named.
    session.setText(1, 0, "7");
    EXPECT_EQ(session.entryError(1, 0), "«7» — не узел таблицы: постоянным можно назвать узел 2");
    writeSteps(session, 1, 4, false);
    session.setText(4, 0, "8");
    EXPECT_EQ(session.entryError(4, 0),
              "«8» — не узел таблицы: постоянным можно назвать узел 4 или 5");
}

TEST(Checks, AnUnchangedRowCheckedAgainIsNoTry)
{
    PracticeSession session(tenEdge(), {}, Mode::EachStep);
    writeSteps(session, 0, 2, true);
    session.check(1);
    session.check(1);
    EXPECT_EQ(session.score().tries, 2);
    EXPECT_EQ(session.historyText(1), "1 попытка: узел 4");
}

// Nodes 4 and 5 both at 20 before step 4: node 5 is taken while either may be, then
// «строго» is ticked. Nothing is lost; step 4 is checked again and is now wrong.
TEST(SettingsChanged, StrictTiesKeepTheRowsAndCheckThemAgain)
{
    PracticeSession session(tenEdge(), {}, Mode::EachStep);
    writeSteps(session, 0, 4, false);
    type(session, 4, {"5", "", "", "", "", "", "", "29 / 5"});
    EXPECT_EQ(session.check(4), "Шаг 4: верно");
    EXPECT_EQ(session.rowCount(), 6);

    const std::string said = session.changeSettings({true}, Mode::EachStep);
    EXPECT_EQ(said.rfind("Строго: меньший номер. Строки оставлены и проверены заново. Шаг 4: "
                         "две ошибки — Метки узлов 4 и 5 равны (20): строго постоянным "
                         "становится меньший номер — узел 4.",
                         0),
              0u)
        << said;
    EXPECT_EQ(session.rowCount(), 6);
    EXPECT_EQ(session.text(4, 0), "5");
    EXPECT_FALSE(session.verdict(4)->right());
    EXPECT_EQ(session.rowToWrite(), 4);
    EXPECT_EQ(session.score().rightFirstTry, 4);

    // Mended in place; the row below, still as copied, follows it.
    type(session, 4, {"4", "", "", "", "", "", "", "∞"});
    EXPECT_EQ(session.check(4), "Шаг 4: верно");
    EXPECT_EQ(session.text(5, NodeTwelve), "∞");
    EXPECT_EQ(session.rowToWrite(), 5);
    EXPECT_EQ(session.historyText(4), "2 попытки: постоянный узел, узел 12");

    // Back to either choice: the first try at step 4 counts as right again.
    EXPECT_EQ(session.changeSettings({false}, Mode::EachStep),
              "Из равных наименьших меток верна любая. Строки оставлены и проверены заново: все "
              "верны");
    EXPECT_EQ(session.score().rightFirstTry, 5);
}

TEST(SettingsChanged, ModeKeepsTheRows)
{
    PracticeSession session(tenEdge(), {}, Mode::EachStep);
    writeSteps(session, 0, 2, false);
    EXPECT_EQ(session.changeSettings({}, Mode::AtEnd),
              "Проверка в конце. Строки оставлены и проверены заново: все верны");
    EXPECT_EQ(session.rowCount(), 3);
    // Rows written from now on wait for the grading.
    type(session, 2, TenEdgeSteps[2]);
    EXPECT_EQ(session.check(2), "Шаг 2 записан; проверка — в конце");
    std::vector<std::string> slip = TenEdgeSteps[3];
    slip[NodeFour] = "19 / 3";
    type(session, 3, slip);
    session.check(3);
    EXPECT_EQ(session.scoreText(), "Записано строк: 4 · проверка — в конце");
    // Back to each step: the rows handed in are checked at once, each its first try.
    const std::string said = session.changeSettings({}, Mode::EachStep);
    EXPECT_EQ(said.rfind("Проверка после каждого шага. Строки оставлены и проверены заново. Шаг "
                         "3: одна ошибка",
                         0),
              0u)
        << said;
    EXPECT_EQ(session.rowCount(), 5);
    EXPECT_EQ(session.rowToWrite(), 3);
    EXPECT_EQ(session.scoreText(),
              "Верно с первой попытки: 3 из 7 шагов · попыток: 4 · подсказок: 0");
}

TEST(SettingsChanged, NothingTypedNothingSaid)
{
    PracticeSession session(tenEdge(), {}, Mode::EachStep);
    EXPECT_FALSE(session.typed());
    EXPECT_EQ(session.changeSettings({true}, Mode::AtEnd), "");
    EXPECT_TRUE(session.settings().strictTies);
    EXPECT_EQ(session.mode(), Mode::AtEnd);
    session.setText(0, 3, "9 / 1"); // as copied is nothing typed, another label is
    EXPECT_TRUE(session.typed());
    EXPECT_EQ(session.changeSettings({true}, Mode::EachStep),
              "Проверка после каждого шага. Строки оставлены; проверка — в конце");
}

TEST(AtTheEnd, GradedThenMended)
{
    PracticeSession session(tenEdge(), {}, Mode::AtEnd);
    writeSteps(session, 0, 6, true);
    type(session, 6, TenEdgeSteps[6]);
    const std::string graded = session.check(6);
    // The score is the score line's to say, once.
    EXPECT_EQ(graded, "Таблица проверена. Шаг 1: одна ошибка — Стр. 5: 2 → 4, 7 + 15 = 22, не "
                      "21 — метка узла 4 должна стать 22\u00A0/\u00A02.");
    EXPECT_EQ(session.scoreText(),
              "Верно с первой попытки: 6 из 7 шагов · попыток: 7 · подсказок: 0");
    EXPECT_TRUE(session.finished());
    EXPECT_FALSE(session.closed());
    EXPECT_EQ(session.rowToWrite(), 1);
    EXPECT_TRUE(session.editable(1, NodeFour));
    EXPECT_FALSE(session.editable(2, NodeFour));

    session.setText(1, NodeFour, "22 / 2");
    EXPECT_EQ(session.check(1), "Шаг 1: верно");
    EXPECT_TRUE(session.verdict(2)->right()); // 20 / 3 from 22 as from 21
    EXPECT_TRUE(session.closed());
    EXPECT_EQ(session.scoreText(),
              "Верно с первой попытки: 6 из 7 шагов · попыток: 8 · подсказок: 0");
    EXPECT_EQ(session.historyText(1), "2 попытки: узел 4");
}

TEST(AtTheEnd, SolutionAfterGradingPutsTheWrongRowRight)
{
    PracticeSession session(tenEdge(), {}, Mode::AtEnd);
    writeSteps(session, 0, 7, true);
    ASSERT_TRUE(session.graded());
    EXPECT_EQ(session.showSolution(), "Решение показано до конца.");
    EXPECT_EQ(session.text(1, NodeFour), "22 / 2");
    EXPECT_EQ(session.given(1), RowGiven::Solution);
    EXPECT_EQ(session.given(2), RowGiven::None);
    EXPECT_TRUE(session.closed());
    EXPECT_EQ(session.historyText(1), "1 попытка: узел 4; затем показано");
    EXPECT_EQ(session.scoreText(), "Верно с первой попытки: 6 из 7 шагов · попыток: 7 · "
                                   "подсказок: 0 · решение показано: 1 шаг");
}

// Three rows written, the second wrong, then «Показать решение»: the student's rows are
// graded, the rest shown, and the score says both.
TEST(AtTheEnd, SolutionBeforeGradingGradesTheStudentsRows)
{
    PracticeSession session(tenEdge(), {}, Mode::AtEnd);
    writeSteps(session, 0, 3, true);
    EXPECT_EQ(session.showSolution(),
              "Решение показано до конца. Строки студента проверены. Шаг 1: одна ошибка — Стр. "
              "5: 2 → 4, 7 + 15 = 22, не 21 — метка узла 4 должна стать 22\u00A0/\u00A02.");
    EXPECT_EQ(session.rowCount(), 7);
    EXPECT_TRUE(session.verdict(0)->right());
    EXPECT_EQ(session.given(0), RowGiven::None);
    EXPECT_EQ(session.given(1), RowGiven::Solution);
    EXPECT_EQ(session.given(2), RowGiven::None);
    for (int row = 3; row < 7; ++row)
        EXPECT_EQ(session.given(row), RowGiven::Solution) << row;
    EXPECT_EQ(session.scoreText(), "Верно с первой попытки: 2 из 7 шагов · попыток: 3 · "
                                   "подсказок: 0 · решение показано: 5 шагов");
}

TEST(AtTheEnd, NoMoreRowsThanTheAlgorithmHasSteps)
{
    PracticeSession session(tenEdge(), {}, Mode::AtEnd);
    writeSteps(session, 0, 1, false);
    // Node 1 named again and again: nothing new is made permanent, the table never ends
    // by the student's rows, and still stops at the program's seven.
    for (int guard = 0; guard < 20 && !session.finished(); ++guard) {
        const int row = session.rowToWrite();
        session.setText(row, 0, "1");
        session.check(row);
    }
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(session.rowCount(), 7);
    EXPECT_EQ(session.score().steps, 7);
    EXPECT_EQ(session.score().rightFirstTry, 1);
}

TEST(AtTheEnd, NothingWrittenNothingGraded)
{
    PracticeSession session(tenEdge(), {}, Mode::AtEnd);
    EXPECT_EQ(session.gradeTable(), "Впишите хотя бы одну строку: проверять пока нечего");
    EXPECT_FALSE(session.graded());
    EXPECT_EQ(session.rowCount(), 1);
}

struct HistoryCase
{
    const char* name;
    std::vector<std::vector<int>> tries; // the wrong columns of each try; {} is right
    RowGiven given;
    const char* text;
};

class History : public ::testing::TestWithParam<HistoryCase>
{
};

TEST_P(History, SaysTheTriesAndTheFirstWrongCells)
{
    const HistoryCase& c = GetParam();
    route::PracticeRowRecord row;
    row.given = c.given;
    for (const std::vector<int>& wrong : c.tries)
        row.tries.push_back(route::PracticeTry{{}, wrong.empty(), wrong});
    EXPECT_EQ(route::RowHistoryText(row, {0, 1, 2, 3, 4, 5, 6, 12}), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, History,
    ::testing::Values(
        HistoryCase{"RightFirstTime", {{}}, RowGiven::None, ""},
        HistoryCase{"NotChecked", {}, RowGiven::None, ""},
        HistoryCase{"MendedOnce", {{4}, {}}, RowGiven::None, "2 попытки: узел 4"},
        HistoryCase{"SeveralCells",
                    {{0, 4, 6}, {4}, {}},
                    RowGiven::None,
                    "3 попытки: постоянный узел, узлы 4 и 6"},
        HistoryCase{"FiveTries", {{7}, {7}, {7}, {7}, {}}, RowGiven::None, "5 попыток: узел 12"},
        HistoryCase{"HintAlone", {}, RowGiven::Hint, "подсказка"},
        HistoryCase{
            "WrongThenShown", {{4}}, RowGiven::Solution, "1 попытка: узел 4; затем показано"},
        HistoryCase{"ShownAlone", {}, RowGiven::Solution, "показано"}));

// What the page shows is enough to count the score: a row right with no note under it is
// a row right at the first try.
TEST(History, RightRowsWithoutANoteAreTheScore)
{
    PracticeSession session(tenEdge(), {}, Mode::EachStep);
    writeSteps(session, 0, 2, true);
    type(session, 1, {"", "", "", "", "22 / 2", "", "", ""});
    session.check(1);
    session.showStep();
    writeSteps(session, 3, 4, false);
    // Step 4 named node 5 under strict ties: wrong, then shown.
    session.changeSettings({true}, Mode::EachStep);
    type(session, 4, {"5", "", "", "", "", "", "", ""});
    session.check(4);
    session.showSolution();
    int clean = 0;
    for (int row = 0; row < session.rowCount(); ++row)
        clean += session.verdict(row)->right() && session.historyText(row).empty() ? 1 : 0;
    EXPECT_EQ(clean, session.score().rightFirstTry);
    EXPECT_EQ(session.historyText(2), "подсказка");
}

// Random graphs, ties and negative weights among them, through the whole attempt: the
// program's own rows typed cell by cell score full marks in either mode; one slip handed
// in at the end costs its row until mended; the solution from nothing is the program's
// table; and the record read back is the same attempt.
TEST(RandomAttempts, TypedShownSlippedAndMended)
{
    std::mt19937 random(20270103);
    int slips = 0;
    int mends = 0;
    for (int g = 0; g < 400; ++g) {
        route::TEdgeTable edges{};
        const int nodes = std::uniform_int_distribution<int>(3, 12)(random);
        std::uniform_int_distribution<int> node(1, nodes);
        std::uniform_int_distribution<int> weight(g % 2 == 1 ? -3 : 0, 9);
        const auto pick = [&] {
            const int n = node(random);
            return n == nodes ? route::GoalNode : n;
        };
        const int lines = std::uniform_int_distribution<int>(1, 25)(random);
        for (int k = 0; k < lines; ++k)
            edges[static_cast<std::size_t>(k)] = {pick(), pick(), weight(random)};
        const route::Practice practice = route::MakePractice(edges);
        const std::vector<route::PracticeRow> right =
            route::CompleteFrom(practice, route::StartState());

        PracticeSession shown(practice, {}, Mode::EachStep);
        shown.showSolution();
        ASSERT_EQ(shown.rowCount(), static_cast<int>(right.size())) << "graph " << g;
        ASSERT_EQ(shown.score().solution, shown.rowCount());

        for (const Mode mode : {Mode::EachStep, Mode::AtEnd}) {
            PracticeSession session(practice, {true}, mode);
            const auto typeRow = [&](int row, const route::PracticeRow& cells) {
                for (int column = 0; column < session.columnCount(); ++column) {
                    const std::int32_t n = session.nodeAt(column);
                    if (session.editable(row, column))
                        session.setText(row, column,
                                        n == 0 ? std::to_string(cells.madePermanent)
                                               : route::LabelText(cells.labels[n]));
                }
            };
            // At the end, one cell of one row off; the rows below it carried on from it, as
            // the algorithm goes on from the student's own rows.
            const int slip = mode == Mode::AtEnd
                                 ? std::uniform_int_distribution<int>(
                                       0, static_cast<int>(right.size()) - 1)(random)
                                 : -1;
            route::PracticeState state = route::StartState();
            for (int row = 0; !session.finished() && row < session.maxRows(); ++row) {
                ASSERT_EQ(session.rowToWrite(), row) << "graph " << g;
                const route::AlgorithmStep step = route::NextStep(practice, state, 0, true);
                route::PracticeRow cells{step.madePermanent, step.labels};
                const std::int32_t off = practice.trace.nodes.back();
                if (row == slip && session.editable(row, session.columnCount() - 1))
                    cells.labels[off] = route::NodeLabel{true, 424242, 1, 0};
                typeRow(row, cells);
                session.check(row);
                state = route::Advance(practice, state, cells);
            }
            ASSERT_TRUE(session.finished()) << "graph " << g;
            const route::PracticeScore score = session.score();
            EXPECT_LE(score.steps - score.rightFirstTry, 1) << "graph " << g;
            slips += score.steps - score.rightFirstTry;
            const PracticeSession again(practice, session.record());
            EXPECT_EQ(again.scoreText(), session.scoreText());
            // Mended from the top, each wrong row as the algorithm makes it from the rows
            // above; a row mended may leave the one below it wrong, never for ever.
            for (int guard = 0; session.rowToWrite() >= 0 && guard < 30; ++guard) {
                const int row = session.rowToWrite();
                ASSERT_TRUE(session.verdict(row)) << "graph " << g;
                typeRow(row, session.verdict(row)->expected);
                ++mends;
                EXPECT_EQ(session.check(row), route::RowTitle(practice, row) + ": верно")
                    << "graph " << g;
            }
            EXPECT_TRUE(session.closed()) << "graph " << g;
        }
    }
    EXPECT_GT(slips, 100);
    EXPECT_GE(mends, slips);
}

TEST(Record, ReadBackGivesTheSameAttempt)
{
    PracticeSession session(tenEdge(), {}, Mode::AtEnd);
    writeSteps(session, 0, 7, true);
    session.setText(1, NodeFour, "23 / 2");
    session.check(1);
    const PracticeSession again(tenEdge(), session.record());
    EXPECT_EQ(again.scoreText(), session.scoreText());
    EXPECT_EQ(again.rowToWrite(), 1);
    for (int row = 0; row < session.rowCount(); ++row) {
        EXPECT_EQ(again.historyText(row), session.historyText(row));
        EXPECT_EQ(again.verdict(row).has_value(), session.verdict(row).has_value());
        if (session.verdict(row)) {
            EXPECT_EQ(again.verdict(row)->sentence, session.verdict(row)->sentence);
        }
    }
}

TEST(Record, OneOfAnotherGraphIsRefused)
{
    PracticeSession session(tenEdge(), {}, Mode::EachStep);
    writeSteps(session, 0, 2, false);
    route::PracticeRecord record = session.record();
    record.rows[0].cells.pop_back();
    try {
        PracticeSession(tenEdge(), record);
        FAIL() << "a row one cell short was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Попытка «Проверь себя» не подходит к этому списку ветвей");
    }
    record = session.record();
    record.rows[0].tries.back().cells[0] = "x";
    EXPECT_THROW(PracticeSession(tenEdge(), record), std::invalid_argument);
}

} // namespace

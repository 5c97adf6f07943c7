// An attempt at the ten-edge example as the window drives it: rows typed cell by cell,
// checked, shown; the score after each way through.
#include "route/practice/practice_session.h"
#include "route/route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using route::PracticeSession;
using Mode = PracticeSession::Mode;

const std::vector<std::string> TenEdgeExample = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                 "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                 "5,12=9;", "6,5=9;"};

// The cells a student changes in each step, column by column: «Постоянный», then nodes 1,
// 2, 3, 4, 5, 6, 12; empty where the copy from the row above stays.
const std::vector<std::vector<std::string>> TenEdgeSteps = {
    {"1", "", "7/1", "9 / 1", "", "", "14 / 1", ""},
    {"2", "", "", "", "22 / 2", "", "", ""},
    {"3", "", "", "", "20 / 3", "", "11 / 3", ""},
    {"6", "", "", "", "", "20 / 6", "", ""},
    {"4", "", "", "", "", "", "", ""},
    {"5", "", "", "", "", "", "", "29 / 5"},
    {"12", "", "", "", "", "", "", ""},
};

PracticeSession tenEdge(Mode mode)
{
    return PracticeSession(route::MakePractice(route::ReadEdgeList(TenEdgeExample)), {}, mode);
}

void type(PracticeSession& session, const std::vector<std::string>& cells)
{
    for (int column = 0; column < session.columnCount(); ++column) {
        if (!cells[static_cast<std::size_t>(column)].empty()) {
            EXPECT_TRUE(session.setText(session.rowToWrite(), column,
                                        cells[static_cast<std::size_t>(column)]));
        }
    }
}

TEST(PracticeSession, EveryStepRightFirstTime)
{
    PracticeSession session = tenEdge(Mode::EachStep);
    EXPECT_EQ(session.text(0, 1), "0");
    EXPECT_EQ(session.text(0, 4), "∞");
    for (std::size_t step = 0; step < TenEdgeSteps.size(); ++step) {
        type(session, TenEdgeSteps[step]);
        EXPECT_EQ(session.checkStep(), "Шаг " + std::to_string(step) + ": верно");
    }
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(session.scoreText(),
              "Верно с первой попытки: 7 из 7 шагов · попыток: 7 · подсказок: 0");
}

TEST(PracticeSession, NewRowCopiesTheOneAboveWithPermanentLabelsLocked)
{
    PracticeSession session = tenEdge(Mode::EachStep);
    type(session, TenEdgeSteps[0]);
    session.checkStep();
    EXPECT_EQ(session.rowCount(), 2);
    EXPECT_EQ(session.text(1, 0), "");
    EXPECT_EQ(session.text(1, 2), "7 / 1");
    EXPECT_FALSE(session.editable(1, 1)); // node 1, permanent
    EXPECT_TRUE(session.editable(1, 2));
    EXPECT_FALSE(session.editable(0, 2)); // a row checked stays as it is
    EXPECT_FALSE(session.setText(1, 1, "5"));
}

TEST(PracticeSession, WrongCellThenMendedThenHint)
{
    PracticeSession session = tenEdge(Mode::EachStep);
    type(session, TenEdgeSteps[0]);
    session.checkStep();
    type(session, TenEdgeSteps[1]);
    session.setText(1, 4, "21 / 2");
    EXPECT_EQ(session.checkStep(), "Шаг 1: одна ошибка — Стр. 5: 2 → 4, 7 + 15 = 22, не 21 — "
                                   "метка узла 4 должна стать 22\u00A0/\u00A02.");
    const route::CellVerdict* cell = session.cellVerdict(1, 4);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->right());
    EXPECT_TRUE(session.cellVerdict(1, 0)->right());
    // An entry that is no label is said at once; the text stays and nothing is counted.
    session.setText(1, 4, "22 /");
    EXPECT_EQ(session.checkStep(),
              "Шаг 1, узел 4: После «/» нужен номер узла, откуда пришла метка: «22\u00A0/\u00A02»");
    EXPECT_EQ(session.text(1, 4), "22 /");
    session.setText(1, 4, "22 / 2");
    EXPECT_EQ(session.checkStep(), "Шаг 1: верно");
    EXPECT_EQ(session.showStep(), "Шаг 2: показан верный шаг");
    EXPECT_EQ(session.text(2, 6), "11 / 3");
    session.showSolution();
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(session.rowCount(), 7);
    EXPECT_EQ(session.given(2), route::RowGiven::Hint);
    EXPECT_EQ(session.given(3), route::RowGiven::Solution);
    EXPECT_EQ(session.scoreText(), "Верно с первой попытки: 1 из 7 шагов · попыток: 3 · "
                                   "подсказок: 1 · решение показано: 4 шага");
}

TEST(PracticeSession, AtTheEndOneSlipCostsOneRow)
{
    PracticeSession session = tenEdge(Mode::AtEnd);
    std::vector<std::vector<std::string>> steps = TenEdgeSteps;
    steps[1][4] = "21 / 2"; // carried on below: node 4 stays 21 until node 3 lowers it
    for (const auto& cells : steps) {
        type(session, cells);
        session.checkStep();
    }
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(session.scoreText(),
              "Верно с первой попытки: 6 из 7 шагов · попыток: 7 · подсказок: 0");
    EXPECT_FALSE(session.verdict(1)->right());
    EXPECT_TRUE(session.verdict(2)->right());
}

} // namespace

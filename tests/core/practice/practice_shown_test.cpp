// «Показать верный шаг» and «Показать решение» after a step where two labels tie: the row
// shown keeps the node the student named where the tie rule allows it, mends only the
// wrong cells, and the rows below follow on from that choice.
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

// Steps 0 to 3 as the step window has them; after them nodes 4 and 5 both have 20.
// Columns: «Постоянный», then nodes 1, 2, 3, 4, 5, 6, 12; empty where the copy stays.
const std::vector<std::vector<std::string>> StepsToTheTie = {
    {"1", "", "7/1", "9 / 1", "", "", "14 / 1", ""},
    {"2", "", "", "", "22 / 2", "", "", ""},
    {"3", "", "", "", "20 / 3", "", "11 / 3", ""},
    {"6", "", "", "", "", "20 / 6", "", ""},
};
constexpr int TieRow = 4;
constexpr int NodeTwelve = 7;

void type(PracticeSession& session, int row, const std::vector<std::string>& cells)
{
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (!cells[column].empty()) {
            ASSERT_TRUE(session.setText(row, static_cast<int>(column), cells[column]));
        }
    }
}

enum class Shown { Step, Solution };

struct TieCase
{
    const char* name;
    bool strictTies;
    Mode mode;
    bool checked; // step 4 checked (or, at the end, the table graded) before the showing
    Shown shown;
    const char* madePermanent; // row 4 as shown
    const char* nodeTwelve;    // row 4's node 12 as shown
    const char* nextPermanent; // row 5 once the solution is shown
};

class TieShown : public ::testing::TestWithParam<TieCase>
{
};

TEST_P(TieShown, KeepsTheStudentsChoice)
{
    const TieCase& c = GetParam();
    PracticeSession session(route::MakePractice(route::ReadEdgeList(TenEdgeExample)),
                            {c.strictTies}, c.mode);
    for (const auto& cells : StepsToTheTie) {
        const int row = session.rowToWrite();
        type(session, row, cells);
        session.check(row);
    }
    // Node 5 named in the tie, node 12 given 28 where 20 + 9 makes 29.
    type(session, TieRow, {"5", "", "", "", "", "", "", "28 / 5"});
    if (c.mode == Mode::AtEnd && c.checked) {
        // The rest of the table follows on from the student's rows, and is graded.
        session.check(TieRow);
        type(session, TieRow + 1, {"4"});
        session.check(TieRow + 1);
        type(session, TieRow + 2, {"12"});
        session.check(TieRow + 2);
        ASSERT_TRUE(session.graded());
    } else if (c.checked) {
        session.check(TieRow);
        ASSERT_EQ(session.cellVerdict(TieRow, 0)->right(), !c.strictTies);
        ASSERT_FALSE(session.cellVerdict(TieRow, NodeTwelve)->right());
    }
    ASSERT_EQ(session.rowToWrite(), TieRow);

    if (c.shown == Shown::Step)
        EXPECT_EQ(session.showStep(), "Шаг 4: показан верный шаг");
    else
        session.showSolution();
    EXPECT_EQ(session.text(TieRow, 0), c.madePermanent);
    EXPECT_EQ(session.text(TieRow, NodeTwelve), c.nodeTwelve);

    session.showSolution();
    EXPECT_EQ(session.rowCount(), 7);
    EXPECT_EQ(session.text(TieRow + 1, 0), c.nextPermanent);
    EXPECT_EQ(session.text(TieRow + 2, 0), "12");
    EXPECT_EQ(session.text(TieRow + 2, NodeTwelve), "29 / 5");
    EXPECT_TRUE(session.closed());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TieShown,
    ::testing::Values(TieCase{"SolutionAfterTheCheck", false, Mode::EachStep, true, Shown::Solution,
                              "5", "29 / 5", "4"},
                      TieCase{"StepAfterTheCheck", false, Mode::EachStep, true, Shown::Step, "5",
                              "29 / 5", "4"},
                      TieCase{"StepBeforeAnyCheck", false, Mode::EachStep, false, Shown::Step, "5",
                              "29 / 5", "4"},
                      TieCase{"SolutionAfterGradingAtTheEnd", false, Mode::AtEnd, true,
                              Shown::Solution, "5", "29 / 5", "4"},
                      // Under «строго» node 5 is no choice: the row is the smaller number's.
                      TieCase{"StrictTiesTakeTheSmallerNumber", true, Mode::EachStep, true,
                              Shown::Solution, "4", "∞", "5"}),
    [](const ::testing::TestParamInfo<TieCase>& info) { return info.param.name; });

} // namespace

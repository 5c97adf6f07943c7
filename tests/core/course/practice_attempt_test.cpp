// A practice saved as an attempt, opened again and carried on: the same table, the same
// marks and score, and the record of the carried-on attempt counting what came after.
#include "route/course/attempt_totals.h"
#include "route/course/practice_attempt.h"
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

route::Practice tenEdge()
{
    return route::MakePractice(route::ReadEdgeList(TenEdgeExample));
}

void write(PracticeSession& session, std::size_t step, const std::string& nodeFour = "")
{
    std::vector<std::string> cells = TenEdgeSteps[step];
    if (!nodeFour.empty())
        cells[4] = nodeFour;
    const int row = session.rowToWrite();
    for (int column = 0; column < session.columnCount(); ++column) {
        if (!cells[static_cast<std::size_t>(column)].empty())
            session.setText(row, column, cells[static_cast<std::size_t>(column)]);
    }
    session.check(row);
}

route::AttemptHeading heading(const std::string& saved)
{
    return {"deyroute 1.0.0", "Иванов Иван",          "1001", TenEdgeExample,
            482913u,          "2027-01-03T10:15:00Z", saved};
}

// What a student sees of a session: every cell's text and mark, each row's history, the
// score.
std::vector<std::string> seen(const PracticeSession& session)
{
    std::vector<std::string> lines;
    for (int row = 0; row < session.rowCount(); ++row) {
        std::string line = session.historyText(row) + " |";
        for (int column = 0; column < session.columnCount(); ++column) {
            const route::CellVerdict* verdict = session.cellVerdict(row, column);
            line +=
                " " + session.text(row, column) + (verdict ? (verdict->right() ? "✓" : "✗") : "");
        }
        lines.push_back(line);
    }
    lines.push_back(session.scoreText());
    return lines;
}

TEST(PracticeAttempt, SavedOpenedCarriedOnSavedAgain)
{
    PracticeSession session(tenEdge(), {}, Mode::EachStep);
    write(session, 0);
    write(session, 1, "21 / 2"); // a slip
    write(session, 1);           // mended
    session.showStep();          // a hint for step 2
    const route::AttemptRecord saved =
        route::RecordOfPractice(session, heading("2027-01-03T10:30:00Z"));
    EXPECT_EQ(saved.rightFirstTry, session.score().rightFirstTry);
    EXPECT_EQ(saved.tries, session.score().tries);
    EXPECT_EQ(saved.hints, 1);
    EXPECT_FALSE(saved.finished);
    EXPECT_TRUE(route::SummaryOf(saved, "f").read);

    PracticeSession opened(tenEdge(), route::PracticeOfRecord(saved));
    EXPECT_EQ(seen(opened), seen(session));
    // Saved again untouched, the record is the same to its check value.
    EXPECT_EQ(route::RecordOfPractice(opened, heading("2027-01-03T10:30:00Z")).check, saved.check);

    for (std::size_t step = 3; step < TenEdgeSteps.size(); ++step)
        write(opened, step);
    const route::AttemptRecord done =
        route::RecordOfPractice(opened, heading("2027-01-03T11:00:00Z"));
    EXPECT_TRUE(done.finished);
    EXPECT_EQ(done.steps, 7);
    EXPECT_EQ(done.rightFirstTry, 5); // steps 0 and 3 to 6; step 1 slipped, step 2 shown
    EXPECT_EQ(done.tries, 7);
    EXPECT_EQ(route::AttemptGrade(route::SummaryOf(done, "f")), 71);
    EXPECT_EQ(route::SummaryOf(done, "f").seconds, 45 * 60);
}

TEST(PracticeAttempt, AtTheEndWithTheSolutionShownEarnsNothing)
{
    PracticeSession session(tenEdge(), {true}, Mode::AtEnd);
    write(session, 0);
    write(session, 1);
    session.showSolution();
    const route::AttemptRecord saved =
        route::RecordOfPractice(session, heading("2027-01-03T10:20:00Z"));
    EXPECT_TRUE(saved.atEnd);
    EXPECT_TRUE(saved.strictTies);
    EXPECT_TRUE(saved.solutionShown);
    EXPECT_GT(saved.solutionRows, 0);
    const route::AttemptSummary summary = route::SummaryOf(saved, "f");
    EXPECT_TRUE(summary.read);
    EXPECT_EQ(route::AttemptGrade(summary), 0);

    PracticeSession opened(tenEdge(), route::PracticeOfRecord(saved));
    EXPECT_EQ(seen(opened), seen(session));
    EXPECT_TRUE(opened.closed());
}

} // namespace

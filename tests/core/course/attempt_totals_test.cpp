// Attempts totalled into a gradebook: a row per student with the best attempt, a model
// answer looked at earning nothing, and every file that is no attempt kept as a row.
#include "route/course/attempt_record.h"
#include "route/course/attempt_totals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using route::AttemptSummary;

AttemptSummary attempt(const std::string& file, const std::string& name, const std::string& id,
                       int right, int steps, int tries, bool finished = true)
{
    AttemptSummary a;
    a.file = file;
    a.read = true;
    a.name = name;
    a.id = id;
    a.rightFirstTry = right;
    a.steps = steps;
    a.tries = tries;
    a.finished = finished;
    return a;
}

TEST(AttemptGradeTest, IsTheShareRightAtTheFirstTry)
{
    EXPECT_EQ(route::AttemptGrade(attempt("a", "А", "1", 5, 7, 9)), 71);
    EXPECT_EQ(route::AttemptGrade(attempt("a", "А", "1", 7, 7, 7)), 100);
    EXPECT_EQ(route::AttemptGrade(attempt("a", "А", "1", 1, 8, 3)), 13); // 12.5 rounded up
    EXPECT_EQ(route::AttemptGrade(attempt("a", "А", "1", 0, 0, 0)), 0);
    AttemptSummary looked = attempt("a", "А", "1", 6, 7, 7);
    looked.solutionShown = true;
    EXPECT_EQ(route::AttemptGrade(looked), 0);
    AttemptSummary edited = attempt("a", "А", "1", 7, 7, 7);
    edited.read = false;
    EXPECT_EQ(route::AttemptGrade(edited), 0);
}

TEST(TotalAttemptsTest, BestAttemptPerStudentThenFilesNotRead)
{
    AttemptSummary looked = attempt("petrov-2", "Петров Пётр", "2", 7, 7, 7);
    looked.solutionShown = true;
    AttemptSummary edited = attempt("sidorov", "Сидоров Сидор", "3", 7, 7, 7);
    edited.read = false;
    edited.problem = "изменён";
    AttemptSummary foreign;
    foreign.file = "notes.txt";
    foreign.problem = "не файл попытки";
    const std::vector<AttemptSummary> attempts = {
        attempt("petrov-1", "Петров Пётр", "2", 3, 7, 12), edited,
        attempt("ivanov-1", "Иванов Иван", "1", 5, 7, 9, false), looked, foreign,
        attempt("ivanov-2", "Иванов Иван", "1", 5, 7, 8, true),
        // A namesake with another ID is another student.
        attempt("ivanov-other", "Иванов Иван", "9", 2, 7, 9)};
    const std::vector<route::GradeRow> rows = route::TotalAttempts(attempts);
    std::vector<std::string> summary;
    for (const route::GradeRow& row : rows)
        summary.push_back(row.best.file + " ×" + std::to_string(row.attempts));
    EXPECT_EQ(summary, (std::vector<std::string>{"ivanov-2 ×2", "ivanov-other ×1", "petrov-1 ×2",
                                                 "sidorov ×1", "notes.txt ×1"}));
}

TEST(TotalAttemptsTest, StudentsWithoutAnIdAreToldApartByName)
{
    const std::vector<route::GradeRow> rows = route::TotalAttempts(
        {attempt("a", "Иванов Иван", "", 1, 7, 9), attempt("b", "Иванов Иван", "", 2, 7, 9),
         attempt("c", "Петров Пётр", "", 2, 7, 9)});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].best.file, "b");
    EXPECT_EQ(rows[0].attempts, 2);
}

TEST(DurationTextTest, HoursMinutesSeconds)
{
    EXPECT_EQ(route::DurationText(0), "0:00:00");
    EXPECT_EQ(route::DurationText(725), "0:12:05");
    EXPECT_EQ(route::DurationText(3 * 3600 + 59), "3:00:59");
    EXPECT_EQ(route::DurationText(std::nullopt), "");
}

route::AttemptRecord sampleRecord()
{
    route::AttemptRecord record;
    record.program = "deyroute 1.0.0";
    record.studentName = "Иванов Иван";
    record.studentId = "1001";
    record.lines = {"1,2=7;", "2,12=5;"};
    record.seed = 482913;
    route::AttemptRow row;
    row.cells = {"1", "0", "7 / 1", "∞"};
    row.tries = {{{"1", "0", "8 / 1", "∞"}, false, {2}}, {row.cells, true, {}}};
    record.rows = {row};
    record.started = "2027-01-03T10:15:00Z";
    record.saved = "2027-01-03T10:40:12Z";
    record.rightFirstTry = 0;
    record.steps = 3;
    record.tries = 2;
    record.check = route::AttemptCheckValue(record);
    return record;
}

// Every field is under the check value: a change to any of them is seen.
TEST(AttemptRecordTest, AnyChangeBreaksTheCheckValue)
{
    const route::AttemptRecord record = sampleRecord();
    EXPECT_TRUE(route::SummaryOf(record, "f").read);
    const std::vector<std::pair<const char*, void (*)(route::AttemptRecord&)>> edits = {
        {"score", [](route::AttemptRecord& r) { r.rightFirstTry = 3; }},
        {"name", [](route::AttemptRecord& r) { r.studentName = "Петров Пётр"; }},
        {"id", [](route::AttemptRecord& r) { r.studentId = "1002"; }},
        {"a line", [](route::AttemptRecord& r) { r.lines[1] = "2,12=6;"; }},
        {"the seed", [](route::AttemptRecord& r) { r.seed.reset(); }},
        {"a try's cell", [](route::AttemptRecord& r) { r.rows[0].tries[0].cells[2] = "7 / 1"; }},
        {"a try's verdict", [](route::AttemptRecord& r) { r.rows[0].tries[0].right = true; }},
        {"a try dropped",
         [](route::AttemptRecord& r) { r.rows[0].tries.erase(r.rows[0].tries.begin()); }},
        {"hints", [](route::AttemptRecord& r) { r.hints = 1; }},
        {"solution", [](route::AttemptRecord& r) { r.solutionShown = true; }},
        {"a given row",
         [](route::AttemptRecord& r) { r.rows[0].given = route::AttemptRow::Given::Hint; }},
        {"the time", [](route::AttemptRecord& r) { r.saved = "2027-01-03T10:20:12Z"; }},
        {"a line break moved between cells",
         [](route::AttemptRecord& r) { r.lines = {"1,2=7;\n2,12=5;"}; }},
        {"the mode", [](route::AttemptRecord& r) { r.atEnd = true; }},
        {"finished", [](route::AttemptRecord& r) { r.finished = true; }},
    };
    for (const auto& [what, edit] : edits) {
        route::AttemptRecord changed = record;
        edit(changed);
        const route::AttemptSummary summary = route::SummaryOf(changed, "f");
        EXPECT_FALSE(summary.read) << what;
        EXPECT_FALSE(summary.problem.empty()) << what;
        EXPECT_EQ(summary.name, changed.studentName) << what; // still said whose it claims to be
    }
}

TEST(AttemptRecordTest, TimeTakenFromTheTimesWritten)
{
    route::AttemptRecord record = sampleRecord();
    EXPECT_EQ(route::AttemptSeconds(record), 25 * 60 + 12);
    record.started = "2026-12-31T23:59:30Z";
    record.saved = "2027-01-01T00:00:10Z";
    EXPECT_EQ(route::AttemptSeconds(record), 40);
    record.saved = "2027-01-01 00:00:10";
    EXPECT_EQ(route::AttemptSeconds(record), std::nullopt);
    record.saved = "2026-12-31T23:00:00Z"; // before the start
    EXPECT_EQ(route::AttemptSeconds(record), std::nullopt);
}

} // namespace

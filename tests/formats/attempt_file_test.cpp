// Attempt files written and read back, and every kind of file that is no attempt to count:
// each said for what it is, never a crash, never taken for an attempt.
#include "formats/attempt_file.h"

#include <QByteArray>

#include <functional>

#include <gtest/gtest.h>

#include <string>

namespace {

route::AttemptRecord sampleRecord()
{
    route::AttemptRecord record;
    record.program = "deyroute 1.0.0";
    record.studentName = "Иванов \"Ваня\" Иван";
    record.studentId = "ivanov@school.ru";
    record.lines = {"1,2=7;", "2,12=5;", "10, 2=3;"};
    record.seed = 18446744073709551615u; // more digits than a JSON number keeps
    record.atEnd = true;
    record.strictTies = true;
    record.graded = true;
    route::AttemptRow row;
    row.cells = {"2", "0", "7 / 1", "∞"};
    row.written = true;
    row.tries = {{{"2", "0", "8 / 1", "∞"}, false, {2, 3}}, {row.cells, true, {}}};
    route::AttemptRow given;
    given.cells = {"12", "0", "7 / 1", "12 / 2"};
    given.given = route::AttemptRow::Given::Hint;
    record.rows = {row, given};
    record.started = "2027-01-03T10:15:00Z";
    record.saved = "2027-01-03T10:40:12Z";
    record.rightFirstTry = 0;
    record.steps = 3;
    record.tries = 2;
    record.hints = 1;
    record.check = route::AttemptCheckValue(record);
    return record;
}

TEST(AttemptFileTest, ReadsBackWhatWasWritten)
{
    const route::AttemptRecord record = sampleRecord();
    const QByteArray bytes = AttemptFileBytes(record);
    const AttemptFileContent back = ReadAttemptBytes(bytes);
    ASSERT_TRUE(back.record) << back.problem;
    EXPECT_EQ(back.record->check, record.check);
    EXPECT_EQ(route::AttemptCheckValue(*back.record), record.check); // every field came back
    EXPECT_EQ(back.record->seed, record.seed);
    EXPECT_EQ(back.record->rows[0].tries[0].wrong, (std::vector<int>{2, 3}));
    EXPECT_EQ(back.record->rows[1].given, route::AttemptRow::Given::Hint);
    EXPECT_TRUE(route::SummaryOf(*back.record, "f").read);
    // Plain UTF-8 text a teacher can read.
    EXPECT_TRUE(bytes.contains("\"name\": \"Иванов \\\"Ваня\\\" Иван\""));
    EXPECT_TRUE(bytes.contains("\"formatVersion\": 1"));
}

struct NotAnAttempt
{
    const char* name;
    std::function<QByteArray(QByteArray)> make;
    const char* problem; // the start of what is said
};

class AttemptFileProblem : public testing::TestWithParam<NotAnAttempt>
{
};

TEST_P(AttemptFileProblem, IsSaidForWhatItIs)
{
    const QByteArray bytes = GetParam().make(AttemptFileBytes(sampleRecord()));
    const AttemptFileContent content = ReadAttemptBytes(bytes);
    std::string problem = content.problem;
    if (content.record) {
        const route::AttemptSummary summary = route::SummaryOf(*content.record, "f");
        EXPECT_FALSE(summary.read);
        problem = summary.problem;
    }
    EXPECT_EQ(problem.rfind(GetParam().problem, 0), 0u) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Files, AttemptFileProblem,
    testing::Values(
        NotAnAttempt{"a_cell_edited",
                     [](QByteArray b) { return b.replace("\"7 / 1\"", "\"9 / 1\""); },
                     "файл изменён не программой"},
        NotAnAttempt{
            "the_score_edited",
            [](QByteArray b) { return b.replace("\"rightFirstTry\": 0", "\"rightFirstTry\": 3"); },
            "файл изменён не программой"},
        NotAnAttempt{"cut_in_half", [](QByteArray b) { return b.left(b.size() / 2); },
                     "файл попытки обрезан или испорчен ("},
        NotAnAttempt{"empty", [](QByteArray) { return QByteArray(); },
                     "не файл попытки: файл пуст"},
        NotAnAttempt{"an_edge_list", [](QByteArray) { return QByteArray("1,2=7;\r\n2,12=5;\r\n"); },
                     "не файл попытки: не JSON"},
        NotAnAttempt{
            "other_json",
            [](QByteArray) { return QByteArray("{\"name\": \"package\", \"version\": 1}"); },
            "не файл попытки: в нём нет"},
        NotAnAttempt{"a_json_list", [](QByteArray) { return QByteArray("[1, 2]"); },
                     "не файл попытки: в нём нет"},
        NotAnAttempt{
            "a_later_version",
            [](QByteArray b) { return b.replace("\"formatVersion\": 1", "\"formatVersion\": 2"); },
            "файл попытки версии 2: эта программа читает версию 1"},
        NotAnAttempt{"a_field_missing",
                     [](QByteArray b) { return b.replace("\"edgeList\"", "\"edges\""); },
                     "файл попытки испорчен: нет поля «edgeList»"},
        NotAnAttempt{"a_field_of_another_kind",
                     [](QByteArray b) {
                         return b.replace("\"strictTies\": true", "\"strictTies\": \"да\"");
                     },
                     "файл попытки испорчен: поле «strictTies» не true или false"},
        NotAnAttempt{"binary", [](QByteArray) { return QByteArray("\x89PNG\r\n\x1a\n\0\0", 10); },
                     "не файл попытки: не JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AttemptFileTest, FileNameFromTheStudent)
{
    EXPECT_EQ(AttemptFileName("Иванов Иван").toStdString(), "ivanov-ivan.deyattempt");
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

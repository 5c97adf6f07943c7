#include "practice_attempt.h"

namespace route {
namespace {

AttemptRow::Given givenOf(RowGiven given)
{
    switch (given) {
    case RowGiven::Hint:
        return AttemptRow::Given::Hint;
    case RowGiven::Solution:
        return AttemptRow::Given::Solution;
    case RowGiven::None:
        break;
    }
    return AttemptRow::Given::None;
}

RowGiven rowGivenOf(AttemptRow::Given given)
{
    switch (given) {
    case AttemptRow::Given::Hint:
        return RowGiven::Hint;
    case AttemptRow::Given::Solution:
        return RowGiven::Solution;
    case AttemptRow::Given::None:
        break;
    }
    return RowGiven::None;
}

} // namespace

AttemptRecord RecordOfPractice(const PracticeSession& session, const AttemptHeading& heading)
{
    const PracticeRecord& practice = session.record();
    AttemptRecord record;
    record.program = heading.program;
    record.studentName = heading.studentName;
    record.studentId = heading.studentId;
    record.lines = heading.lines;
    record.seed = heading.seed;
    record.atEnd = practice.mode == PracticeMode::AtEnd;
    record.strictTies = practice.settings.strictTies;
    record.graded = practice.graded;
    record.solutionShown = practice.solutionShown;
    for (const PracticeRowRecord& row : practice.rows) {
        AttemptRow saved;
        saved.cells = row.cells;
        saved.given = givenOf(row.given);
        saved.written = row.written;
        for (const PracticeTry& attempt : row.tries)
            saved.tries.push_back({attempt.cells, attempt.right, attempt.wrong});
        record.rows.push_back(saved);
    }
    record.started = heading.started;
    record.saved = heading.saved;
    const PracticeScore score = session.score();
    record.rightFirstTry = score.rightFirstTry;
    record.steps = score.steps;
    record.tries = score.tries;
    record.hints = score.hints;
    record.solutionRows = score.solution;
    record.finished = session.finished();
    record.check = AttemptCheckValue(record);
    return record;
}

PracticeRecord PracticeOfRecord(const AttemptRecord& record)
{
    PracticeRecord practice;
    practice.settings.strictTies = record.strictTies;
    practice.mode = record.atEnd ? PracticeMode::AtEnd : PracticeMode::EachStep;
    practice.graded = record.graded;
    practice.solutionShown = record.solutionShown;
    for (const AttemptRow& row : record.rows) {
        PracticeRowRecord kept;
        kept.cells = row.cells;
        kept.given = rowGivenOf(row.given);
        kept.written = row.written;
        for (const AttemptTry& attempt : row.tries)
            kept.tries.push_back({attempt.cells, attempt.right, attempt.wrong});
        practice.rows.push_back(kept);
    }
    return practice;
}

} // namespace route

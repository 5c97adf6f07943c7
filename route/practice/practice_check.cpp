#include "practice_check.h"

#include <algorithm>

namespace route {
namespace {

std::string errorsText(int count)
{
    static const char* const words[] = {"", "одна", "две", "три", "четыре"};
    const std::string amount = count < 5 ? words[count] : std::to_string(count);
    const int last = count % 10;
    const bool teens = count % 100 >= 11 && count % 100 <= 14;
    if (last == 1 && !teens)
        return amount + " ошибка";
    if (last >= 2 && last <= 4 && !teens)
        return amount + " ошибки";
    return amount + " ошибок";
}

CellVerdict checkPermanent(const PracticeState& previous, const AlgorithmStep& step,
                           std::int32_t named)
{
    CellVerdict verdict{named, CellReason::Right, {}};
    if (named == step.madePermanent)
        return verdict;
    const bool tied =
        std::find(step.choices.begin(), step.choices.end(), named) != step.choices.end();
    if (named == 0)
        verdict.reason = CellReason::NoneNamed;
    else if (previous.permanent[named])
        verdict.reason = CellReason::AlreadyPermanent;
    else if (tied)
        verdict.reason = CellReason::TieToSmaller;
    else
        verdict.reason = CellReason::NotSmallest;
    verdict.sentence = PermanentReason(verdict.reason, named, previous, step);
    return verdict;
}

std::string verdictSentence(const RowVerdict& verdict)
{
    if (verdict.extra)
        return verdict.title + ": лишний — расчёт уже окончен";
    const int errors = verdict.errors();
    if (errors == 0)
        return verdict.title + ": верно";
    std::string text = verdict.title + ": " + errorsText(errors) + " —";
    if (verdict.permanent && !verdict.permanent->right())
        text += ' ' + verdict.permanent->sentence + '.';
    for (const CellVerdict& cell : verdict.cells) {
        if (!cell.right())
            text += ' ' + cell.sentence + '.';
    }
    return text;
}

} // namespace

int RowVerdict::errors() const
{
    if (extra)
        return 1;
    int count = permanent && !permanent->right() ? 1 : 0;
    for (const CellVerdict& cell : cells)
        count += cell.right() ? 0 : 1;
    return count;
}

RowVerdict CheckRow(const Practice& practice, const PracticeState& previous,
                    const PracticeRow& entered, const PracticeSettings& settings)
{
    RowVerdict verdict;
    verdict.row = previous.rows;
    verdict.title = RowTitle(practice, previous.rows);
    if (previous.finished) {
        verdict.extra = true;
        verdict.expected.labels = previous.labels;
        verdict.sentence = verdictSentence(verdict);
        return verdict;
    }
    const AlgorithmStep step =
        NextStep(practice, previous, entered.madePermanent, settings.strictTies);
    verdict.expected = PracticeRow{step.madePermanent, step.labels};
    if (practice.dijkstra())
        verdict.permanent = checkPermanent(previous, step, entered.madePermanent);
    for (const std::int32_t node : practice.trace.nodes) {
        const CellFault fault = LabelFault(practice, previous, step, node, entered.labels[node]);
        verdict.cells.push_back(CellVerdict{node, fault.reason, fault.sentence});
    }
    verdict.sentence = verdictSentence(verdict);
    return verdict;
}

int TableGrade::right() const
{
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const RowVerdict& row) { return row.right(); }));
}

TableGrade GradeTable(const Practice& practice, const std::vector<PracticeRow>& rows,
                      const PracticeSettings& settings)
{
    TableGrade grade;
    PracticeState state = StartState();
    for (const PracticeRow& row : rows) {
        grade.rows.push_back(CheckRow(practice, state, row, settings));
        if (state.finished)
            ++state.rows; // only to name the rows written after the end
        else
            state = Advance(practice, state, row);
    }
    grade.missing = static_cast<int>(CompleteFrom(practice, state).size());
    return grade;
}

} // namespace route

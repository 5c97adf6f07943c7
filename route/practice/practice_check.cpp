#include "practice_check.h"

#include "text_format.h"
#include "translate.h"

#include <algorithm>

namespace route {
namespace {

// «одна ошибка» … «четыре ошибки» in words, as one says them; more in digits.
std::string errorsText(int count)
{
    static const char* const Words[] = {
        ROUTE_TEXT("PracticeCheck", "одна ошибка"),
        ROUTE_TEXT("PracticeCheck", "две ошибки"),
        ROUTE_TEXT("PracticeCheck", "три ошибки"),
        ROUTE_TEXT("PracticeCheck", "четыре ошибки"),
    };
    if (count >= 1 && count <= 4)
        return Translate("PracticeCheck", Words[count - 1]);
    return Translate("PracticeCheck", "%n ошибка|%n ошибки|%n ошибок", nullptr, count);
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
        return Format(Translate("PracticeCheck", "%1: лишний — расчёт уже окончен"), verdict.title);
    const int errors = verdict.errors();
    if (errors == 0)
        return Format(Translate("PracticeCheck", "%1: верно"), verdict.title);
    // Each wrong cell's reason a sentence of its own.
    std::string reasons;
    const auto add = [&reasons](const std::string& sentence) {
        reasons += (reasons.empty() ? "" : " ") + sentence + '.';
    };
    if (verdict.permanent && !verdict.permanent->right())
        add(verdict.permanent->sentence);
    for (const CellVerdict& cell : verdict.cells) {
        if (!cell.right())
            add(cell.sentence);
    }
    return Format(Translate("PracticeCheck", "%1: %2 — %3"), verdict.title, errorsText(errors),
                  reasons);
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

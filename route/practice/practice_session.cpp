#include "practice_session.h"

#include "dijkstra_sentences.h"
#include "practice_entry.h"

#include <utility>

namespace route {

PracticeSession::PracticeSession(Practice practice, PracticeSettings settings, Mode mode)
    : practice_(std::move(practice)), settings_(settings), mode_(mode), state_(StartState())
{
    openRow();
}

int PracticeSession::columnCount() const
{
    return static_cast<int>(practice_.trace.nodes.size()) + (practice_.dijkstra() ? 1 : 0);
}

std::int32_t PracticeSession::nodeAt(int column) const
{
    const int first = practice_.dijkstra() ? 1 : 0;
    return column < first ? 0 : practice_.trace.nodes.at(static_cast<std::size_t>(column - first));
}

const std::string& PracticeSession::text(int row, int column) const
{
    return rows_.at(static_cast<std::size_t>(row)).texts.at(static_cast<std::size_t>(column));
}

bool PracticeSession::editable(int row, int column) const
{
    if (finished_ || row != currentRow() || column < 0 || column >= columnCount())
        return false;
    const std::int32_t node = nodeAt(column);
    return node == 0 || !(practice_.dijkstra() && state_.permanent[node]);
}

bool PracticeSession::setText(int row, int column, const std::string& text)
{
    if (!editable(row, column))
        return false;
    Row& edited = rows_.back();
    edited.texts[static_cast<std::size_t>(column)] = text;
    // A verdict is about the text it checked.
    edited.verdict.reset();
    return true;
}

std::string PracticeSession::entryError(int row, int column) const
{
    const std::int32_t node = nodeAt(column);
    const std::string& cell = text(row, column);
    if (node == 0)
        return ReadNodeEntry(cell, practice_.trace.nodes).error;
    return ReadLabelEntry(cell).error;
}

const std::optional<RowVerdict>& PracticeSession::verdict(int row) const
{
    return rows_.at(static_cast<std::size_t>(row)).verdict;
}

const CellVerdict* PracticeSession::cellVerdict(int row, int column) const
{
    const std::optional<RowVerdict>& checked = verdict(row);
    if (!checked || checked->extra)
        return nullptr;
    if (nodeAt(column) == 0)
        return checked->permanent ? &*checked->permanent : nullptr;
    const int first = practice_.dijkstra() ? 1 : 0;
    return &checked->cells.at(static_cast<std::size_t>(column - first));
}

bool PracticeSession::shown(int row) const
{
    return rows_.at(static_cast<std::size_t>(row)).attempt.shown;
}

std::optional<PracticeRow> PracticeSession::parse(int row, std::string* error) const
{
    PracticeRow parsed;
    for (int column = 0; column < columnCount(); ++column) {
        const std::string why = entryError(row, column);
        if (!why.empty()) {
            const std::int32_t node = nodeAt(column);
            *error = RowTitle(practice_, row) + ", " +
                     (node == 0 ? std::string("«Постоянный»") : "узел " + std::to_string(node)) +
                     ": " + why;
            return std::nullopt;
        }
        const std::string& cell = text(row, column);
        if (nodeAt(column) == 0)
            parsed.madePermanent = ReadNodeEntry(cell, practice_.trace.nodes).node;
        else
            parsed.labels[nodeAt(column)] = ReadLabelEntry(cell).label;
    }
    return parsed;
}

void PracticeSession::openRow()
{
    Row row;
    if (practice_.dijkstra())
        row.texts.emplace_back();
    for (const std::int32_t node : practice_.trace.nodes)
        row.texts.push_back(LabelText(state_.labels[node]));
    rows_.push_back(std::move(row));
}

void PracticeSession::accept(const PracticeRow& row)
{
    state_ = Advance(practice_, state_, row);
    // With ties taken either way the student's rows may end where the program's do not;
    // their own end is the one that counts. The bound stops rows that never end.
    if (state_.finished || rowCount() > NodeCount)
        finished_ = true;
    else
        openRow();
}

std::string PracticeSession::checkStep()
{
    if (finished_)
        return {};
    std::string error;
    const std::optional<PracticeRow> row = parse(currentRow(), &error);
    if (!row)
        return error;
    Row& current = rows_.back();
    if (mode_ == Mode::AtEnd) {
        accept(*row);
        return finished_ ? gradeTable()
                         : RowTitle(practice_, currentRow() - 1) + " записан; проверка — в конце";
    }
    current.verdict = CheckRow(practice_, state_, *row, settings_);
    ++current.attempt.tries;
    current.attempt.rightFirstTry = current.attempt.tries == 1 && current.verdict->right();
    const std::string sentence = current.verdict->sentence;
    if (current.verdict->right())
        accept(*row);
    return sentence;
}

std::string PracticeSession::gradeTable()
{
    std::vector<PracticeRow> written;
    for (int row = 0; row < rowCount(); ++row) {
        std::string error;
        const std::optional<PracticeRow> parsed = parse(row, &error);
        if (!parsed)
            return error;
        written.push_back(*parsed);
    }
    grade_ = GradeTable(practice_, written, settings_);
    finished_ = true;
    std::string wrong;
    for (std::size_t row = 0; row < grade_->rows.size(); ++row) {
        rows_[row].verdict = grade_->rows[row];
        if (!grade_->rows[row].right())
            wrong += ' ' + grade_->rows[row].sentence;
    }
    return scoreText() + '.' + wrong;
}

std::string PracticeSession::showStep()
{
    if (finished_)
        return {};
    const AlgorithmStep step = NextStep(practice_, state_, 0, true);
    const PracticeRow right{step.madePermanent, step.labels};
    Row& current = rows_.back();
    if (practice_.dijkstra())
        current.texts[0] = std::to_string(right.madePermanent);
    for (int column = practice_.dijkstra() ? 1 : 0; column < columnCount(); ++column)
        current.texts[static_cast<std::size_t>(column)] = LabelText(right.labels[nodeAt(column)]);
    current.verdict = CheckRow(practice_, state_, right, settings_);
    current.attempt.shown = true;
    current.attempt.rightFirstTry = false;
    const std::string sentence = RowTitle(practice_, currentRow()) + ": показан верный шаг";
    accept(right);
    return sentence;
}

void PracticeSession::showSolution()
{
    while (!finished_)
        showStep();
}

PracticeScore PracticeSession::score() const
{
    if (grade_)
        return PracticeScore{grade_->right(), grade_->total(), rowCount(), 0};
    std::vector<StepAttempt> attempts;
    for (const Row& row : rows_)
        attempts.push_back(row.attempt);
    const int done = finished_ ? rowCount() : rowCount() - 1;
    const int left = finished_ ? 0 : static_cast<int>(CompleteFrom(practice_, state_).size());
    return ScoreAttempt(attempts, done + left);
}

std::string PracticeSession::scoreText() const
{
    if (mode_ == Mode::AtEnd && !grade_)
        return "Записано строк: " + std::to_string(finished_ ? rowCount() : rowCount() - 1) +
               " · проверка — в конце";
    return ScoreText(score(), !practice_.dijkstra());
}

} // namespace route

#include "practice_session.h"

#include "dijkstra_sentences.h"
#include "practice_entry.h"
#include "practice_history.h"
#include "text_format.h"
#include "translate.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace route {
namespace {

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A check as the record keeps it.
PracticeTry madeTry(const std::vector<std::string>& cells, const RowVerdict& checked, bool dijkstra)
{
    PracticeTry made{cells, checked.right(), {}};
    if (checked.extra)
        return made;
    if (checked.permanent && !checked.permanent->right())
        made.wrong.push_back(0);
    const int first = dijkstra ? 1 : 0;
    for (std::size_t cell = 0; cell < checked.cells.size(); ++cell) {
        if (!checked.cells[cell].right())
            made.wrong.push_back(first + static_cast<int>(cell));
    }
    return made;
}

} // namespace

PracticeSession::PracticeSession(Practice practice, PracticeSettings settings, Mode mode)
    : PracticeSession(std::move(practice), PracticeRecord{settings, mode, {}, false, false})
{
}

PracticeSession::PracticeSession(Practice practice, PracticeRecord record)
    : practice_(std::move(practice)), record_(std::move(record))
{
    maxRows_ = static_cast<int>(CompleteFrom(practice_, StartState()).size());
    checkShape();
    refresh();
    openRowIfDue();
}

void PracticeSession::checkShape()
{
    const std::invalid_argument misfit(
        Translate("PracticeSession", "Попытка «Проверь себя» не подходит к этому списку ветвей"));
    if (rowCount() > maxRows_)
        throw misfit;
    for (const PracticeRowRecord& row : record_.rows) {
        if (static_cast<int>(row.cells.size()) != columnCount())
            throw misfit;
        for (const PracticeTry& made : row.tries) {
            if (static_cast<int>(made.cells.size()) != columnCount())
                throw misfit;
        }
    }
    refresh();
    // Every row but the last went into the table, as the student or the program wrote it.
    for (int row = 0; row < rowCount(); ++row) {
        std::string error;
        const std::vector<std::string>* cells = counted(row);
        if (cells ? !parse(row, *cells, &error) : row + 1 < rowCount())
            throw misfit;
    }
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

const std::vector<std::string>* PracticeSession::counted(int row) const
{
    const PracticeRowRecord& record = record_.rows.at(static_cast<std::size_t>(row));
    if (record.given != RowGiven::None)
        return &record.cells;
    if (!record.tries.empty())
        return &record.tries.back().cells;
    if (record.written)
        return &record.cells;
    return nullptr;
}

// The row's counted cells go into the state of the rows below: any row but the last, and
// the last once it is done or handed in; a last row checked wrong is being mended.
bool PracticeSession::inTable(int row) const
{
    return counted(row) && (row + 1 < rowCount() || done(row) ||
                            record_.rows[static_cast<std::size_t>(row)].written);
}

// Right, filled in by the program, or handed in: the table goes on below it.
bool PracticeSession::done(int row) const
{
    const PracticeRowRecord& record = record_.rows.at(static_cast<std::size_t>(row));
    if (record.given != RowGiven::None || (record.written && record.tries.empty()))
        return true;
    const std::optional<RowVerdict>& checked = verdicts_.at(static_cast<std::size_t>(row));
    return checked && checked->right();
}

// Checked wrong and not past the algorithm's end: the student may mend it.
bool PracticeSession::correctable(int row) const
{
    const PracticeRowRecord& record = record_.rows.at(static_cast<std::size_t>(row));
    const std::optional<RowVerdict>& checked = lastCheck_.at(static_cast<std::size_t>(row));
    return !record_.solutionShown && record.given == RowGiven::None && checked &&
           !checked->right() && !checked->extra;
}

int PracticeSession::rowToWrite() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (correctable(row))
            return row;
    }
    if (record_.solutionShown || finished_ || record_.rows.empty())
        return -1;
    return rowCount() - 1;
}

void PracticeSession::refresh()
{
    const std::size_t rows = record_.rows.size();
    before_.assign(rows + 1, StartState());
    lastCheck_.assign(rows, std::nullopt);
    verdicts_.assign(rows, std::nullopt);
    for (std::size_t row = 0; row < rows; ++row) {
        const int r = static_cast<int>(row);
        const PracticeRowRecord& record = record_.rows[row];
        const PracticeState& before = before_[row];
        const std::vector<std::string>* cells = counted(r);
        std::string error;
        const std::optional<PracticeRow> parsed = cells ? parse(r, *cells, &error) : std::nullopt;
        if (!parsed) {
            before_[row + 1] = before;
            continue;
        }
        // A row handed in at the end has no verdict until the table is graded.
        if (record.given != RowGiven::None || !record.tries.empty()) {
            lastCheck_[row] = CheckRow(practice_, before, *parsed, record_.settings);
            if (record.cells == *cells)
                verdicts_[row] = lastCheck_[row];
        }
        if (!inTable(r)) {
            before_[row + 1] = before; // a last row checked wrong: being mended
        } else if (before.finished) {
            // Only to name the rows written after the end.
            before_[row + 1] = before;
            ++before_[row + 1].rows;
        } else {
            before_[row + 1] = Advance(practice_, before, *parsed);
        }
    }
    // Rows below the student's end (a row above mended to end sooner) are only marked.
    bool pastEnd = false;
    for (std::size_t row = 0; row < rows; ++row)
        pastEnd = pastEnd || before_[row].finished;
    finished_ = record_.solutionShown || pastEnd ||
                (rows > 0 && inTable(static_cast<int>(rows) - 1) &&
                 (before_[rows].finished || static_cast<int>(rows) >= maxRows_));
}

std::vector<std::string> PracticeSession::copyAbove(int row) const
{
    std::vector<std::string> cells;
    if (practice_.dijkstra())
        cells.emplace_back();
    const PracticeState& state = before_.at(static_cast<std::size_t>(row));
    for (const std::int32_t node : practice_.trace.nodes)
        cells.push_back(LabelText(state.labels[node]));
    return cells;
}

template <typename Change> void PracticeSession::followAbove(Change change)
{
    // The row being written, still as copied, is copied again from a row mended above it.
    const int last = rowCount() - 1;
    const bool copied = last >= 0 && record_.rows.back().tries.empty() && !done(last) &&
                        record_.rows.back().cells == copyAbove(last);
    change();
    if (copied && last < rowCount() && !done(last) && record_.rows.back().tries.empty()) {
        record_.rows.back().cells = copyAbove(last);
        refresh();
    }
}

void PracticeSession::openRowIfDue()
{
    if (finished_ || (!record_.rows.empty() && !done(rowCount() - 1)))
        return;
    PracticeRowRecord row;
    row.cells = copyAbove(rowCount());
    record_.rows.push_back(std::move(row));
    refresh();
}

const std::string& PracticeSession::text(int row, int column) const
{
    return record_.rows.at(static_cast<std::size_t>(row))
        .cells.at(static_cast<std::size_t>(column));
}

bool PracticeSession::takesText(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    const bool writing = !finished_ && row == rowCount() - 1 && !done(row);
    return writing || correctable(row);
}

bool PracticeSession::editable(int row, int column) const
{
    if (!takesText(row) || column < 0 || column >= columnCount())
        return false;
    const std::int32_t node = nodeAt(column);
    return node == 0 ||
           !(practice_.dijkstra() && before_.at(static_cast<std::size_t>(row)).permanent[node]);
}

bool PracticeSession::setText(int row, int column, const std::string& text)
{
    if (!editable(row, column))
        return false;
    record_.rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)] = text;
    // A verdict is about the text it checked; the rows below still follow the one checked.
    refresh();
    return true;
}

std::string PracticeSession::entryError(int row, int column, const std::string& cell) const
{
    if (nodeAt(column) != 0)
        return ReadLabelEntry(cell).error;
    const PracticeState& before = before_.at(static_cast<std::size_t>(row));
    const std::vector<std::int32_t> choices =
        before.finished ? std::vector<std::int32_t>{}
                        : NextStep(practice_, before, 0, record_.settings.strictTies).choices;
    return ReadNodeEntry(cell, practice_.trace.nodes, choices).error;
}

std::string PracticeSession::entryError(int row, int column) const
{
    return entryError(row, column, text(row, column));
}

std::string PracticeSession::cellSentence(int row, int column, const std::string& why) const
{
    const std::int32_t node = nodeAt(column);
    if (node == 0)
        return Format(Translate("PracticeSession", "%1, «Постоянный»: %2"),
                      RowTitle(practice_, row), why);
    return Format(Translate("PracticeSession", "%1, узел %2: %3"), RowTitle(practice_, row), node,
                  why);
}

std::string PracticeSession::entrySentence(int row, int column) const
{
    const std::string why = entryError(row, column);
    return why.empty() ? std::string() : cellSentence(row, column, why);
}

const std::optional<RowVerdict>& PracticeSession::verdict(int row) const
{
    return verdicts_.at(static_cast<std::size_t>(row));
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

RowGiven PracticeSession::given(int row) const
{
    return record_.rows.at(static_cast<std::size_t>(row)).given;
}

std::string PracticeSession::historyText(int row) const
{
    std::vector<std::int32_t> columns;
    for (int column = 0; column < columnCount(); ++column)
        columns.push_back(nodeAt(column));
    return RowHistoryText(record_.rows.at(static_cast<std::size_t>(row)), columns);
}

// The row being written, changed from the copy of the row above it.
bool PracticeSession::touched(int row) const
{
    const std::vector<std::string> copy = copyAbove(row);
    for (int column = 0; column < columnCount(); ++column) {
        if (trimmed(text(row, column)) != copy[static_cast<std::size_t>(column)])
            return true;
    }
    return false;
}

bool PracticeSession::typed() const
{
    for (int row = 0; row < rowCount(); ++row) {
        const PracticeRowRecord& record = record_.rows[static_cast<std::size_t>(row)];
        if (record.given != RowGiven::None || record.written || !record.tries.empty() ||
            touched(row))
            return true;
    }
    return false;
}

PracticeSession::EnterKey PracticeSession::enter(int row, int column) const
{
    // The node named permanent keeps its label in this row: its cell is no stop unless
    // the student emptied it.
    const std::int32_t named = namedNode(row);
    const auto stop = [&](int c) {
        return editable(row, c) &&
               (c == column || named == 0 || nodeAt(c) != named || trimmed(text(row, c)).empty());
    };
    // The row's cells that take text, from the one after this round to this one.
    std::vector<int> order;
    for (int c = column + 1; c < columnCount(); ++c) {
        if (stop(c))
            order.push_back(c);
    }
    const bool atEnd = order.empty();
    for (int c = 0; c <= column && c < columnCount(); ++c) {
        if (stop(c))
            order.push_back(c);
    }
    if (order.empty())
        return {false, column};
    for (const int c : order) {
        if (trimmed(text(row, c)).empty())
            return {false, c};
    }
    return atEnd ? EnterKey{true, column} : EnterKey{false, order.front()};
}

std::optional<PracticeRow> PracticeSession::parse(int row, const std::vector<std::string>& cells,
                                                  std::string* error) const
{
    PracticeRow parsed;
    for (int column = 0; column < columnCount(); ++column) {
        const std::string& cell = cells[static_cast<std::size_t>(column)];
        const std::int32_t node = nodeAt(column);
        std::string why = entryError(row, column, cell);
        // A row names its permanent node: a row without one is unfinished, not the end.
        if (why.empty() && node == 0 && trimmed(cell).empty())
            why = Translate("PracticeSession", "впишите номер узла, что становится постоянным");
        if (!why.empty()) {
            *error = cellSentence(row, column, why);
            return std::nullopt;
        }
        if (node == 0)
            parsed.madePermanent = std::stoi(trimmed(cell));
        else
            parsed.labels[node] = ReadLabelEntry(cell).label;
    }
    return parsed;
}

void PracticeSession::addTry(int row, const std::vector<std::string>& cells)
{
    PracticeRowRecord& record = record_.rows[static_cast<std::size_t>(row)];
    if (!record.tries.empty() && record.tries.back().cells == cells)
        return; // checked again unchanged: no new try
    std::string error;
    const RowVerdict checked = CheckRow(practice_, before_.at(static_cast<std::size_t>(row)),
                                        *parse(row, cells, &error), record_.settings);
    record.tries.push_back(madeTry(cells, checked, practice_.dijkstra()));
    refresh();
}

std::string PracticeSession::check(int row)
{
    if (!takesText(row))
        return {};
    PracticeRowRecord& record = record_.rows[static_cast<std::size_t>(row)];
    std::string error;
    if (!parse(row, record.cells, &error))
        return error;
    if (record_.mode == Mode::AtEnd && !record_.graded && !correctable(row)) {
        record.written = true;
        refresh();
        if (finished_)
            return gradeTable();
        openRowIfDue();
        return Format(Translate("PracticeSession", "%1 записан; проверка — в конце"),
                      RowTitle(practice_, row));
    }
    followAbove([&] { addTry(row, record.cells); });
    openRowIfDue();
    return verdict(row)->sentence;
}

bool PracticeSession::gradeWritten(std::string* error)
{
    const int last = rowCount() - 1;
    if (last >= 0 && !done(last) && !correctable(last)) {
        // The row being written counts once the student has begun it; left as it was
        // copied, it is no part of the table.
        PracticeRowRecord& open = record_.rows.back();
        if (touched(last)) {
            if (!parse(last, open.cells, error))
                return false;
            open.written = true;
        } else if (open.tries.empty()) {
            record_.rows.pop_back();
        }
    }
    refresh();
    for (int row = 0; row < rowCount(); ++row) {
        if (record_.rows[static_cast<std::size_t>(row)].written)
            addTry(row, record_.rows[static_cast<std::size_t>(row)].cells);
    }
    record_.graded = true;
    refresh();
    return true;
}

std::string PracticeSession::wrongRowsText() const
{
    std::string text;
    for (int row = 0; row < rowCount(); ++row) {
        const std::optional<RowVerdict>& checked = verdict(row);
        if (checked && !checked->right() && given(row) == RowGiven::None)
            text += (text.empty() ? "" : " ") + checked->sentence;
    }
    return text;
}

std::string PracticeSession::gradeTable()
{
    if (record_.mode != Mode::AtEnd || record_.graded)
        return {};
    bool written = false;
    for (const PracticeRowRecord& row : record_.rows)
        written = written || row.written;
    if (!written && !typed())
        return Translate("PracticeSession", "Впишите хотя бы одну строку: проверять пока нечего");
    std::string error;
    if (!gradeWritten(&error))
        return error;
    openRowIfDue();
    const std::string wrong = wrongRowsText();
    return wrong.empty() ? Translate("PracticeSession", "Таблица проверена: все строки верны")
                         : Format(Translate("PracticeSession", "Таблица проверена. %1"), wrong);
}

std::int32_t PracticeSession::namedNode(int row) const
{
    if (!practice_.dijkstra())
        return 0;
    const PracticeState& before = before_.at(static_cast<std::size_t>(row));
    if (before.finished)
        return 0;
    const bool strict = record_.settings.strictTies;
    const NodeEntry entry = ReadNodeEntry(text(row, 0), practice_.trace.nodes,
                                          NextStep(practice_, before, 0, strict).choices);
    if (!entry.ok() || entry.node == 0)
        return 0;
    return NextStep(practice_, before, entry.node, strict).madePermanent == entry.node ? entry.node
                                                                                       : 0;
}

void PracticeSession::fill(int row, RowGiven given)
{
    // A node the student named that the tie rule allows stays: the row shown is the step
    // from the student's own choice, and every row below follows on from it.
    const AlgorithmStep step = NextStep(practice_, before_.at(static_cast<std::size_t>(row)),
                                        namedNode(row), record_.settings.strictTies);
    PracticeRowRecord& record = record_.rows.at(static_cast<std::size_t>(row));
    if (practice_.dijkstra())
        record.cells[0] = std::to_string(step.madePermanent);
    for (int column = practice_.dijkstra() ? 1 : 0; column < columnCount(); ++column)
        record.cells[static_cast<std::size_t>(column)] = LabelText(step.labels[nodeAt(column)]);
    record.given = given;
    refresh();
}

std::string PracticeSession::showStep(int row)
{
    if (!takesText(row) || before_[static_cast<std::size_t>(row)].finished)
        return {};
    followAbove([&] { fill(row, RowGiven::Hint); });
    openRowIfDue();
    return Format(Translate("PracticeSession", "%1: показан верный шаг"), RowTitle(practice_, row));
}

std::string PracticeSession::showSolution()
{
    if (closed())
        return {};
    // At the end the student's rows are graded first, and the sentence says how they went.
    std::string said = Translate("PracticeSession", "Решение показано до конца.");
    if (record_.mode == Mode::AtEnd && !record_.graded) {
        std::string error;
        if (!gradeWritten(&error))
            return error;
        const std::string wrong = wrongRowsText();
        said = wrong.empty()
                   ? Translate("PracticeSession", "Решение показано до конца. Строки студента "
                                                  "проверены: все верны")
                   : Format(Translate("PracticeSession",
                                      "Решение показано до конца. Строки студента проверены. %1"),
                            wrong);
        openRowIfDue();
    }
    // Each row wrong, from the top, and then the rest: a row put right above may leave one
    // below it wrong.
    for (int row = rowToWrite(); row >= 0; row = rowToWrite()) {
        followAbove([&] { fill(row, RowGiven::Solution); });
        openRowIfDue();
    }
    record_.solutionShown = true;
    refresh();
    return said;
}

std::string PracticeSession::changeSettings(PracticeSettings settings, Mode mode)
{
    const PracticeRecord was = record_;
    record_.settings = settings;
    record_.mode = mode;
    if (!typed()) {
        record_.graded = false;
        refresh();
        return {};
    }
    // What changed, a sentence each, before what became of the rows.
    std::string said;
    if (settings.strictTies != was.settings.strictTies)
        said += (settings.strictTies
                     ? Translate("PracticeSession", "Строго: меньший номер.")
                     : Translate("PracticeSession", "Из равных наименьших меток верна любая.")) +
                ' ';
    if (mode != was.mode)
        said +=
            (mode == Mode::AtEnd ? Translate("PracticeSession", "Проверка в конце.")
                                 : Translate("PracticeSession", "Проверка после каждого шага.")) +
            ' ';
    refresh();
    // Every check again under the new settings, each against the rows above it.
    for (int row = 0; row < rowCount(); ++row) {
        PracticeRowRecord& record = record_.rows[static_cast<std::size_t>(row)];
        for (PracticeTry& made : record.tries) {
            std::string error;
            const std::optional<PracticeRow> parsed = parse(row, made.cells, &error);
            if (!parsed)
                continue;
            made = madeTry(
                made.cells,
                CheckRow(practice_, before_[static_cast<std::size_t>(row)], *parsed, settings),
                practice_.dijkstra());
        }
    }
    // Rows handed in unchecked are checked once checking goes row by row.
    if (mode == Mode::EachStep) {
        for (int row = 0; row < rowCount(); ++row) {
            if (record_.rows[static_cast<std::size_t>(row)].written)
                addTry(row, record_.rows[static_cast<std::size_t>(row)].cells);
        }
    }
    refresh();
    openRowIfDue();
    bool checked = false;
    for (int row = 0; row < rowCount(); ++row)
        checked = checked || verdict(row).has_value();
    if (!checked)
        return said + Translate("PracticeSession", "Строки оставлены; проверка — в конце");
    const std::string wrong = wrongRowsText();
    return said +
           (wrong.empty()
                ? Translate("PracticeSession", "Строки оставлены и проверены заново: все верны")
                : Format(Translate("PracticeSession", "Строки оставлены и проверены заново. %1"),
                         wrong));
}

bool PracticeSession::closed() const
{
    if (record_.solutionShown)
        return true;
    if (!finished_)
        return false;
    for (int row = 0; row < rowCount(); ++row) {
        if (correctable(row))
            return false;
    }
    return true;
}

PracticeScore PracticeSession::score() const
{
    std::vector<StepAttempt> attempts;
    int steps = 0; // rows that make a step: in the table and not past the student's end
    for (int row = 0; row < rowCount(); ++row) {
        const PracticeRowRecord& record = record_.rows[static_cast<std::size_t>(row)];
        const bool step = inTable(row) && !before_[static_cast<std::size_t>(row)].finished;
        steps += step ? 1 : 0;
        StepAttempt attempt;
        attempt.tries = static_cast<int>(record.tries.size());
        attempt.rightFirstTry = step && !record.tries.empty() && record.tries.front().right;
        attempt.shown = record.given != RowGiven::None;
        attempt.solution = record.given == RowGiven::Solution;
        attempts.push_back(attempt);
    }
    if (!finished_)
        steps += static_cast<int>(CompleteFrom(practice_, before_.back()).size());
    return ScoreAttempt(attempts, std::min(steps, maxRows_));
}

std::string PracticeSession::scoreText() const
{
    if (record_.mode == Mode::AtEnd && !record_.graded) {
        int written = 0;
        for (const PracticeRowRecord& row : record_.rows)
            written += row.written || !row.tries.empty() || row.given != RowGiven::None ? 1 : 0;
        return Format(Translate("PracticeSession", "Записано строк: %1 · проверка — в конце"),
                      written);
    }
    return ScoreText(score(), !practice_.dijkstra());
}

} // namespace route

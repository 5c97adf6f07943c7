#pragma once

#include "practice_check.h"
#include "practice_score.h"

#include <optional>
#include <string>
#include <vector>

namespace route {

// An attempt at the table: the rows as the student types them, the checks, the hints and
// the score. Column 0 of a Dijkstra row is the node made permanent («Постоянный»), then a
// column per node of the table; a Bellman-Ford row has only the nodes' columns.
class PracticeSession
{
public:
    enum class Mode {
        EachStep, // every row checked before the next one is written
        AtEnd,    // the whole table written, then graded row by row
    };

    PracticeSession(Practice practice, PracticeSettings settings, Mode mode);

    const Practice& practice() const { return practice_; }
    const PracticeSettings& settings() const { return settings_; }
    Mode mode() const { return mode_; }

    int rowCount() const { return static_cast<int>(rows_.size()); }
    int columnCount() const;
    std::int32_t nodeAt(int column) const; // 0 for the first column of a Dijkstra row
    int currentRow() const { return rowCount() - 1; }

    const std::string& text(int row, int column) const;
    // Only the current row's cells take text, and not the labels of permanent nodes.
    bool editable(int row, int column) const;
    bool setText(int row, int column, const std::string& text);
    // Why the cell's text is no label or node; empty when it is one.
    std::string entryError(int row, int column) const;

    // The row's verdict once checked (or graded, at the end), and whether the program
    // filled it in.
    const std::optional<RowVerdict>& verdict(int row) const;
    const CellVerdict* cellVerdict(int row, int column) const;
    bool shown(int row) const;

    // Each step: checks the current row (a try) and, when right, opens the next one. At
    // the end: opens the next row unchecked, or grades the table when the student's rows
    // end the algorithm. Returns the sentence to show: the verdict, or the first entry
    // error, which leaves everything as typed.
    std::string checkStep();
    // Grades every row written so far («at the end»).
    std::string gradeTable();
    // The current row filled in as the algorithm makes it from the row above.
    std::string showStep();
    // Every row left filled in.
    void showSolution();

    bool finished() const { return finished_; }
    PracticeScore score() const;
    std::string scoreText() const;

private:
    struct Row
    {
        std::vector<std::string> texts;
        std::optional<RowVerdict> verdict;
        StepAttempt attempt;
    };

    std::optional<PracticeRow> parse(int row, std::string* error) const;
    PracticeState stateBefore(int row) const;
    void openRow();
    void accept(const PracticeRow& row);

    Practice practice_;
    PracticeSettings settings_;
    Mode mode_;
    std::vector<Row> rows_;
    PracticeState state_; // after the rows accepted (each step) or written
    bool finished_ = false;
    std::optional<TableGrade> grade_; // at the end
};

} // namespace route

#pragma once

#include "practice_check.h"
#include "practice_record.h"
#include "practice_score.h"

#include <optional>
#include <string>
#include <vector>

namespace route {

// An attempt at the table: the rows as the student types them, the checks, the hints and
// the score. Column 0 of a Dijkstra row is the node made permanent («Постоянный»), then a
// column per node of the table; a Bellman-Ford row has only the nodes' columns.
//
// All it keeps is a `PracticeRecord`; each row's marks are worked out from it again after
// every change, against the row the algorithm makes from the student's rows above as last
// checked, so that one slip costs one row and a row mended above is followed below.
class PracticeSession
{
public:
    using Mode = PracticeMode;

    PracticeSession(Practice practice, PracticeSettings settings, Mode mode);
    // Goes on with an attempt kept or read back. Throws std::invalid_argument, its what()
    // for the user, when the record is not one of this graph's.
    PracticeSession(Practice practice, PracticeRecord record);

    const Practice& practice() const { return practice_; }
    const PracticeRecord& record() const { return record_; }
    const PracticeSettings& settings() const { return record_.settings; }
    Mode mode() const { return record_.mode; }
    bool graded() const { return record_.graded; }

    int rowCount() const { return static_cast<int>(record_.rows.size()); }
    int columnCount() const;
    std::int32_t nodeAt(int column) const; // 0 for the first column of a Dijkstra row
    // The most rows the table takes: as many as the program's own table has.
    int maxRows() const { return maxRows_; }
    // The row that takes text now: the first one checked wrong, else the one being
    // written; -1 when there is none.
    int rowToWrite() const;

    const std::string& text(int row, int column) const;
    // A row being written or mended takes text, except in the labels of nodes permanent
    // before it; a row right or filled in by the program stays as it is.
    bool editable(int row, int column) const;
    bool setText(int row, int column, const std::string& text);
    // Why the cell's text is no label or node; empty when it is one.
    std::string entryError(int row, int column) const;
    // The same as a sentence for the message line, the row and cell named: «Шаг 1, узел 4:
    // …»; empty when the text is a label or node.
    std::string entrySentence(int row, int column) const;

    // The row's verdict while its text is the one checked (or graded), and who filled it.
    const std::optional<RowVerdict>& verdict(int row) const;
    const CellVerdict* cellVerdict(int row, int column) const;
    RowGiven given(int row) const;
    bool shown(int row) const { return given(row) != RowGiven::None; }
    // «2 попытки: узел 4»: the row's tries and what was wrong at the first, or how the
    // program filled it in; empty for a row right at the first try or not checked.
    std::string historyText(int row) const;
    // Whether starting again would lose anything the student did.
    bool typed() const;

    // Where Enter in a cell goes: on to the next empty cell of the row while one is empty,
    // on along the row while it is not at the row's last cell; there it checks the row.
    // Only cells that take text count, and not the label of the node the row makes
    // permanent, which stays as it was.
    struct EnterKey
    {
        bool check = false;
        int column = 0; // where the cursor goes when it does not check
    };
    EnterKey enter(int row, int column) const;

    // Checks `row` (each step, or after grading): a try when its text is not the one
    // checked last; a right last row opens the next. At the end before grading it hands
    // the row in unchecked and opens the next, grading the table when the rows end the
    // algorithm. Returns the sentence to show: the verdict, or the first entry error,
    // which leaves everything as typed.
    std::string check(int row);
    std::string checkStep() { return check(rowToWrite()); }
    // Grades every row written so far («at the end»), each row's first try.
    std::string gradeTable();
    // `row` filled in as the algorithm makes it from the rows above, from the node the
    // student named there where the tie rule allows it.
    std::string showStep(int row);
    std::string showStep() { return showStep(rowToWrite()); }
    // The rows the student wrote graded, every row from the one being written on to the
    // algorithm's end filled in; the table is then closed.
    std::string showSolution();
    // Other settings for the rows typed: kept, and every check done so far done again
    // under them. Returns what was done, empty when nothing had been typed.
    std::string changeSettings(PracticeSettings settings, Mode mode);

    // No further row comes: the student's rows end the algorithm, or the table is full.
    bool finished() const { return finished_; }
    // Nothing is left to do: finished with no row to mend, or the solution shown.
    bool closed() const;
    PracticeScore score() const;
    std::string scoreText() const;

private:
    // The cells that went into the table's state: the ones checked last, handed in or
    // filled in; none for a row still being written.
    const std::vector<std::string>* counted(int row) const;
    std::optional<PracticeRow> parse(int row, const std::vector<std::string>& cells,
                                     std::string* error) const;
    std::string entryError(int row, int column, const std::string& cell) const;
    std::string cellSentence(int row, int column, const std::string& why) const;
    bool done(int row) const;
    bool inTable(int row) const;
    bool correctable(int row) const;
    bool takesText(int row) const;
    bool touched(int row) const;
    void refresh();
    void openRowIfDue();
    // The row's cells as a new row starts: the labels above it, no node named.
    std::vector<std::string> copyAbove(int row) const;
    template <typename Change> void followAbove(Change change);
    void addTry(int row, const std::vector<std::string>& cells);
    // The written rows (and the one being written, if touched) given their first try.
    bool gradeWritten(std::string* error);
    // The node the row names, when it is one the algorithm may make permanent there.
    std::int32_t namedNode(int row) const;
    void fill(int row, RowGiven given);
    std::string wrongRowsText() const;
    void checkShape();

    Practice practice_;
    PracticeRecord record_;
    int maxRows_ = 0;
    // Worked out from the record by refresh().
    std::vector<PracticeState> before_; // per row, and one past the last
    std::vector<std::optional<RowVerdict>> lastCheck_;
    std::vector<std::optional<RowVerdict>> verdicts_;
    bool finished_ = false;
};

} // namespace route

#pragma once

#include <string>
#include <vector>

namespace route {

struct PracticeSettings
{
    // «строго: меньший номер»: of equal smallest labels only the smaller number is right,
    // as the step window shows it. Otherwise either is, and the algorithm goes on from the
    // student's choice.
    bool strictTies = false;
};

enum class PracticeMode {
    EachStep, // every row checked before the next one is written
    AtEnd,    // the whole table written, then graded row by row
};

// Who filled a row in: the student, «Показать верный шаг» or «Показать решение».
enum class RowGiven { None, Hint, Solution };

// One check of a row: its cells as they stood and the columns found wrong then.
struct PracticeTry
{
    std::vector<std::string> cells;
    bool right = false;
    std::vector<int> wrong; // columns, ascending; empty also for a row past the end
};

struct PracticeRowRecord
{
    std::vector<std::string> cells; // as typed now, a column each
    std::vector<PracticeTry> tries;
    RowGiven given = RowGiven::None;
    bool written = false; // handed in at the end: part of the table, graded with it
};

// An attempt as it stands: everything the score and the hand-in are worked out from, and
// nothing else, so that it can be kept, written out and read back. What each row says
// (its marks and reasons) is worked out again from the rows above it.
struct PracticeRecord
{
    PracticeSettings settings;
    PracticeMode mode = PracticeMode::EachStep;
    std::vector<PracticeRowRecord> rows;
    bool graded = false;        // «at the end»: graded once; rows after are checked one by one
    bool solutionShown = false; // «Показать решение»: the table is closed
};

} // namespace route

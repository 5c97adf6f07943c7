#pragma once

#include "attempt_totals.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace route {

// The version of the attempt file this program writes and reads.
constexpr int AttemptFormatVersion = 1;

// One check of a row: its cells as they stood, and the columns found wrong then.
struct AttemptTry
{
    std::vector<std::string> cells;
    bool right = false;
    std::vector<int> wrong;
};

struct AttemptRow
{
    enum class Given { None, Hint, Solution }; // who filled it in
    std::vector<std::string> cells;            // as they stand, a column each
    std::vector<AttemptTry> tries;
    Given given = Given::None;
    bool written = false; // handed in with the table, when it is checked at the end
};

// A practice handed in: who did it on which graph, every row with each try, the hints, the
// times and the score, and a check value over all of it.
struct AttemptRecord
{
    int formatVersion = AttemptFormatVersion;
    std::string program; // "deyroute 1.0.0"
    std::string studentName;
    std::string studentId;
    std::vector<std::string> lines;    // the edge list
    std::optional<std::uint64_t> seed; // the variant's, when the list came from the generator
    bool atEnd = false;                // checked at the end, not step by step
    bool strictTies = false;           // «строго: меньший номер»
    bool graded = false;               // at the end: the table graded once
    bool solutionShown = false;
    std::vector<AttemptRow> rows;
    std::string started; // UTC, "2027-01-03T10:15:00Z"
    std::string saved;
    int rightFirstTry = 0;
    int steps = 0;
    int tries = 0;
    int hints = 0;
    int solutionRows = 0; // rows «Показать решение» filled in
    bool finished = false;
    std::string check; // AttemptCheckValue as saved
};

// SHA-256, in hexadecimal, of the record's fields but `check` written one a line in a fixed
// order. It tells a file edited by hand from one the program saved; anyone who reads this
// can make a matching one, so it is no protection against a determined student.
std::string AttemptCheckValue(const AttemptRecord& record);

// The seconds from `started` to `saved`; none when either is not a time as written here.
std::optional<std::int64_t> AttemptSeconds(const AttemptRecord& record);

// The record as the grader counts it: read when its check value holds.
AttemptSummary SummaryOf(const AttemptRecord& record, const std::string& file);

} // namespace route

#pragma once

#include "practice_reasons.h"
#include "practice_record.h"
#include "practice_step.h"

#include <optional>
#include <string>
#include <vector>

namespace route {

struct CellVerdict
{
    std::int32_t node = 0;
    CellReason reason = CellReason::Right;
    std::string sentence; // empty when right
    bool right() const { return reason == CellReason::Right; }
};

// A row checked against the row the algorithm makes from the student's previous row.
struct RowVerdict
{
    int row = 0;
    std::string title;                    // «Шаг 3», «Раунд 2»
    std::optional<CellVerdict> permanent; // Dijkstra's first column
    std::vector<CellVerdict> cells;       // the table's columns in order
    PracticeRow expected;                 // the algorithm's row
    bool extra = false;                   // written after the algorithm had ended
    std::string sentence; // «Шаг 3: верно», «Шаг 3: две ошибки — …»

    int errors() const;
    bool right() const { return errors() == 0; }
};

RowVerdict CheckRow(const Practice& practice, const PracticeState& previous,
                    const PracticeRow& entered, const PracticeSettings& settings);

// A whole table checked at the end, each row against the row the algorithm makes from the
// student's row above it: one slip costs one row.
struct TableGrade
{
    std::vector<RowVerdict> rows;
    int missing = 0; // rows the algorithm still makes below the last one written

    int right() const;
    int total() const { return static_cast<int>(rows.size()) + missing; }
};
TableGrade GradeTable(const Practice& practice, const std::vector<PracticeRow>& rows,
                      const PracticeSettings& settings);

} // namespace route

#pragma once

#include "attempt_record.h"
#include "practice_session.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace route {

// What an attempt file says besides the practice itself.
struct AttemptHeading
{
    std::string program; // "deyroute 1.0.0"
    std::string studentName;
    std::string studentId;
    std::vector<std::string> lines; // the edge list practised on
    std::optional<std::uint64_t> seed;
    std::string started; // UTC, "2027-01-03T10:15:00Z"
    std::string saved;
};

// The practice as it stands, to be saved: every row with its tries, the settings, the
// score as the window shows it, and the check value over all of it.
AttemptRecord RecordOfPractice(const PracticeSession& session, const AttemptHeading& heading);

// The practice of a record read back, to go on with where it was left.
PracticeRecord PracticeOfRecord(const AttemptRecord& record);

} // namespace route

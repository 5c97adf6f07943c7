#pragma once

#include "practice_session.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace route {

// The attempts of the last few edge lists, each with the lines it was made on: closing
// the practice and opening it again, or an edit undone, goes on with the attempt.
class PracticeAttempts
{
public:
    // The attempt on exactly these lines; none when there is none.
    std::shared_ptr<PracticeSession> find(const std::vector<std::string>& lines) const;
    // Keeps `attempt` for `lines`, in place of any earlier one on them.
    void keep(const std::vector<std::string>& lines, std::shared_ptr<PracticeSession> attempt);

private:
    static constexpr std::size_t Kept = 8;
    std::vector<std::pair<std::vector<std::string>, std::shared_ptr<PracticeSession>>> kept_;
};

} // namespace route

#include "practice_attempts.h"

#include <algorithm>

namespace route {

std::shared_ptr<PracticeSession> PracticeAttempts::find(const std::vector<std::string>& lines) const
{
    for (const auto& [kept, attempt] : kept_) {
        if (kept == lines)
            return attempt;
    }
    return nullptr;
}

void PracticeAttempts::keep(const std::vector<std::string>& lines,
                            std::shared_ptr<PracticeSession> attempt)
{
    kept_.erase(std::remove_if(kept_.begin(), kept_.end(),
                               [&lines](const auto& entry) { return entry.first == lines; }),
                kept_.end());
    if (kept_.size() == Kept)
        kept_.erase(kept_.begin());
    kept_.emplace_back(lines, std::move(attempt));
}

} // namespace route

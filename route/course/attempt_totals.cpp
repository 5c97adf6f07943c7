#include "attempt_totals.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace route {
namespace {

std::string who(const AttemptSummary& attempt)
{
    return attempt.id.empty() ? "name:" + attempt.name : "id:" + attempt.id;
}

// Better first: the grade, then finished, then fewer tries and hints.
bool better(const AttemptSummary& a, const AttemptSummary& b)
{
    return std::make_tuple(AttemptGrade(a), a.finished, -a.tries, -a.hints) >
           std::make_tuple(AttemptGrade(b), b.finished, -b.tries, -b.hints);
}

} // namespace

int AttemptGrade(const AttemptSummary& attempt)
{
    if (!attempt.read || attempt.solutionShown || attempt.steps <= 0)
        return 0;
    return (200 * attempt.rightFirstTry + attempt.steps) / (2 * attempt.steps); // rounded
}

std::vector<GradeRow> TotalAttempts(const std::vector<AttemptSummary>& attempts)
{
    std::vector<GradeRow> students;
    std::map<std::string, std::size_t> rowOf;
    std::vector<GradeRow> unread;
    for (const AttemptSummary& attempt : attempts) {
        if (!attempt.read) {
            unread.push_back({attempt, 1});
            continue;
        }
        const auto [at, fresh] = rowOf.emplace(who(attempt), students.size());
        if (fresh) {
            students.push_back({attempt, 1});
            continue;
        }
        GradeRow& row = students[at->second];
        ++row.attempts;
        if (better(attempt, row.best))
            row.best = attempt;
    }
    std::stable_sort(students.begin(), students.end(), [](const GradeRow& a, const GradeRow& b) {
        return std::tie(a.best.name, a.best.id) < std::tie(b.best.name, b.best.id);
    });
    students.insert(students.end(), unread.begin(), unread.end());
    return students;
}

std::string DurationText(std::optional<std::int64_t> seconds)
{
    if (!seconds || *seconds < 0)
        return std::string();
    const std::int64_t s = *seconds;
    const auto two = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(s / 3600) + ":" + two(s / 60 % 60) + ":" + two(s % 60);
}

} // namespace route

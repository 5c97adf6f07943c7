#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace route {

// What the grader needs of one attempt file, read or not.
struct AttemptSummary
{
    std::string file; // as named or found
    // Read: an attempt whose check value holds. Otherwise `problem` says why it counts for
    // nothing; the student's name and ID are still given where the file has them.
    bool read = false;
    std::string problem;
    std::string name;
    std::string id;
    std::vector<std::string> lines; // the edge list practised on
    int rightFirstTry = 0;
    int steps = 0; // in the whole table, rows not written included
    int tries = 0;
    int hints = 0;
    bool solutionShown = false;
    bool finished = false;
    std::optional<std::int64_t> seconds; // from the start to the last save
    // With a class list and its word: whether the graph is the one made for the student's
    // ID; none without them, or for an ID the list does not have.
    std::optional<bool> ownVariant;
    bool listed = true; // the ID is in the class list (when there is one)
};

// The grade an attempt earns, in percent of its steps right at the first try; none once
// the solution was shown, as exercise systems count a model answer looked at.
int AttemptGrade(const AttemptSummary& attempt);

// A line of the grade table.
struct GradeRow
{
    AttemptSummary best; // the student's best attempt, or the file not read
    int attempts = 1;    // the student's attempt files read
};

// A row per student (told apart by ID, or by name without one) with the best of their
// attempts (the highest grade, then a finished one, then the fewer tries) and how many
// there were, in the order of names; then a row per file not read, in the order given.
std::vector<GradeRow> TotalAttempts(const std::vector<AttemptSummary>& attempts);

// "0:12:05"; empty when unknown.
std::string DurationText(std::optional<std::int64_t> seconds);

} // namespace route

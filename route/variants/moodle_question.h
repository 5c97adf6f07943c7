#pragma once

#include "variant_generator.h"

#include <string>

namespace route {

// The marks of a question's fields, which the teacher's gradebook adds up.
constexpr int ShortestPathWeight = 3;
constexpr int ShortestCostWeight = 2;
constexpr int NodeDistanceWeight = 1; // each node but node 1
constexpr int WalkPathWeight = 2;
constexpr int WalkCostWeight = 1;
constexpr int WalkBehaviourWeight = 3; // the choice in place of both, where the walk never arrives

// A variant as an embedded-answers question for Moodle.
struct MoodleQuestion
{
    std::string name;     // «Вариант 07 (зерно 482913)», the student's name after it
    std::string text;     // HTML with the fields; the picture named by `picture`
    std::string feedback; // HTML: the answers in words, shown once the question is done
    int grade = 0;        // the fields' weights added up
};

// `number` as the variant's file names write it ("07"); `picture` the file name the
// question's picture is stored under; `student` empty for a set without a roster.
// The fields: the shortest path (its nodes apart by spaces, hyphens, commas or arrows), its
// cost, every node's final distance but node 1's (a node never reached as «∞»), then the
// greedy walk's path as the result box shows it and its cost, or, where the walk never
// arrives, a choice of what it does.
MoodleQuestion VariantQuestion(const Variant& variant, const std::string& number,
                               const std::string& picture, const std::string& student);

} // namespace route

#pragma once

#include "route/variants/variant_generator.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A set of exercises printed: an A4 page per variant, vector and readable in greyscale.
//
// The sheets a student fills in: the variant's number and seed, its numbered edge list,
// the graph with no answer on it, the step table empty (a column per node, a row per step
// or round) and lines for the shortest path and the greedy walk.
// With `students`, a name per variant, each sheet has its student's name printed.
QByteArray ExerciseSheetsPdf(const std::vector<route::Variant>& variants,
                             const std::vector<QString>& students = {});

// The key a teacher marks them with: the graph with the walk and the shortest path on it,
// both in words, the table filled in with its marks, and how hard the variant is.
// With `students`, each page is headed by its student's name.
QByteArray AnswerKeyPdf(const std::vector<route::Variant>& variants,
                        const std::vector<QString>& students = {});

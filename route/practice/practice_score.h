#pragma once

#include <string>
#include <vector>

namespace route {

// How a step of a practice went: checked how many times, right at the first check, or
// filled in by the program.
struct StepAttempt
{
    int tries = 0;
    bool rightFirstTry = false;
    bool shown = false; // «Показать верный шаг» or «Показать решение»
    bool solution = false; // shown by «Показать решение»
};

struct PracticeScore
{
    int rightFirstTry = 0;
    int steps = 0; // in the whole table, the ones not yet written included
    int tries = 0;
    int hints = 0;    // rows of «Показать верный шаг»
    int solution = 0; // rows of «Показать решение»
};
PracticeScore ScoreAttempt(const std::vector<StepAttempt>& attempts, int steps);

// «Верно с первой попытки: 5 из 7 шагов · попыток: 9 · подсказок: 1», then
// « · решение показано: 2 шага» where it was; rounds for Bellman-Ford.
std::string ScoreText(const PracticeScore& score, bool rounds);

} // namespace route

#include "practice_score.h"

namespace route {

PracticeScore ScoreAttempt(const std::vector<StepAttempt>& attempts, int steps)
{
    PracticeScore score;
    score.steps = steps;
    for (const StepAttempt& attempt : attempts) {
        score.rightFirstTry += attempt.rightFirstTry ? 1 : 0;
        score.tries += attempt.tries;
        score.hints += attempt.shown && !attempt.solution ? 1 : 0;
        score.solution += attempt.shown && attempt.solution ? 1 : 0;
    }
    return score;
}

namespace {

// "1 шаг", "3 шага", "11 шагов" after `count`; the genitive "из 1 шага" also.
std::string stepsWord(int count, bool rounds, bool genitive)
{
    const int last = count % 10;
    const bool teens = count % 100 >= 11 && count % 100 <= 14;
    const std::string stem = rounds ? "раунд" : "шаг";
    if (last == 1 && !teens)
        return stem + (genitive ? "а" : "");
    if (last >= 2 && last <= 4 && !teens && !genitive)
        return stem + "а";
    return stem + "ов";
}

} // namespace

std::string ScoreText(const PracticeScore& score, bool rounds)
{
    std::string text = "Верно с первой попытки: " + std::to_string(score.rightFirstTry) + " из " +
                       std::to_string(score.steps) + ' ' + stepsWord(score.steps, rounds, true) +
                       " · попыток: " + std::to_string(score.tries) +
                       " · подсказок: " + std::to_string(score.hints);
    if (score.solution > 0)
        text += " · решение показано: " + std::to_string(score.solution) + ' ' +
                stepsWord(score.solution, rounds, false);
    return text;
}

} // namespace route

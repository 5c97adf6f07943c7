#include "practice_score.h"

namespace route {

PracticeScore ScoreAttempt(const std::vector<StepAttempt>& attempts, int steps)
{
    PracticeScore score;
    score.steps = steps;
    for (const StepAttempt& attempt : attempts) {
        score.rightFirstTry += attempt.rightFirstTry ? 1 : 0;
        score.tries += attempt.tries;
        score.hints += attempt.shown ? 1 : 0;
    }
    return score;
}

std::string ScoreText(const PracticeScore& score, bool rounds)
{
    // "из 1 шага", "из 21 шага", but "из 7 шагов", "из 11 шагов".
    const bool one = score.steps % 10 == 1 && score.steps % 100 != 11;
    const std::string unit = rounds ? (one ? "раунда" : "раундов") : (one ? "шага" : "шагов");
    return "Верно с первой попытки: " + std::to_string(score.rightFirstTry) + " из " +
           std::to_string(score.steps) + ' ' + unit + " · попыток: " + std::to_string(score.tries) +
           " · подсказок: " + std::to_string(score.hints);
}

} // namespace route

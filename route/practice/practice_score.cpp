#include "practice_score.h"

#include "text_format.h"
#include "translate.h"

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

std::string ScoreText(const PracticeScore& score, bool rounds)
{
    // The table's length follows «из»: «из 1 шага», «из 2 шагов», «из 21 шага».
    const std::string steps =
        rounds ? Translate("PracticeScore", "%n раунда|%n раундов|%n раундов", "после «из»",
                           score.steps)
               : Translate("PracticeScore", "%n шага|%n шагов|%n шагов", "после «из»", score.steps);
    if (score.solution == 0)
        return Format(Translate("PracticeScore",
                                "Верно с первой попытки: %1 из %2 · попыток: %3 · подсказок: %4"),
                      score.rightFirstTry, steps, score.tries, score.hints);
    const std::string shown =
        rounds
            ? Translate("PracticeScore", "%n раунд|%n раунда|%n раундов", nullptr, score.solution)
            : Translate("PracticeScore", "%n шаг|%n шага|%n шагов", nullptr, score.solution);
    return Format(Translate("PracticeScore", "Верно с первой попытки: %1 из %2 · попыток: %3 · "
                                             "подсказок: %4 · решение показано: %5"),
                  score.rightFirstTry, steps, score.tries, score.hints, shown);
}

} // namespace route

#pragma once

#include "walk_trace.h"

#include <string>

namespace route {

// What a walk that never reaches node 12 does, in one sentence: «Обход не доходит до узла
// 12: он ходит по кругу 1 → 2 → 1 (сумма весов 0)», «Обход останавливается в узле 3: ни одна
// ветвь из него не даёт суммы меньше 10000». Only a list with no way at all from node 1 to
// node 12 gets «Узел 12 недостижим из узла 1»: anywhere else that would contradict the
// shortest path drawn beside it.
std::string WalkFailureSummary(const WalkVerdict& verdict);

// The same sentence about the walk alone, whether or not node 12 can be reached.
std::string WalkBehaviour(const WalkVerdict& verdict);

} // namespace route

#pragma once

#include "dijkstra_trace.h"

#include <cstddef>
#include <string>

namespace route {

// A cell of the table: "7 / 1" (distance / predecessor), "0" for node 1 before anything
// leads back to it, "∞" for a node not reached.
std::string LabelText(const NodeLabel& label);
// The same inside a sentence: no-break spaces round the «/», so that a line never breaks a
// label in two («22» at a line's end, «/ 2» on the next).
std::string SentenceLabelText(const NodeLabel& label);

// "Шаг 3" or "Раунд 3": how the row is called in the table and on the picture.
std::string StepTitle(const ShortestPathTrace& trace, std::size_t step);

// Which algorithm the trace follows and why: «Отрицательный вес в строке 5: алгоритм
// Дейкстры неприменим, расчёт по Беллману — Форду».
std::string DescribeMethod(const ShortestPathTrace& trace);

// What a row did, each slot with its sum against the old label: «Шаг 3: узел 6
// постоянный, d = 11. Стр. 10: 6 → 5, 11 + 9 = 20 < ∞ — метка узла 5 обновлена: 20 / 6.»
// The last row ends with the result.
std::string DescribeStep(const ShortestPathTrace& trace, std::size_t step);

// The row in a few words, for the picture's legend: «Шаг 3: узел 6 постоянный, d = 11»,
// «Раунд 2: понижены метки узлов 2, 4», «Раунд 4: ни одна метка не изменилась».
std::string StepHeadline(const ShortestPathTrace& trace, std::size_t step);

// One slot looked at: «Стр. 10: 6 → 5, 11 + 9 = 20 < ∞ — метка узла 5 обновлена: 20 / 6.»
std::string DescribeRelaxation(const Relaxation& r, bool targetPermanent);

// The slot the checking round found still lowering a label: «Стр. 2: 2 → 3, -2 + (-2) = -4
// < -3 — ветвь 2 → 3 всё ещё уменьшает метку — отрицательный цикл.»
std::string DescribeStillLowering(const Relaxation& r);

// The picture's sentence for the predecessor chain («Кратчайший путь: 1 3 6 5 12,
// стоимость 29»), or why there is none, with the negative cycle named.
std::string DescribeTraceResult(const ShortestPathTrace& trace);

} // namespace route

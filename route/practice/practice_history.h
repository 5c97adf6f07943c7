#pragma once

#include "practice_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace route {

// What a row's history adds to its last state, for the page a teacher reads: the tries it
// took and the cells wrong at the first («2 попытки: узел 4»), and whether the program
// filled it in («подсказка», «показано»). Empty for a row right at the first try or not
// yet checked. `columns` gives each column's node, 0 for «Постоянный».
std::string RowHistoryText(const PracticeRowRecord& row, const std::vector<std::int32_t>& columns);

} // namespace route

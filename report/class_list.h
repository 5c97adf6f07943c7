#pragma once

#include "route/course/roster.h"

#include <string>

namespace report {

// The class list a command line names, read as Open reads a text file (UTF-8 with or
// without a byte-order mark, or Windows-1251). Throws std::runtime_error with the user's
// message, the file and the line named: «список класса «9a.csv»: строка 7: ID «1» уже
// есть в строке 3».
route::Roster readClassList(const std::string& path);

} // namespace report

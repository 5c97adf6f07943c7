#pragma once

#include <string>
#include <vector>

namespace route {

// A student's name as a file's name: Russian letters transliterated as on passports
// (ж zh, х kh, ц ts, ч ch, ш sh, щ shch, ю iu, я ia; й i, ъ ie, ь and the like
// dropped), Latin letters and digits kept, all lower case, anything else between words one
// hyphen: «Иванов Иван» → "ivanov-ivan", «Щукина-Эль Юлия» → "shchukina-el-iuliia". A
// name with nothing to write gives "student".
std::string FileStem(const std::string& name);

// A stem per name, none twice and none of `taken`: a later namesake gets "-2", "-3"...
std::vector<std::string> UniqueFileStems(const std::vector<std::string>& names,
                                         const std::vector<std::string>& taken);

} // namespace route

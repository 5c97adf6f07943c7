#pragma once

#include <cstdint>
#include <string_view>

namespace route {

// Converts one field of an edge line with the rules of the classic StrToInt:
// leading spaces, one sign, an optional hexadecimal marker ("$", "x", "X", "0x", "0X"),
// then digits only. The text ends at its first NUL. Throws ConversionError quoting the
// text up to that NUL.
std::int32_t ConvertField(std::string_view text);

} // namespace route

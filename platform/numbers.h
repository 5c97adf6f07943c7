#pragma once

#include <QString>

namespace platform {

// A number as the classic FloatToStr writes it: up to 15 significant digits, no
// trailing zeros, "-" for negatives; whole numbers come out plain ("12", "-5", "0").
inline QString FloatToStr(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace platform

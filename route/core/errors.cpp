#include "errors.h"

namespace route {

ConversionError::ConversionError(const std::string& fieldText)
    : std::runtime_error("'" + fieldText + "' is not a valid integer value")
{
}

RouteError RouteError::goalUnreachable()
{
    return RouteError("Узел 12 недостижим из узла 1");
}

RouteError RouteError::nodeOutOfRange(std::size_t line, std::int32_t node)
{
    return RouteError("Строка " + std::to_string(line) + ": узел " + std::to_string(node) +
                      " вне диапазона от 1 до 12");
}

} // namespace route

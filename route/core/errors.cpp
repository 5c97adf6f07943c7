#include "errors.h"

#include "text_format.h"
#include "translate.h"

namespace route {

ConversionError::ConversionError(const std::string& fieldText)
    : std::runtime_error(
          Format(Translate("RouteError", "'%1' is not a valid integer value"), fieldText))
{
}

RouteError RouteError::goalUnreachable()
{
    return RouteError(Translate("RouteError", "Узел 12 недостижим из узла 1"));
}

RouteError RouteError::nodeOutOfRange(std::size_t line, std::int32_t node)
{
    return RouteError(
        Format(Translate("RouteError", "Строка %1: узел %2 вне диапазона от 1 до 12"), line, node));
}

} // namespace route

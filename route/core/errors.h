#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace route {

// A field of an edge line that is no integer; what() is the text shown to the user.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const std::string& fieldText);
};

// The walk gives no route; what() says why, in the user's language.
class RouteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;

    static RouteError goalUnreachable();
    // `line` counts from 1, as the user numbers the lines of the edge list.
    static RouteError nodeOutOfRange(std::size_t line, std::int32_t node);
};

} // namespace route

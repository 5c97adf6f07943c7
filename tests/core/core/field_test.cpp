#include "route/route.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using route::ConversionError;
using route::ConvertField;

struct Accepted
{
    const char* name;
    std::string text;
    std::int32_t value;
};

void PrintTo(const Accepted& c, std::ostream* out)
{
    *out << c.name;
}

class ConvertFieldAccepts : public ::testing::TestWithParam<Accepted>
{
};

TEST_P(ConvertFieldAccepts, Value)
{
    EXPECT_EQ(ConvertField(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertFieldAccepts,
    ::testing::Values(Accepted{"OneDigit", "7", 7}, Accepted{"TwoDigits", "15", 15},
                      Accepted{"Zero", "0", 0}, Accepted{"LeadingZero", "07", 7},
                      Accepted{"Negative", "-5", -5}, Accepted{"PlusSign", "+5", 5},
                      Accepted{"LeadingSpace", " 5", 5}, Accepted{"DollarHex", "$A", 10},
                      Accepted{"LowerXHex", "x5", 5}, Accepted{"UpperXHex", "Xf", 15},
                      Accepted{"EndsAtNul",
                               std::string("5\0"
                                           "9",
                                           3),
                               5},
                      Accepted{"LongerText", "-2147483648", -2147483647 - 1},
                      Accepted{"ZeroXMarker", "0x1F", 31}),
    [](const auto& info) { return info.param.name; });

struct Refused
{
    const char* name;
    std::string text;
    std::string message;
};

void PrintTo(const Refused& c, std::ostream* out)
{
    *out << c.name;
}

class ConvertFieldRefuses : public ::testing::TestWithParam<Refused>
{
};

TEST_P(ConvertFieldRefuses, WithMessageQuotingTheText)
{
    try {
        ConvertField(GetParam().text);
        FAIL() << "no error for '" << GetParam().text << "'";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertFieldRefuses,
    ::testing::Values(Refused{"Empty", "", "'' is not a valid integer value"},
                      Refused{"TwoNuls", std::string(2, '\0'), "'' is not a valid integer value"},
                      Refused{"TrailingSpace", "5 ", "'5 ' is not a valid integer value"},
                      Refused{"CommaInText", ",2", "',2' is not a valid integer value"},
                      Refused{"SignAlone", "-", "'-' is not a valid integer value"},
                      Refused{"SpaceAfterSign", "- ", "'- ' is not a valid integer value"},
                      Refused{"MarkerAlone", "$", "'$' is not a valid integer value"},
                      Refused{"ZeroXWithoutDigits", "0x", "'0x' is not a valid integer value"},
                      Refused{"HexLetterWithoutMarker", "A", "'A' is not a valid integer value"},
                      Refused{"Semicolon", ";", "';' is not a valid integer value"},
                      Refused{"CyrillicLetter", "5ж", "'5ж' is not a valid integer value"},
                      Refused{"QuotedUpToNul",
                              std::string("x\0"
                                          "5",
                                          3),
                              "'x' is not a valid integer value"},
                      Refused{"PastTheRange", "2147483648",
                              "'2147483648' is not a valid integer value"}),
    [](const auto& info) { return info.param.name; });

} // namespace

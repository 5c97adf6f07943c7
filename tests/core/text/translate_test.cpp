#include "route/text/text_format.h"
#include "route/text/translate.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using route::Format;
using route::RussianPlural;
using route::Translate;

TEST(RussianPlural, PicksTheFormByTheLastTwoDigits)
{
    const std::string steps = "%n шаг|%n шага|%n шагов";
    const struct {
        int n;
        const char* said;
    } cases[] = {
        {0, "0 шагов"},     {1, "1 шаг"},       {2, "2 шага"},     {4, "4 шага"},
        {5, "5 шагов"},     {11, "11 шагов"},   {12, "12 шагов"},  {14, "14 шагов"},
        {21, "21 шаг"},     {22, "22 шага"},    {25, "25 шагов"},  {101, "101 шаг"},
        {111, "111 шагов"}, {112, "112 шагов"}, {122, "122 шага"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RussianPlural(steps, c.n), c.said) << c.n;
}

TEST(RussianPlural, TextsWithFewerFormsUseTheirLast)
{
    EXPECT_EQ(RussianPlural("попыток: %n", 3), "попыток: 3");
    EXPECT_EQ(RussianPlural("из %n шага|из %n шагов", 5), "из 5 шагов");
    EXPECT_EQ(RussianPlural("из %n шага|из %n шагов", 1), "из 1 шага");
}

TEST(Format, FillsEveryPlaceInOnePass)
{
    EXPECT_EQ(Format("Строка %1: %2", 3, "нет веса"), "Строка 3: нет веса");
    EXPECT_EQ(Format("%2, then %1", "a", "b"), "b, then a");
    // A line typed with a % in it is never read as a place to fill.
    EXPECT_EQ(Format("Строка %1: «%2»", 1, "%1%2"), "Строка 1: «%1%2»");
    EXPECT_EQ(Format("%1 из %3", 5), "5 из %3");
    EXPECT_EQ(Format("100%", 1), "100%");
    EXPECT_EQ(Format("%1", std::string("узел")), "узел");
}

bool english(const char* context, const char* source, const char*, int n, std::string& out)
{
    if (std::strcmp(context, "Test") != 0)
        return false;
    if (n >= 0)
        out = n == 1 ? "%n step" : "%n steps";
    else if (std::strcmp(source, "Узел") == 0)
        out = "Node";
    else
        return false;
    return true;
}

TEST(Translate, RussianUntilATranslatorIsInstalled)
{
    EXPECT_EQ(Translate("Test", "Узел"), "Узел");
    EXPECT_EQ(Translate("Test", "%n шаг|%n шага|%n шагов", nullptr, 3), "3 шага");

    route::SetTranslator(english);
    EXPECT_EQ(Translate("Test", "Узел"), "Node");
    EXPECT_EQ(Translate("Test", "%n шаг|%n шага|%n шагов", nullptr, 1), "1 step");
    EXPECT_EQ(Translate("Test", "%n шаг|%n шага|%n шагов", nullptr, 3), "3 steps");
    // What the catalogue lacks is said in Russian rather than not at all.
    EXPECT_EQ(Translate("Test", "Ветвь"), "Ветвь");
    EXPECT_EQ(Translate("Other", "%n шаг|%n шага|%n шагов", nullptr, 5), "5 шагов");

    route::SetTranslator(nullptr);
    EXPECT_EQ(Translate("Test", "Узел"), "Узел");
}

} // namespace

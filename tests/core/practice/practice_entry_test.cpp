// A cell typed as on paper: every way a student writes a label, and what is no label.
#include "route/practice/practice_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using route::ReadLabelEntry;
using route::ReadNodeEntry;

struct LabelCase
{
    const char* text;
    bool reached;
    std::int64_t distance;
    std::int32_t predecessor;
};

class LabelText : public ::testing::TestWithParam<LabelCase>
{
};

TEST_P(LabelText, ReadsAsWritten)
{
    const LabelCase& c = GetParam();
    const route::LabelEntry entry = ReadLabelEntry(c.text);
    ASSERT_TRUE(entry.ok()) << entry.error;
    EXPECT_EQ(entry.label.reached, c.reached);
    if (c.reached) {
        EXPECT_EQ(entry.label.distance, c.distance);
        EXPECT_EQ(entry.label.predecessor, c.predecessor);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelText,
    ::testing::Values(LabelCase{"22 / 2", true, 22, 2}, LabelCase{"22/2", true, 22, 2},
                      LabelCase{"  22 /2\t", true, 22, 2}, LabelCase{"0", true, 0, 0},
                      LabelCase{"-1 / 3", true, -1, 3}, LabelCase{"−1 / 3", true, -1, 3},
                      LabelCase{"∞", false, 0, 0}, LabelCase{" - ", false, 0, 0},
                      LabelCase{"inf", false, 0, 0}, LabelCase{"INF", false, 0, 0}));

struct BadCase
{
    const char* text;
    const char* error;
};

class NoLabel : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(NoLabel, SaysWhy)
{
    EXPECT_EQ(ReadLabelEntry(GetParam().text).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoLabel,
    ::testing::Values(
        BadCase{"22 /", "После «/» нужен номер узла, откуда пришла метка: «22\u00A0/\u00A02»"},
        BadCase{"abc", "«abc» — не метка: пишите метку как «22\u00A0/\u00A02» (расстояние / откуда "
                       "пришла), «∞» или «-»"},
        BadCase{"/2", "«/2» — не метка: пишите метку как «22\u00A0/\u00A02» (расстояние / откуда "
                      "пришла), «∞» или «-»"},
        BadCase{"   ",
                "Клетка пуста: пишите метку как «22\u00A0/\u00A02» (расстояние / откуда пришла), "
                "«∞» или «-»"},
        BadCase{"22 / 13", "После «/» нужен номер узла от 1 до 12, а не «13»"},
        BadCase{"22 / x", "После «/» нужен номер узла от 1 до 12, а не «x»"},
        BadCase{"99999999999999 / 2", "«99999999999999 / 2» — не метка: пишите метку как «22\u00A0"
                                      "/\u00A02» (расстояние / откуда пришла), «∞» или «-»"}));

TEST(NodeEntry, NamesAColumnOrNothing)
{
    const std::vector<std::int32_t> columns = {1, 2, 3, 12};
    const std::vector<std::int32_t> choices = {2, 3};
    EXPECT_EQ(ReadNodeEntry(" 3 ", columns, choices).node, 3);
    EXPECT_EQ(ReadNodeEntry("12", columns, choices).node, 12);
    const route::NodeEntry none = ReadNodeEntry("", columns, choices);
    EXPECT_TRUE(none.ok());
    EXPECT_EQ(none.node, 0);
    // Only the nodes that may be named: not the columns already permanent or at ∞.
    EXPECT_EQ(ReadNodeEntry("5", columns, choices).error,
              "«5» — не узел таблицы: постоянным можно назвать узел 2 или 3");
    EXPECT_EQ(ReadNodeEntry("5", columns, {2}).error,
              "«5» — не узел таблицы: постоянным можно назвать узел 2");
    EXPECT_EQ(ReadNodeEntry("5", columns, {}).error,
              "«5» — не узел таблицы: временных меток больше нет");
    EXPECT_FALSE(ReadNodeEntry("два", columns, choices).ok());
}

} // namespace

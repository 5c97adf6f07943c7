#include "route/core/edge_line_format.h"
#include "route/core/edge_list.h"
#include "route/edit/edge_list_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using route::EditOutcome;
using route::LineEdit;
using Lines = std::vector<std::string>;
using Kind = LineEdit::Kind;

// An edit made on a list: the edit it should give, or the start of its refusal.
struct EditCase
{
    const char* name;
    Lines lines;
    std::function<EditOutcome(const Lines&)> make;
    std::optional<LineEdit> edit;
    std::string refusalStart;
};

void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.name;
}

EditCase gives(const char* name, Lines lines, std::function<EditOutcome(const Lines&)> make,
               LineEdit edit)
{
    return {name, std::move(lines), std::move(make), std::move(edit), {}};
}

EditCase refuses(const char* name, Lines lines, std::function<EditOutcome(const Lines&)> make,
                 std::string reason)
{
    return {name, std::move(lines), std::move(make), std::nullopt, std::move(reason)};
}

auto add(std::int32_t source, std::int32_t target, std::int32_t weight)
{
    return [=](const Lines& lines) { return route::AddEdgeLine(lines, {source, target, weight}); };
}

auto addToNew(std::int32_t source, std::int32_t weight)
{
    return [=](const Lines& lines) { return route::AddEdgeToNewNode(lines, source, weight); };
}

auto reweigh(std::size_t line, std::int32_t weight)
{
    return [=](const Lines& lines) { return route::ChangeEdgeWeight(lines, line, weight); };
}

auto remove(std::size_t line)
{
    return [=](const Lines& lines) { return route::RemoveEdgeLine(lines, line); };
}

Lines filled(std::size_t count)
{
    return Lines(count, "1,2=7;");
}

// Nodes 2 to 11 all named, in the first ten lines.
Lines everyNode()
{
    Lines lines;
    for (int node = 2; node <= 11; ++node)
        lines.push_back("1," + std::to_string(node) + "=1;");
    return lines;
}

class EdgeListEdit : public ::testing::TestWithParam<EditCase>
{
};

TEST_P(EdgeListEdit, GivesTheLineOrTheReason)
{
    const EditCase& c = GetParam();
    const EditOutcome outcome = c.make(c.lines);
    if (!c.edit) {
        ASSERT_FALSE(outcome.edit) << outcome.edit->text;
        EXPECT_EQ(outcome.refusal.substr(0, c.refusalStart.size()), c.refusalStart)
            << outcome.refusal;
        return;
    }
    ASSERT_TRUE(outcome.edit) << outcome.refusal;
    EXPECT_EQ(outcome.edit->kind, c.edit->kind);
    EXPECT_EQ(outcome.edit->line, c.edit->line);
    EXPECT_EQ(outcome.edit->text, c.edit->text);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EdgeListEdit,
    ::testing::Values(
        gives("first edge of an empty box", {""}, add(1, 2, 7), {Kind::Replace, 0, "1,2=7;"}),
        gives("no lines at all", {}, add(1, 2, 7), {Kind::Append, 0, "1,2=7;"}),
        gives("after the last line", {"1,2=7;"}, add(2, 12, 5), {Kind::Append, 1, "2,12=5;"}),
        gives("into the first empty line", {"1,2=7;", "", "2,3=1;", ""}, add(3, 12, 1),
              {Kind::Replace, 1, "3,12=1;"}),
        gives("a line of spaces is empty", {"1,2=7;", "   "}, add(3, 12, 1),
              {Kind::Replace, 1, "3,12=1;"}),
        gives("empty line past the 25th is not used",
              [] {
                  Lines lines = filled(25);
                  lines[24] = "";
                  lines.push_back("");
                  return lines;
              }(),
              add(3, 12, 1), {Kind::Replace, 24, "3,12=1;"}),
        gives("two-digit node to a one-digit one", {""}, add(10, 2, 5),
              {Kind::Replace, 0, "10, 2=5;"}),
        gives("two digits both ends", {""}, add(10, 11, 15), {Kind::Replace, 0, "10,11=15;"}),
        gives("negative weight", {""}, add(1, 12, -9), {Kind::Replace, 0, "1,12=-9;"}),
        gives("self-loop", {""}, add(4, 4, 0), {Kind::Replace, 0, "4,4=0;"}),
        refuses("weight of three digits", {""}, add(1, 2, 150), "Вес 150 не поместится"),
        refuses("weight below -9", {""}, add(1, 2, -10), "Вес -10 не поместится"),
        refuses("node 13", {""}, add(1, 13, 5), "Узел 13 не записать"),
        refuses("node 0", {""}, add(0, 2, 5), "Узел 0 не записать"),
        refuses("all 25 read lines taken", filled(25), add(1, 12, 1),
                "Ветвь некуда записать: все 25"),
        gives("new node is the smallest free", {"1,2=7;", "1,4=1;"}, addToNew(2, 3),
              {Kind::Append, 2, "2,3=3;"}),
        gives("new node from an empty box", {""}, addToNew(1, 7), {Kind::Replace, 0, "1,2=7;"}),
        gives("node named only past the 25th line is free",
              [] {
                  Lines lines = filled(24);
                  lines.push_back("");
                  lines.push_back("1,3=1;");
                  return lines;
              }(),
              addToNew(1, 1), {Kind::Replace, 24, "1,3=1;"}),
        refuses("a 13th node", everyNode(), addToNew(1, 1), "Новый узел не добавить"),
        gives("new node into a line of its own for node 12", {"1,12=5;"}, addToNew(12, 2),
              {Kind::Append, 1, "12, 2=2;"}),
        gives("one digit for two", {"1,2=15;"}, reweigh(0, 7), {Kind::Replace, 0, "1,2=7;"}),
        gives("two digits for one", {"1,2=7;"}, reweigh(0, 15), {Kind::Replace, 0, "1,2=15;"}),
        gives("text after the line kept", {"1,2=7; to B"}, reweigh(0, 42),
              {Kind::Replace, 0, "1,2=42; to B"}),
        gives("no semicolon after two digits", {"10,11=15"}, reweigh(0, 3),
              {Kind::Replace, 0, "10,11=3"}),
        gives("a semicolon put in where the next character would join", {"1,2=15x"}, reweigh(0, 4),
              {Kind::Replace, 0, "1,2=4;x"}),
        gives("weight at the line's end", {"1,12=5"}, reweigh(0, 20),
              {Kind::Replace, 0, "1,12=20"}),
        gives("Cyrillic after the line kept", {"1,2=7; ветвь"}, reweigh(0, -3),
              {Kind::Replace, 0, "1,2=-3; ветвь"}),
        gives("hexadecimal weight replaced", {"1,12=$A;"}, reweigh(0, 9),
              {Kind::Replace, 0, "1,12=9;"}),
        gives("the other lines untouched", {"1,2=7;", "2,12=5;"}, reweigh(1, 6),
              {Kind::Replace, 1, "2,12=6;"}),
        refuses("weight of three digits", {"1,2=7;"}, reweigh(0, 100), "Вес 100 не поместится"),
        refuses("a line that is no edge", {"abc"}, reweigh(0, 5), "Строка 1 не задаёт ветви"),
        refuses("an edge to node 13", {"1,13=5;"}, reweigh(0, 5), "Строка 1 не задаёт ветви"),
        refuses("past the 25th line", filled(26), reweigh(25, 5), "Строки 26 среди читаемых нет"),
        gives("remove the first line", {"1,2=7;", "2,12=5;"}, remove(0), {Kind::Remove, 0, ""}),
        gives("remove the last line", {"1,2=7;", "2,12=5;"}, remove(1), {Kind::Remove, 1, ""}),
        gives("remove a line of the last 25", filled(25), remove(3), {Kind::Remove, 3, ""}),
        gives("empty in place where line 26 would move up", filled(26), remove(3),
              {Kind::Replace, 3, ""}),
        gives("empty line 25 in place before line 26", filled(30), remove(24),
              {Kind::Replace, 24, ""}),
        gives("remove a line past the 25th", filled(27), remove(25), {Kind::Remove, 25, ""}),
        refuses("remove a line not there", {"1,2=7;"}, remove(3), "Строки 4 нет")),
    [](const ::testing::TestParamInfo<EditCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name + "_" + std::to_string(info.index);
    });

// Every line the edits write, with whatever characters they keep, reads back as the edge
// with the weight asked for.
TEST(EdgeListEdit, ChangedWeightReadsBack)
{
    const Lines odd = {"1,2=7;",   "1,2= 5;",   "10,11=15;",  "10,11=15",
                       "1,12=5",   "1,2=15abc", "1,12=x5;",   "10, 2=5; x",
                       "1,2=7;=5", "12,12=99;", "1,2=7;;;;;", "1,2=7; ок"};
    for (const std::string& line : odd) {
        const route::LineReading before = route::ReadEdgeLine(line);
        ASSERT_TRUE(before.givesEdge()) << line;
        for (std::int32_t weight = -9; weight <= 99; ++weight) {
            const EditOutcome outcome = route::ChangeEdgeWeight({line}, 0, weight);
            ASSERT_TRUE(outcome.edit) << line << " " << weight << ": " << outcome.refusal;
            const route::LineReading after = route::ReadEdgeLine(outcome.edit->text);
            ASSERT_FALSE(after.error) << outcome.edit->text;
            EXPECT_EQ(after.edge.Source, before.edge.Source) << outcome.edit->text;
            EXPECT_EQ(after.edge.Target, before.edge.Target) << outcome.edit->text;
            EXPECT_EQ(after.edge.Weight, weight) << outcome.edit->text;
        }
    }
}

// Deleting an edge on the picture leaves every other read slot as it was, however long
// the list: the lines past the 25th, never read, stay unread.
TEST(EdgeListEdit, RemovingKeepsTheOtherReadSlots)
{
    for (const std::size_t count :
         {std::size_t{3}, std::size_t{25}, std::size_t{26}, std::size_t{40}}) {
        Lines lines;
        for (std::size_t k = 0; k < count; ++k)
            lines.push_back(route::FormatEdgeLine({static_cast<std::int32_t>(k % 11 + 1),
                                                   static_cast<std::int32_t>(k % 7 + 2),
                                                   static_cast<std::int32_t>(k)}));
        const route::TEdgeTable before = route::ReadEdgeList(lines);
        for (std::size_t line = 0; line < std::min<std::size_t>(count, 25); ++line) {
            const EditOutcome outcome = route::RemoveEdgeLine(lines, line);
            ASSERT_TRUE(outcome.edit);
            Lines after = lines;
            if (outcome.edit->kind == Kind::Remove)
                after.erase(after.begin() + static_cast<std::ptrdiff_t>(line));
            else
                after[outcome.edit->line] = outcome.edit->text;
            const route::TEdgeTable read = route::ReadEdgeList(after);
            std::vector<route::TEdge> expected;
            std::vector<route::TEdge> got;
            for (std::size_t k = 0; k < before.size(); ++k) {
                if (k != line && before[k].Source != 0)
                    expected.push_back(before[k]);
                if (read[k].Source != 0)
                    got.push_back(read[k]);
            }
            ASSERT_EQ(got.size(), expected.size()) << count << " lines, line " << line + 1;
            for (std::size_t k = 0; k < got.size(); ++k)
                EXPECT_TRUE(got[k].Source == expected[k].Source &&
                            got[k].Target == expected[k].Target &&
                            got[k].Weight == expected[k].Weight)
                    << count << " lines, line " << line + 1 << ", edge " << k;
        }
    }
}

struct TypedWeight
{
    const char* typed;
    std::optional<std::int32_t> weight;
    const char* refusalStart;
};

TEST(EdgeListEdit, TypedWeight)
{
    const TypedWeight cases[] = {
        {"7", 7, ""},
        {" 15 ", 15, ""},
        {"-9", -9, ""},
        {"\xE2\x88\x92"
         "5",
         -5, ""}, // the typographic minus
        {"+3", 3, ""},
        {"99", 99, ""},
        {"150", std::nullopt, "Вес 150 не поместится"},
        {"-10", std::nullopt, "Вес -10 не поместится"},
        {"\xE2\x88\x92"
         "10",
         std::nullopt,
         "Вес \xE2\x88\x92"
         "10 не поместится"},
        {"123456789012", std::nullopt, "Вес 123456789012 не поместится"},
        {"0000000000042", 42, ""},
        {"-00", 0, ""},
        {"", std::nullopt, "Вес пуст"},
        {"7a", std::nullopt, "Вес «7a» — не целое число"},
        {"-", std::nullopt, "Вес «-» — не целое число"},
    };
    for (const TypedWeight& c : cases) {
        const route::WeightOutcome outcome = route::ReadTypedWeight(c.typed);
        EXPECT_EQ(outcome.weight, c.weight) << c.typed;
        EXPECT_EQ(outcome.refusal.substr(0, std::string(c.refusalStart).size()), c.refusalStart)
            << c.typed << ": " << outcome.refusal;
    }
}

} // namespace

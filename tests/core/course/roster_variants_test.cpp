// A variant per student: made again from the list and the word alone, another word another
// set, never two students with the same graph.
#include "route/course/roster_variants.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

route::Roster classOf(int size)
{
    route::Roster roster;
    for (int i = 1; i <= size; ++i)
        roster.students.push_back(
            {"Ученик " + std::to_string(i), "id-" + std::to_string(i), "", i});
    return roster;
}

// The seed as the manual states it, worked out with another HMAC-SHA-256 than the
// program's: a change of formula would make last year's sets impossible to make again.
TEST(StudentSeedTest, FollowsTheStatedFormula)
{
    EXPECT_EQ(route::StudentSeed("слово", "12345"), 744201u);
    EXPECT_EQ(route::StudentSeed("секрет", "ivanov@school.ru"), 842112u);
    EXPECT_EQ(route::StudentSeed("секрет", "ivanov@school.ru", 1), 484397u);
}

TEST(RosterVariantsTest, SameListAndWordSameVariants)
{
    const route::Roster roster = classOf(12);
    const auto once = route::RosterVariants(roster, "сирень", {});
    const auto again = route::RosterVariants(roster, "сирень", {});
    ASSERT_EQ(once.size(), roster.students.size());
    for (std::size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(once[i].seed, again[i].seed);
        EXPECT_EQ(once[i].lines, again[i].lines);
        EXPECT_EQ(once[i].seed, route::StudentSeed("сирень", roster.students[i].id));
    }
    const auto other = route::RosterVariants(roster, "сирень!", {});
    int same = 0;
    for (std::size_t i = 0; i < once.size(); ++i)
        same += once[i].lines == other[i].lines ? 1 : 0;
    EXPECT_EQ(same, 0);
}

// A student's variant does not depend on who else is in the list, as long as no classmate
// before took the same graph.
TEST(RosterVariantsTest, AStudentKeepsTheVariantInAnotherList)
{
    route::Roster whole = classOf(10);
    route::Roster part;
    part.students = {whole.students[7], whole.students[2]};
    const auto all = route::RosterVariants(whole, "w", {});
    const auto some = route::RosterVariants(part, "w", {});
    EXPECT_EQ(some[0].lines, all[7].lines);
    EXPECT_EQ(some[1].lines, all[2].lines);
}

// Easy graphs are few enough that a large class meets the same graph twice: the later
// student moves on to the next round's seed.
TEST(RosterVariantsTest, NoTwoStudentsShareAGraph)
{
    route::VariantOptions easy;
    easy.difficulty = route::Difficulty::Easy;
    const route::Roster roster = classOf(400);
    const auto variants = route::RosterVariants(roster, "большой класс", easy);
    std::set<std::vector<std::tuple<int, int, int>>> graphs;
    std::set<std::uint64_t> seeds;
    int moved = 0;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        std::vector<std::tuple<int, int, int>> graph;
        for (const route::TEdge& e : route::GraphEdges(variants[i]))
            graph.emplace_back(e.Source, e.Target, e.Weight);
        EXPECT_TRUE(graphs.insert(graph).second) << roster.students[i].id;
        EXPECT_TRUE(seeds.insert(variants[i].seed).second) << roster.students[i].id;
        moved += variants[i].seed != route::StudentSeed("большой класс", roster.students[i].id);
    }
    EXPECT_EQ(variants.size(), roster.students.size());
    RecordProperty("students moved to a later round", moved);
}

// Two IDs whose seeds meet, found by trying: the second student takes the next round's.
TEST(RosterVariantsTest, ASeedTakenMovesTheLaterStudentOn)
{
    std::map<std::uint64_t, std::string> seen;
    route::Roster roster;
    for (int i = 1; roster.students.empty(); ++i) {
        const std::string id = "c-" + std::to_string(i);
        const auto [earlier, fresh] = seen.emplace(route::StudentSeed("w", id), id);
        if (!fresh)
            roster.students = {{"Первый", earlier->second, "", 1}, {"Второй", id, "", 2}};
    }
    const auto variants = route::RosterVariants(roster, "w", {});
    EXPECT_EQ(variants[0].seed, route::StudentSeed("w", roster.students[0].id));
    EXPECT_EQ(variants[1].seed, route::StudentSeed("w", roster.students[1].id, 1));
    EXPECT_NE(variants[0].lines, variants[1].lines);
}

} // namespace

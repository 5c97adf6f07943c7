// The reader's errors and the walk's failures, in English with their numbers.
#include "route/route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string errorOf(const std::vector<std::string>& lines)
{
    try {
        route::WalkRoute(route::ReadEdgeList(lines));
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

TEST(CoreInEnglish, ReaderAndWalkErrors)
{
    const struct {
        std::vector<std::string> lines;
        const char* said;
    } cases[] = {
        {{"10,2=3;"}, "',2' is not a valid integer value"},
        {{"1,2=7;"}, "Node 12 cannot be reached from node 1"},
        {{"1,2=-1", "2,1=-1", "2,12=5;"},
         "The walk never reaches node 12: it goes round the cycle 1 → 2 → 1 (sum of weights -2)"},
        {{"1,2=1;", "2,1=1;", "2,12=5;"},
         "The walk stops at node 2: no edge out of it gives a sum below 10000"},
        {{"1,2=1;", "3,12=1;"}, "Node 12 cannot be reached from node 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.lines), c.said) << c.lines.front();
}

} // namespace

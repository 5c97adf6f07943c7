#pragma once

#include <string>
#include <vector>

namespace route::testing {

// Lists whose walks never reach node 12 and were the slowest to decide and describe that
// never_ending_search found: long climbs before the walk settles, rounds of hundreds of
// passes, and lists with no way to node 12 whose walk still wanders for thousands of passes.
struct NeverEndingList
{
    const char* name;
    std::vector<std::string> lines;
};
const std::vector<NeverEndingList>& NeverEndingLists();

} // namespace route::testing

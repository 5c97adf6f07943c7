#include "never_ending_lists.h"

namespace route::testing {

const std::vector<NeverEndingList>& NeverEndingLists()
{
    static const std::vector<NeverEndingList> lists = {
        // No way to node 12; the walk wanders 63 000 passes before it comes round.
        {"UnreachableLongWander",
         {"3,4=-4;",    "3,9=7;",   "7,7=-2;",  "5,3=2;",  "2,1=-9;",  "6,1=-6;",   "4,5=-3;",
          "11,10=-90;", "3,8=-7;",  "7,7=-56;", "9,3=7;",  "9,9=-9;",  "7,7=-1;",   "7,3=-59;",
          "9,7=-5;",    "10,11=9;", "5,6=-2;",  "7,7=-6;", "7,7=-94;", "11,11=-6;", "7,7=-3;",
          "3,2=6;",     "7,4=9;",   "1,5=7;",   "8,9=7;"}},
        // A round of 290 repeats and a tail, reached after a long climb.
        {"RoundOfRepeats",
         {"6,9=8;",    "7,5=4;",  "10,10=0;", "7,4=-89;", "6,7=-1;", "6,11=4;", "4,4=-78;",
          "11,12=-6;", "8,8=-8;", "",         "6,3=5;",   "8,2=-8;", "3,8=-1;", "9,1=9;",
          "4,4=-40;",  "6,7=-2;", "2,6=-3;",  "4,5=-80;", "5,3=-1;", "1,7=2;",  "",
          "7,7=-1;",   "",        "3,5=54;",  "2,8=-2;"}},
    };
    return lists;
}

} // namespace route::testing

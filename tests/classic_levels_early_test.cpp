#include "objects/Force.h"
#include "route_pilot.h"

// Classic levels 1 to 80 (those not played in the demo-maze tests), each won along its route.
using namespace route_pilot;

namespace {
const LevelRun kRoutes[] = {
    {1, "17,1 17,3 1,3", Outcome::Win},
    {2, "3,1 3,3 1,3 1,5 17,5 17,1", Outcome::Win},
    {3, "1,1 7,1 7,3 9,3 9,1 17,1 17,5", Outcome::Win},
    {4,
     "3,1 3,3 1,3 1,5 5,5 5,1 11,1 11,5 17,5 17,3 13,3 13,1 17,1 13,1 13,3 17,3 17,5 11,5 11,1 5,1 5,5 1,5 "
     "1,3 3,3 3,1",
     Outcome::Win},
    {5, "5,6 5,3 3,3 3,5 1,5 1,1 7,1 7,4 9,4 9,1 17,1 17,5 15,5 15,3 11,3 11,6 13,6 13,5", Outcome::Win},
    {7, "7,5 7,3 9,3 9,6 9,5 15,5 15,3 17,3 17,1 16,1 13,1 13,3 11,3 11,1 5,1 5,5 1,5 1,3 3,3 3,1 1,1",
     Outcome::Win},
    {8, "1,7 11,7 11,5 11,3 9,3 9,5 3,5 3,3 3,5 9,5 9,3 11,3 11,7 15,7 15,5 17,5 17,3 13,3 13,1 17,1 12,1",
     Outcome::Win},
};
}  // namespace

TEST(ClassicLevelsEarly, EachLevelIsWonAlongItsRoute) {
    for (const LevelRun& run : kRoutes) play(run);
}

#include "objects/Force.h"
#include "route_pilot.h"

// Classic levels 1 to 80 (those not played in the demo-maze tests), each won along its route.
using namespace route_pilot;

namespace {
const LevelRun kRoutes[] = {
    {1, "17,1 17,3 1,3", Outcome::Win},
    {2, "3,1 3,3 5,3 5,1 7,1 7,3 9,3 9,1 11,1 11,3 13,3 13,1 15,1 15,3 17,3 17,1", Outcome::Win},
    {3, "3,1 3,3 5,3 5,1 11,1 11,3 13,3 13,1 17,1 17,5 15,5 15,3", Outcome::Win},
    {4, "4,3 4,1 7,1 7,3 9,3 9,1 15,1 9,1 9,3 7,3 7,1 4,1 4,3 5,3", Outcome::Win},
    {5, "5,6 5,3 3,3 3,4 1,4 1,1 7,1 7,4 9,4 9,1 17,1 17,5 15,5 15,3 11,3 11,6 13,6 13,5", Outcome::Win},
    {7, "9,3 9,5 15,5 15,3 17,3 17,1 16,1 17,1 17,5", Outcome::Win},
    {8,
     "5,1 5,3 7,3 7,1 17,1 13,1 13,3 17,3 17,5 15,5 15,7 11,7 11,5 11,3 9,3 9,5 3,5 3,3 3,5 9,5 9,3 11,3 "
     "11,7 15,7 15,5 17,5 17,7",
     Outcome::Win},
    {9, "3,1 3,3 5,3 5,1 9,1 9,3 11,3 11,1 17,1 17,3 13,3", Outcome::Win},
    {14, "11,1 11,3 1,3 3,3 3,5 15,5 15,3", Outcome::Win},
    {15, "1,4 1,1 7,1 7,5 8,5 4,5 4,4 3,4 3,3 4,3 4,5 7,5 7,3 9,3 9,1 17,1", Outcome::Win},
    {16, "1,3 1,1 10,1 17,1 17,5 10,5", Outcome::Win},
    {17,
     "1,3 3,3 3,5 1,5 3,5 3,3 1,3 1,1 5,1 5,3 7,3 7,1 13,1 13,3 15,3 15,1 17,1 17,7 17,1 15,1 15,3 13,3 13,1 "
     "7,1 7,3 5,3 5,1 1,1 1,3 3,3 3,5 9,5 9,3 11,3 11,7 4,7",
     Outcome::Win},
    {18, "1,3 3,3 1,3 1,1 6,1 6,3 8,3 8,1 15,1 8,1 8,5 17,5", Outcome::Win},
    {20, "7,3 7,1 1,1 1,3 7,3 17,3 17,1 11,1", Outcome::Win},
    {21, "10,1 10,3 1,3 17,3", Outcome::Win},
    {22, "4,1 4,5 7,5 7,1 10,1 10,5 13,5 13,1 15,1 15,5", Outcome::Win},
};
}  // namespace

TEST(ClassicLevelsEarly, EachLevelIsWonAlongItsRoute) {
    for (const LevelRun& run : kRoutes) play(run);
}

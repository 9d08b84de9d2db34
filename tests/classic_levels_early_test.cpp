#include "objects/Force.h"
#include "route_pilot.h"

// Classic levels 1 to 80 (those not played in the demo-maze tests), each won along its route.
using namespace route_pilot;

namespace {
const LevelRun kRoutes[] = {
    {1, "17,1 17,3 1,3", Outcome::Win},
    {2, "3,1 3,3 5,3 5,1 7,1 7,3 9,3 9,1 11,1 11,3 13,3 13,1 15,1 15,3 17,3 17,1", Outcome::Win},
    {3, "8,1 8,4 13,4", Outcome::Win},
    {4, "4,3 4,1 7,1 7,3 9,3 9,1 15,1 9,1 9,3 7,3 7,1 4,1 4,3 5,3", Outcome::Win},
    {5, "1,1 9,1 9,3 5,3", Outcome::Win},
    {6, "1,1 11,1 6,1 6,4", Outcome::Win},
    {7, "9,3 9,5 15,5 15,3 17,3 17,1 16,1 17,1 17,5", Outcome::Win},
    {8, "4,1 7,1 10,1 11,1 11,3 8,3 5,3", Outcome::Win},
    {9, "3,1 3,3 5,3 5,1 9,1 9,3 11,3 11,1 17,1 17,3 13,3", Outcome::Win},
    {11, "9,1 9,2 9,1 3,1 1,1", Outcome::Win, [](tint::World&) { EXPECT_EQ(Force::color, 0); }},
    {11, "3,1 9,1 9,2 9,1 12,1", Outcome::Win, [](tint::World&) { EXPECT_EQ(Force::color, 2); }},
    {14, "11,1 11,3 1,3 3,3 3,5 15,5 15,3", Outcome::Win},
    {15, "1,4 1,1 7,1 7,5 8,5 4,5 4,4 3,4 3,3 4,3 4,5 7,5 7,3 9,3 9,1 17,1", Outcome::Win},
    {16, "1,3 1,1 10,1 17,1 17,5 10,5", Outcome::Win},
    {17, "2,2 1,1 10,2 12,2 12,1 13,2", Outcome::Win},
    {18, "1,3 3,3 1,3 1,1 6,1 6,3 8,3 8,1 15,1 8,1 8,5 17,5", Outcome::Win},
    {20, "7,3 7,1 1,1 1,3 7,3 17,3 17,1 11,1", Outcome::Win},
    {21, "10,1 10,3 1,3 17,3", Outcome::Win},
    {22, "4,1 4,5 7,5 7,1 10,1 10,5 13,5 13,1 15,1 15,5", Outcome::Win},
    {23, "2,1 2,3 5,3 5,1 j8,1 10,3 12,3 12,1 17,1 17,3", Outcome::Win},
    {24, "1,3 j7,3 17,1 17,3 10,3", Outcome::Win},
    {25, "3,1 3,3 1,3 3,3 3,1 j11,1 17,1", Outcome::Win},
    {26, "3,2 3,1 5,1 j5,4 11,1 11,5 11,3 j9,3 17,5 17,1 17,3 15,3", Outcome::Win},
    {27, "j8,1 11,1 11,3 12,3 11,3 11,1 17,1", Outcome::Win},
    {28, "j6,1 10,1 j16,1 7,3 j9,3 17,3", Outcome::Win},
    {29, "5,3 6,3 6,1 12,1 12,3 17,3", Outcome::Win},
    {30, "1,1 3,1 3,2 3,1 9,1 9,3 5,3 5,5 4,5 5,5 5,3 j1,3 13,1 13,3 13,5 17,5", Outcome::Win},
    {32, "9,3 5,3 4,3 4,5 6,5", Outcome::Win},
    {34, "4,1 16,1 16,3 10,3 2,3", Outcome::Win},
    {35, "4,1 17,1 17,3 6,3 1,3", Outcome::Win},
    {37, "2,1 2,3 5,3 5,1 9,1 9,3 7,3 11,3 11,1 17,1", Outcome::Win},
    {38, "1,1 6,1 6,3", Outcome::Win},
    {39, "1,3 11,3 11,1 11,3 17,3 17,1", Outcome::Win},
    {40, "4,1 4,3 6,3 6,1 6,3 4,3 4,1 1,1 1,3 2,3 2,5 j1,5 16,7 12,7 12,5 17,5 17,1", Outcome::Win},
    {41, "1,1 j7,1 17,1", Outcome::Win},
    {42, "6,1 1,1 16,1 17,1 17,3 10,3 17,3 17,1 8,1 8,3 1,3", Outcome::Win},
    {43, "7,1 7,2 7,1 10,1 4,1 4,4 17,4", Outcome::Win},
    {44, "3,1 6,1 6,3 12,3 12,1 j13,1 17,1", Outcome::Win},
    {45, "5,1 5,3 1,3 5,3 5,1 17,1", Outcome::Win},
    {47, "1,3 8,3 10,3 10,1 17,1", Outcome::Win},
    {48, "1,3 1,1 11,1 17,1 17,3 13,3", Outcome::Win},
    {49, "3,1 3,3 3,1 17,1", Outcome::Win},
    {51, "1,3 4,3 7,3 7,1 11,1 11,3 13,3 13,1 14,1 13,1 13,3 11,3 11,5 4,5", Outcome::Win},
    {52, "1,3 6,3 6,5 5,5 6,5 6,1 10,1 10,3 12,3 12,1 17,1", Outcome::Win},
    {53, "j1,3 16,3 16,1 13,1 17,1", Outcome::Win},
    {54, "1,3 10,3 10,2 j11,2 17,1", Outcome::Win},
    {55, "11,1 11,3 1,3", Outcome::Win},
    {56, "1,3 1,1 10,1 14,1 14,3 5,3", Outcome::Win},
    {57, "13,1 j17,1 4,1 1,1", Outcome::Win},
    {58, "1,2 5,2 j6,3 11,2 16,2 j17,2 1,3", Outcome::Win, [](tint::World&) { EXPECT_EQ(Force::color, 1); }},
    {59, "5,1 5,3 7,3 7,1 7,3 9,3 w300", Outcome::Win},
    {61, "7,1 10,1 12,1 w400", Outcome::Win},
    {65, "1,3 1,1 j4,1 8,1 j11,1 w300", Outcome::Win},
    {66, "4,5 4,3 1,3 1,1 9,1 w120", Outcome::Win},
    {67, "1,1 1,3 7,3 w60 11,3 11,1 17,1 17,3", Outcome::Win},
    {68, "9,3 1,3 1,1 1,3 11,3 9,3 9,1 15,3", Outcome::Win},
    {69, "6,1 j12,1 17,1 15,1 15,3 14,3 1,3", Outcome::Win},
    {70,
     "5,1 5,3 7,3 7,1 7,3 5,3 5,1 1,1 1,3 3,3 3,5 1,5 4,5 4,7 11,7 11,3 11,1 17,1 17,3 15,3 15,5 16,5 16,7",
     Outcome::Win},
    {71, "1,1 j6,1 17,1", Outcome::Win},
    {72, "8,3 w1 13,3 17,3 17,1 10,1 w1 1,1 1,3 5,3", Outcome::Win},
    {73, "1,1 4,1 9,1 11,1 w60", Outcome::Win},
    {74, "1,1 14,1 17,1 17,3 11,3", Outcome::Win},
    {75, "7,1 14,1 17,1 17,3 10,3 1,3", Outcome::Win},
    {76, "7,1 7,2 7,1 10,1 15,1 16,1 16,3 17,3", Outcome::Win},
    {77, "j4,1 6,3 10,3 6,3 6,1 j13,1 16,3", Outcome::Win},
    {78, "4,1 4,3 w70 9,3 9,1 9,3 10,3 w135 16,3 16,1 16,3 17,3", Outcome::Win},
    {79, "7,1 7,2 7,1 j12,1 17,1", Outcome::Win},
    {80, "15,7 15,3 14,3 w300 5,3 5,1 1,1 5,1 w510 5,3 13,3 13,1 17,1 13,1 w150 13,5 5,5 1,5 5,5 9,5",
     Outcome::Win},
};
}  // namespace

TEST(ClassicLevelsEarly, EachLevelIsWonAlongItsRoute) {
    for (const LevelRun& run : kRoutes) play(run);
}

// The obvious way loses (or leaves the character stuck) where a level's twist says so.
TEST(ClassicLevelsEarly, TheTwistsCatchTheObviousWay) {
    const LevelRun runs[] = {
        {11, "3,1 12,1 9,1", Outcome::Lose},  // red without both keys, then back through the red door
        {12, "4,1 11,1 11,3 17,3", Outcome::Lose},      // red from the red door meets red eyes
        {14, "11,1 11,3 3,3 3,5 15,5", Outcome::Lose},  // no pill: green dies in green
        {17, "10,2 13,2 10,2", Outcome::Lose},          // the far half first: back through green while green
        {27, "2,1 2,3 2,1 j8,1 w200", Outcome::Neither, {}, 600},  // early pill: the portal refuses green
        {29, "5,3 6,3 6,5 12,5 12,3 17,3", Outcome::Lose},  // round the bottom, into the minion
        {32, "9,3 13,3 17,3 17,5 12,5", Outcome::Lose},  // red from the red door, killed by a red minion
        {30, "1,1 9,1", Outcome::Lose},                  // no pill: back through the green door while green
        {34, "4,1 5,1 5,3 1,3 9,3", Outcome::Lose},      // the short way down: still red among red
        {35, "4,1 9,1 9,3", Outcome::Lose},              // green through the turned green door
        {39, "11,1 11,3 17,3", Outcome::Lose},           // in through the green door: green meets green
        {43, "10,1 1,1", Outcome::Lose},                 // no pill: red back through the red door
        {44,
         "3,1 12,1 j13,1 w100",
         Outcome::Neither,
         {},
         600},                                    // red from the red door: the red portal refuses
        {47, "7,1 8,1 8,3", Outcome::Lose},       // green through the door, then the green book
        {52, "6,1 6,5 5,5", Outcome::Lose},       // red through the door, then the red book
        {49, "17,1", Outcome::Neither, {}, 400},  // past the half-wall without the key: locked out
        {55, "11,1 1,1 1,3", Outcome::Neither, {}, 400},  // back the way it came: the half-wall has shut
        {54,
         "10,1 10,2 j11,2 w100",
         Outcome::Neither,
         {},
         600},  // green from the green door: the green portal refuses
        {58,
         "j3,1 13,2 11,2 9,1 j8,1 w100",
         Outcome::Neither,
         [](tint::World&) { EXPECT_EQ(Force::color, 1); },
         600},  // in by the blue portal: green after the door, and the green portal refuses it
        {56, "14,3 14,2 w30 13,3 4,3",
         Outcome::Lose},  // the bottom first: the blue wall stands, and green goes back through green
        {61, "7,1 8,1 8,3 12,3 w400", Outcome::Lose},  // the short way down: red meets the red-eyed monster
        {66, "4,5 4,3 1,3 1,1 w900", Outcome::Lose},   // too slow: the monster reaches the star
        {59, "5,1 5,3 9,3 w400", Outcome::Lose},       // the monster still holds its key
        {67, "1,1 1,3 7,3 w20 11,3 11,1 17,1 17,3", Outcome::Lose},  // straight across: into the red minion
        {68, "15,1 w300", Outcome::Lose},  // the half-wall first: the monster still holds its key
        {69, "6,1 j12,1 15,1 15,3 14,3 1,3",
         Outcome::Lose},                               // the pill skipped: red dies in the second red door
        {72, "9,3 w300", Outcome::Lose},               // standing in the monster's corridor
        {73, "1,3 17,3 17,1 12,1", Outcome::Lose},     // round by the red door: red meets the red minion
        {74, "14,1 w100", Outcome::Neither, {}, 300},  // no clone: the blue wall stands
        {75, "7,1 12,1 12,3", Outcome::Lose},          // green down the turned green door
        {76, "7,1 7,2 7,1 10,1 10,3 14,3 14,1 15,1",
         Outcome::Lose},  // round the second red door: red meets the red book
        {77,
         "j4,1 6,3 12,3 12,1 j13,1 w100",
         Outcome::Neither,
         {},
         500},                           // green from the turned door: the green portal refuses
        {78, "4,1 4,3 9,3 9,1", Outcome::Lose},  // straight across: into the first minion
        {79, "11,1", Outcome::Lose},     // no pill: green dies in the second green door
        {80, "15,7 15,3 14,3 5,3",
         Outcome::Lose},  // along the ring at once: the monster still holds both keys
    };
    for (const LevelRun& run : runs) play(run);
}

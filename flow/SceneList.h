#pragma once

#include "flow/Levels.h"

namespace tint {
class BuildList;
}

// Scene-index arithmetic of every series and the fixed menu scenes. `Player.PlusLevel`,
// `Player.levelCount` and `Player.Harders` start from the three series constants here.
namespace SceneList {

constexpr int kClassicOffset = 8;   // classic level L is scene L + 8
constexpr int kClassicLevels = 160;
constexpr int kHarderSlots = 27;    // scene slots per harder series

constexpr int kStart = 0;
constexpr int kClassicMenu = 1;
constexpr int kHarderMenu = 2;
constexpr int kTraining = 3;
constexpr int kShop = 4;
constexpr int kSettings = 5;
constexpr int kHelp = 6;
constexpr int kMyLevels = 7;  // the player's own levels
constexpr int kFirstLevelScene = 9;
constexpr int kMissionsMode = Levels::kMissions;
constexpr const char* kMissionsLane = "missions";

int classicScene(int level);
int harderScene(int series, int level);
int missionsEntry();
// Whether the missions lane has a stage after the one at this index.
bool hasNextStage(const tint::BuildList& list, int index);
int classicNumber(int scene);
int harderNumber(int series, int scene);
// The frontier of harder series 1..3; none for other numbers.
int* harderFrontier(int series);

}  // namespace SceneList

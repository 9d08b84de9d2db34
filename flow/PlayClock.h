#pragma once

namespace tint {
class World;
}

// The play time of the skin quests: seconds within the minute and whole minutes, in scaled game
// time, counted every frame of a level.
class PlayClock {
  public:
    static void count(tint::World& world);
};

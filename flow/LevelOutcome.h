#pragma once

namespace tint {
class World;
}

// What a level's end moves: the frontiers, the missions stage and lives, the advert counters. Every
// win and loss of every kind counts here, and only here; what of it is stored, and when, is the
// store keeper's.
class LevelOutcome {
  public:
    // Through an exit, a goal or the pink monster; on a replay or in random play no frontier moves.
    static void won(tint::World& world);
    // The pink monster defeated on the frontier of harder series 2 (on top of the win).
    static void pinkMonsterDefeated(tint::World& world);
    // The door goal's own win (its panel opens at once, without the win sequence).
    static void doorGoalReached(tint::World& world);
    static void lost(tint::World& world);
    // A death in a door in the character's colour, before the loss itself.
    static void diedInADoor(tint::World& world);

  private:
    static bool onTheFrontier(int mode);
    static void raise(tint::World& world, int& counter, int by = 1);
};

#pragma once

// The skins that progress unlocks as it is made (a level's panels check on creation): each one
// newly unlocked raises `Pause_Menu.indicator`, the shop button's badge.
class SkinUnlocks {
  public:
    static void check();
};

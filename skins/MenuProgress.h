#pragma once

// What the shop reads and clears of the menus above it: `Levels.level`, the classic frontier that the
// level quests count, and `Pause_Menu.indicator`, the shop button's badge, which opening the shop
// clears. Both stay their owners' class-level variables: flow/ defines these accessors, so skins/
// includes nothing of flow/.
namespace MenuProgress {
int& level();
int& indicator();
}  // namespace MenuProgress

#pragma once

#include <string>
#include <vector>

#include "levels/UserLevels.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace tint {
class World;
}

// The menu page of the player's own levels: one row per level file of the user's folder, a page of
// rows at a time, each showing the level's name and whether it was won or why it cannot be played.
// An own level plays as a replay (no series' frontier moves); its win is kept under its own key.
class MyLevels : public tint::Component {
  public:
    // The own level in play (its file), and where it was on the list; empty outside own levels.
    static inline std::string playingFile;
    static inline int playingIndex = -1;

    std::vector<tint::Ref<tint::SceneObject>> rows;  // each with children "Name" and "Status"
    tint::Ref<tint::Text> counter;                   // "3/5" pages
    tint::Ref<tint::Text> folderText;                // where to put level files
    int page = 0;

    void onFirstFrame() override;
    void Play(int row);
    void PlusPage();
    void MinusPage();

    // True while the active scene is the own level being played.
    static bool playing(tint::World& world);
    // Notes the win of the own level in play.
    static void won(tint::World& world);
    // Starts the own level after the one in play, or goes back to this menu after the last.
    static void playNext(tint::World& world);

    static constexpr int kMenuScene = 7;

  private:
    static void start(tint::World& world, const UserLevels::Level& level, int index);
    void show();
    std::vector<UserLevels::Level> levels_;
};

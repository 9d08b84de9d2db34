#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/headless/HeadlessGame.h"

// One headless run of a level, started the way the game starts it: a level file of the build list
// is loaded by its index (a missions stage in missions mode), so its win moves the same frontier
// and opens the same panel as in play. A file outside the list is loaded as a scene file.
class LevelRun {
  public:
    struct Target {
        std::filesystem::path file;  // a level or scene file; empty when only the index is known
        std::optional<int> index;
    };

    // Throws std::runtime_error when the level cannot be loaded.
    LevelRun(const Target& target, tint::HeadlessGame::Options options);

    tint::HeadlessGame& game() { return *game_; }
    tint::World& world() { return game_->world(); }
    const std::string& label() const { return label_; }

    // The character's win has begun (or the door goal opened the win panel).
    bool winBegun() const;
    // The level counts as won: its frontier or series counter rose exactly once (a training run
    // moves none) and a win panel is open. `why` says what is missing otherwise.
    bool wonOnce(std::string* why = nullptr) const;

    // Plays `frames` frames of `script` one at a time, noting what began the win.
    void play(tint::InputScript& script, int frames);
    // What began the win in `play`: "exit", "pink monster", the goal ("candies", "doors", "minions",
    // "clones") or, in a level whose goal is the exit, "caught minion" or "goal item"; empty before.
    const std::string& wonBy() const { return wonBy_; }

  private:
    int counterRise() const;
    bool winPanelOpen() const;
    std::string winCause(int collectBefore, int monstersBefore, int minionsBefore) const;

    std::unique_ptr<tint::HeadlessGame> game_;
    std::string label_;
    int countersAtStart_ = 0;
    bool training_ = false;
    std::string wonBy_;
};

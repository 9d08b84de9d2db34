#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tint {
class World;
}

// What the planner knows of a level: its cells (one world unit each, on the character's own grid)
// and the things in them, read from the live world so that a re-plan starts from the game as it is.
class LevelModel {
  public:
    enum class Ground { Floor, Wall, BookWall, HalfWall, BlueWall, Door, Outside };
    struct Cell {
        Ground ground = Ground::Floor;
        int colour = 0;       // book wall: its colour; door: 1 green, 2 red
        bool alongY = false;  // door or half-wall: the axis it pushes along
        int wallIndex = -1;   // half-wall or door: its own number
        bool doorCrossed = true;
    };
    enum class Kind {
        Key,
        Sweet,
        Pill,
        Book,
        Clone,
        Hole,
        Portal,
        WhiteExit,
        GreenExit,
        RedExit,
        Minion,
        PinkMonster
    };
    struct Item {
        Kind kind = Kind::Key;
        int cell = -1;
        int colour =
            0;  // book: its colour; portal pair: 0 blue, 1 green, 2 red; minion: 0 blue, 1 green, 2 red
        int partner = -1;                // portal: the other end's item
        tint::Vec2 at;                   // followers: their live position
        int keys = 0;                    // pink monster: the keys it holds
        std::vector<tint::Vec2> future;  // followers: where their path takes them, every kSampleSeconds
        double star = -1;                // followers: seconds until the forecast reaches a star, or -1
        bool losesKeys = false;          // pink monster: the one a key taken takes a key from
    };
    static constexpr double kSampleSeconds = 0.125;
    static constexpr int kSamples = 192;  // twenty-four seconds ahead

    // Where a follower will be `seconds` from now; false past the forecast.
    static bool forecast(const Item& follower, double seconds, tint::Vec2& at);

    // `anchor` is a cell centre (the character's start; default: where it stands now). Portals
    // near `spentPortals` are left out: a used pair still stands while it closes.
    static LevelModel read(tint::World& world, const std::vector<tint::Vec2>& spentPortals = {},
                           const tint::Vec2* anchor = nullptr);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellCount() const { return columns_ * rows_; }
    int cellAt(tint::Vec2 p) const;  // -1 off the playfield
    tint::Vec2 centre(int cell) const;
    int neighbour(int cell, int direction) const;  // 0 right, 1 up, 2 left, 3 down; -1 off the field
    const Cell& cell(int index) const { return cells_[static_cast<std::size_t>(index)]; }
    const std::vector<Item>& items() const { return items_; }
    const std::vector<int>& itemsAt(int cell) const { return itemsAt_[static_cast<std::size_t>(cell)]; }

    bool hasPlayer() const { return playerCell_ >= 0; }
    int playerCell() const { return playerCell_; }
    tint::Vec2 playerAt() const { return playerAt_; }
    int halfWalls() const { return halfWalls_; }
    int doors() const { return doors_; }

    // Live game values the rules compare against.
    int goalMode = 0, collect = 0, keysClosed = 0, bookColour = 0, colour = 0, doorPhase = 0, hasClone = 0;

    // The grid drawn as text ('#' walls, 'P' the character, item letters), for reports.
    std::string picture() const;

  private:
    void makeLattice(tint::Vec2 anchor);
    void readGround(tint::World& world);
    void readItems(tint::World& world, const std::vector<tint::Vec2>& spentPortals);
    void addItem(Item item);

    int columns_ = 0, rows_ = 0;
    float left_ = 0, top_ = 0;
    std::vector<Cell> cells_;
    std::vector<Item> items_;
    std::vector<std::vector<int>> itemsAt_;
    int playerCell_ = -1;
    tint::Vec2 playerAt_;
    int halfWalls_ = 0, doors_ = 0;
};

/*
 * Turns the live world into the planner's grid and item list, a snapshot that later changes in the
 * world do not touch. LevelModel::read lays the lattice first, because both the walls and the
 * items are placed through it. The ground pass then gives cells their wall or door, and the item
 * pass lists pickups, portal pairs and followers under the cell they stand in. For followers it
 * also walks their path ahead in fixed time steps, so the planner can ask where one will be at a
 * later second.
 */
#include "solver/LevelModel.h"

#include <algorithm>
#include <cmath>

#include "flow/Aim.h"
#include "levels/Tags.h"
#include "monsters/FollowPath.h"
#include "monsters/MovementPath.h"
#include "objects/BlueWall.h"
#include "objects/Book.h"
#include "objects/Clone.h"
#include "objects/ColourDoor.h"
#include "objects/Exit.h"
#include "objects/Force.h"
#include "objects/Key.h"
#include "objects/StenaBook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxShape.h"
#include "player/Player.h"

using tint::Vec2;

namespace {
// The playfield the camera shows; the grid of a level never reaches past it.
constexpr float kHalfWidth = 9.5f;
constexpr float kHalfHeight = 5.4f;

// True when a rotation lies nearer to a quarter turn than to none, whichever way it goes: -90 and
// 270 both reduce to 90, while 180 reduces to 0 and counts as unturned.
bool turned(float degrees) {
    float a = std::fmod(std::fabs(degrees), 180.f);
    return a > 45.f && a < 135.f;
}

bool live(const tint::SceneObject& o) {
    return o.activeInTree() && !o.removalPending();
}

bool anyColliderOn(const tint::SceneObject& o) {
    for (auto* c : o.findAll<tint::Shape>())
        if (c->enabled()) return true;
    return false;
}

// Looks at the object itself and then up through its parents, so a collider hung below the
// character or a follower is not read as ground, nor a clone the character carries as a pickup.
bool partOfCharacter(const tint::SceneObject& o) {
    for (const tint::SceneObject* p = &o; p; p = p->parent())
        if (p->find<Player>() || p->find<FollowPath>()) return true;
    return false;
}

struct Box {
    Vec2 centre, half;
};

// Gives an upright box in world units. A 3 by 1 box turned by 90 degrees gets the halves 0.5 and
// 1.5; other angles snap to the nearer of the two cases. The absolute values keep the halves
// positive when an object is mirrored by a negative scale.
Box boxOf(const tint::SceneObject& o, const tint::BoxShape& box) {
    tint::Vec3 s = o.transform().worldScale();
    Vec2 half{std::fabs(box.size->x * s.x) / 2, std::fabs(box.size->y * s.y) / 2};
    if (turned(o.transform().worldAngleZ())) std::swap(half.x, half.y);
    return {o.transform().localToWorld(box.offset), half};
}

const std::pair<const char*, LevelModel::Kind> kPickups[] = {
    {Tag::kKey, LevelModel::Kind::Key},
    {Tag::kSweet, LevelModel::Kind::Sweet},
    {Tag::kTabletka, LevelModel::Kind::Pill},
    {Tag::kBook, LevelModel::Kind::Book},
    {Tag::kClone, LevelModel::Kind::Clone},
    {Tag::kHole, LevelModel::Kind::Hole},
    {Tag::kWhiteImageExit, LevelModel::Kind::WhiteExit},
    {Tag::kGreenImageExit, LevelModel::Kind::GreenExit},
    {Tag::kRedImageExit, LevelModel::Kind::RedExit}};

// Both tags of a pair share one colour number. It indexes firstEnd in readItems, so a further
// colour needs a longer array there.
const std::pair<const char*, int> kPortals[] = {{Tag::kPortalBlue1, 0},  {Tag::kPortalBlue2, 0}, {Tag::kPortalGreen1, 1},
                                                {Tag::kPortalGreen2, 1}, {Tag::kPortalRed1, 2},  {Tag::kPortalRed2, 2}};

// Walks a follower's path ahead of it the way the follower will: towards its point, then on to the
// next one (round a loop, back and forth along a line).
// A ghost portal pair the follower has not used yet: touching one end stands it a while, then
// puts it at the other end, on its way to its next point.
struct GhostPair {
    Vec2 ends[2];
    bool open = false;
};

std::vector<GhostPair> ghostPairs(FollowPath& follower) {
    const std::pair<tint::Ref<tint::SceneObject>*, tint::Ref<tint::SceneObject>*> ends[] = {
        {&follower.blue1, &follower.blue2},
        {&follower.green1, &follower.green2},
        {&follower.red1, &follower.red2}};
    // A pair counts only while the follower has neither used it nor been told to ignore it.
    const bool unused[] = {follower.blueUsed() == 0 && follower.IgnoreBlue == 0,
                           follower.greenUsed() == 0 && follower.IgnoreGreen == 0,
                           follower.redUsed() == 0 && follower.IgnoreRed == 0};
    std::vector<GhostPair> pairs;
    for (std::size_t i = 0; i < 3; ++i) {
        tint::SceneObject* a = ends[i].first->get();
        tint::SceneObject* b = ends[i].second->get();
        // Both ends must exist, since the forecast needs the opposite end to come out at.
        if (a && b && unused[i])
            pairs.push_back({{a->transform().position().xy(), b->transform().position().xy()}, true});
    }
    return pairs;
}

// Returns kSamples + 1 positions, where index k is the place after k * kSampleSeconds and index 0
// is now. Without a usable path the result is the present position repeated, so callers can index
// it the same way.
std::vector<Vec2> forecastPath(tint::SceneObject& o, FollowPath& follower) {
    constexpr float kGhostTouch = 0.7f;  // the follower's circle and the portal's
    constexpr double kGhostStand = 0.8;  // seconds in the portal before coming out
    Vec2 at = o.transform().position().xy();
    std::vector<Vec2> samples(LevelModel::kSamples + 1, at);
    MovementPath* path = follower.MyPath.get();
    if (!path || !follower.pointInPath || follower.pointInPath->CurrentIndex() < 0) return samples;
    std::vector<Vec2> points;
    for (auto& element : path->PathElements)
        if (tint::SceneObject* p = element.get()) points.push_back(p->transform().position().xy());
    // The target index runs over one joined list, scene objects first and plain points after them,
    // so this order matters.
    points.insert(points.end(), path->points.begin(), path->points.end());
    int n = static_cast<int>(points.size());
    int target = follower.pointInPath->CurrentIndex(), direction = path->movementDirection;
    if (n == 0 || target >= n) return samples;
    auto advance = [&] {
        // With a single point there is no next one; a linear path would otherwise step to index 1,
        // past the end.
        if (n == 1) return;
        if (path->PathType == PathTypes::linear) {
            if (target <= 0)
                direction = 1;
            else if (target >= n - 1)
                direction = -1;
            target += direction;
        } else {
            // The remainder of a negative number is negative in C++, hence the added n: from point
            // 0 of 3 going backwards, (-1 % 3 + 3) % 3 gives 2.
            target = ((target + direction) % n + n) % n;
        }
    };
    std::vector<GhostPair> ghosts = ghostPairs(follower);
    bool inGhost = false;
    Vec2 comesOut;
    // A follower standing (at its start, or in a ghost portal) walks on at its saved speed.
    double stands = follower.standsFor();
    float speed = stands > 0 ? follower.savedSpeed() : follower.speed;
    // The distance covered in one sample: at speed 2 it is 2 * 0.125 = 0.25 units.
    float stride = speed * static_cast<float>(LevelModel::kSampleSeconds);
    for (int k = 1; k <= LevelModel::kSamples; ++k) {
        double now = k * LevelModel::kSampleSeconds;
        // A portal touched at 1.0 s sets stands to 1.8, so the samples from 1.125 to 1.75 repeat
        // the spot and the one at 1.875 comes out at the other end.
        if (now <= stands) {
            samples[static_cast<std::size_t>(k)] = at;
            continue;
        }
        if (inGhost) {
            at = comesOut;
            inGhost = false;
            // Coming out skips the point the follower was heading for and makes for the one after
            // it.
            advance();
        }
        float left = stride;
        // One stride may pass several points, each using up part of the distance. The cap on turns
        // ends the loop when points coincide, as a length of zero uses up nothing.
        for (int turns = 0; left > 0 && turns < 64; ++turns) {
            Vec2 d = points[static_cast<std::size_t>(target)] - at;
            float length = d.length();
            if (length > left) {
                at = at + d * (left / length);
                break;
            }
            at = points[static_cast<std::size_t>(target)];
            left -= length;
            if (n == 1) break;
            advance();
        }
        for (GhostPair& pair : ghosts)
            for (int end = 0; end < 2 && pair.open; ++end)
                if ((at - pair.ends[end]).length() < kGhostTouch) {
                    // Closed at the first touch, so that coming out at the other end does not send
                    // the follower back.
                    pair.open = false;
                    stands = now + kGhostStand;
                    inGhost = true;
                    comesOut = pair.ends[1 - end];
                }
        samples[static_cast<std::size_t>(k)] = at;
    }
    return samples;
}

// A follower that touches a star kills the character: when its forecast first does.
double reachesStar(const std::vector<Vec2>& future, const std::vector<Vec2>& stars) {
    // The first sample in touch decides: index 16 gives 2 seconds, index 0 means it touches
    // already, and -1 means no touch within the forecast.
    constexpr float kTouch = 0.7f;  // the monster's circle and the star's
    for (std::size_t k = 0; k < future.size(); ++k)
        for (Vec2 star : stars)
            if ((future[k] - star).length() < kTouch)
                return static_cast<double>(k) * LevelModel::kSampleSeconds;
    return -1;
}

const std::pair<const char*, int> kMinions[] = {{Tag::kBlueMinion, 0}, {Tag::kGreenMinion, 1}, {Tag::kRedMinion, 2}};
}  // namespace

LevelModel LevelModel::read(tint::World& world, const std::vector<Vec2>& spentPortals, const Vec2* anchor) {
    LevelModel m;
    tint::SceneObject* player = world.firstTagged(Tag::kPlayer);
    Vec2 at = player ? player->transform().position().xy() : Vec2{};
    // A re-plan should pass the same anchor as before. Taken from a character standing 0.4 units
    // off its cell centre, the whole lattice would shift by 0.4.
    m.makeLattice(anchor ? *anchor : at);
    if (player) {
        m.playerAt_ = at;
        m.playerCell_ = m.cellAt(at);
    }
    // Ground and items need the lattice's size and origin, so makeLattice has to come before them.
    m.readGround(world);
    m.readItems(world, spentPortals);
    m.goalMode = Aim::WhatMode;
    m.collect = Aim::collect;
    m.keysClosed = Exit::keycount;
    m.bookColour = Book::color;
    m.colour = static_cast<int>(Force::color);
    m.doorPhase = Player::DoorColor;
    m.hasClone = Player::hasClone;
    return m;
}

// Cell centres sit a whole number of units from the anchor (the character's start), so the lattice
// follows the grid whatever its width.
void LevelModel::makeLattice(Vec2 anchor) {
    // Only the anchor's offset from a whole number matters. With an offset of 0.3 the first column
    // is at 0.3 - 9 = -8.7 and the last of 19 at 9.3. The 0.01 keeps a centre lying right on the
    // edge from being lost to rounding: an offset of -0.5 gives 20 columns, from -9.5 to 9.5.
    float fx = anchor.x - std::round(anchor.x);
    float fy = anchor.y - std::round(anchor.y);
    left_ = fx + std::ceil(-kHalfWidth - fx - 0.01f);
    top_ = fy + std::floor(kHalfHeight - fy + 0.01f);
    columns_ = static_cast<int>(std::floor(kHalfWidth + 0.01f - left_)) + 1;
    rows_ = static_cast<int>(std::floor(top_ + kHalfHeight + 0.01f)) + 1;
    cells_.assign(static_cast<std::size_t>(cellCount()), Cell{});
    itemsAt_.assign(static_cast<std::size_t>(cellCount()), {});
}

int LevelModel::cellAt(Vec2 p) const {
    int c = static_cast<int>(std::lround(p.x - left_));
    // Rows count downwards from the top, so y is subtracted. With left_ -9, top_ 5 and 19 columns,
    // the point (0.4, 1.2) falls in column 9, row 4, which is cell 85; centre(85) gives (0, 1).
    int r = static_cast<int>(std::lround(top_ - p.y));
    if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return -1;
    return r * columns_ + c;
}

Vec2 LevelModel::centre(int cell) const {
    return {left_ + static_cast<float>(cell % columns_), top_ - static_cast<float>(cell / columns_)};
}

int LevelModel::neighbour(int cell, int direction) const {
    int c = cell % columns_, r = cell / columns_;
    // Up is row - 1, as row 0 is the top one. Column and row are checked apart because cell + 1 at
    // the right edge would land at the start of the next row.
    static constexpr int dc[] = {1, 0, -1, 0}, dr[] = {0, -1, 0, 1};
    c += dc[direction];
    r += dr[direction];
    if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return -1;
    return r * columns_ + c;
}

void LevelModel::readGround(tint::World& world) {
    for (auto& object : world.objects()) {
        tint::SceneObject& o = *object;
        if (!live(o) || partOfCharacter(o)) continue;
        auto boxes = o.findAll<tint::BoxShape>();
        if (boxes.empty()) continue;
        Cell kind;
        const tint::BoxShape* box = nullptr;
        if (auto* blue = o.find<BlueWall>()) {
            // Only a wall that watches its zone opens for a carried clone.
            kind.ground = blue->check == 1 ? Ground::BlueWall : Ground::Wall;
            box = boxes.front();  // the solid part; the larger trigger is its zone
        } else if (o.hasTag(Tag::kGreenDoor) || o.hasTag(Tag::kRedDoor)) {
            kind.ground = Ground::Door;
            kind.colour = o.hasTag(Tag::kGreenDoor) ? 1 : 2;
            kind.alongY = turned(o.transform().worldAngleZ());
            // Doors and half-walls are numbered separately from 0 in the order of the world's
            // objects, and all cells under one door share its number.
            kind.wallIndex = doors_++;
            if (auto* door = o.find<ColourDoor>()) kind.doorCrossed = door->crossed != 0;
            box = boxes.front();
        } else if (o.hasTag(Tag::kPoluStena)) {
            box = boxes.front();
            // A half-wall whose collider is off leaves its cells as floor and takes no number.
            if (!box->enabled()) continue;
            kind.ground = box->trigger() ? Ground::HalfWall : Ground::Wall;
            kind.alongY = turned(o.transform().worldAngleZ());
            kind.wallIndex = halfWalls_++;
        } else {
            // Of several solid colliders the last enabled one gives the extent; an object with
            // triggers only is no ground.
            for (auto* b : boxes)
                if (b->enabled() && !b->trigger()) box = b;
            if (!box) continue;
            kind.ground = o.hasTag(Tag::kStenaBook) ? Ground::BookWall : Ground::Wall;
            if (auto* wall = o.find<StenaBook>()) kind.colour = wall->StartColor;
        }
        Box b = boxOf(o, *box);
        // A door's band is thinner than its cell: it still holds the cell its centre is in.
        if (kind.ground == Ground::Door) b.half = {0.5f, 0.5f};
        for (int i = 0; i < cellCount(); ++i) {
            Vec2 d = centre(i) - b.centre;
            // The 0.1 margin keeps a wall from claiming a cell whose centre it barely reaches. A
            // wall 3 units long reaches 1.4 from its middle, so it takes the centres at -1, 0 and
            // 1.
            if (std::fabs(d.x) < b.half.x - 0.1f && std::fabs(d.y) < b.half.y - 0.1f) {
                Cell& cell = cells_[static_cast<std::size_t>(i)];
                // Where objects overlap, a plain wall replaces whatever was there; otherwise the
                // first one read keeps the cell.
                if (cell.ground == Ground::Floor || kind.ground == Ground::Wall) cell = kind;
            }
        }
    }
}

void LevelModel::readItems(tint::World& world, const std::vector<Vec2>& spentPortals) {
    for (auto& [tag, kind] : kPickups)
        for (auto* o : world.allTagged(tag)) {
            if (!live(*o) || !anyColliderOn(*o)) continue;
            if (auto* key = o->find<Key>(); key && key->used != 0) continue;  // counted, fading out
            if (auto* clone = o->find<Clone>(); clone && clone->picked()) continue;
            if (partOfCharacter(*o)) continue;  // the clone the character carries
            Item item;
            item.kind = kind;
            item.at = o->transform().position().xy();
            if (auto* key = o->find<Key>(); key && key->t > 0) item.at = key->StartPos;  // not where it bobs to
            if (auto* book = o->find<Book>()) item.colour = book->StartColor;
            addItem(item);
        }
    int firstEnd[3] = {-1, -1, -1};
    for (auto& [tag, colour] : kPortals)
        for (auto* o : world.allTagged(tag)) {
            if (!live(*o) || !anyColliderOn(*o)) continue;
            Vec2 at = o->transform().position().xy();
            if (std::any_of(spentPortals.begin(), spentPortals.end(),
                            [&](Vec2 spent) { return (spent - at).length() < 0.6f; }))
                continue;
            Item item{Kind::Portal, -1, colour, -1, o->transform().position().xy(), 0, {}};
            addItem(item);
            int self = static_cast<int>(items_.size()) - 1;
            // The first two ends found of a colour become partners by item index, which stays
            // valid while items_ grows. A lone end, or a third one, keeps partner -1.
            int& first = firstEnd[colour];
            if (first < 0) {
                first = self;
            } else if (items_[static_cast<std::size_t>(first)].partner < 0) {
                items_[static_cast<std::size_t>(first)].partner = self;
                items_.back().partner = first;
            }
        }
    std::vector<Vec2> stars;
    // A key taken takes one from the first pink monster only, however many there are.
    const tint::SceneObject* keyHolder = world.firstTagged(Tag::kPinkMonster);
    // Gathered before the followers, whose forecasts are checked against these positions.
    for (auto* o : world.allTagged(Tag::kPinkWin))
        if (live(*o) && anyColliderOn(*o)) stars.push_back(o->transform().position().xy());
    for (auto& object : world.objects()) {
        tint::SceneObject& o = *object;
        auto* follower = o.find<FollowPath>();
        if (!follower || !live(o) || !anyColliderOn(o)) continue;
        Item item;
        item.at = o.transform().position().xy();
        item.future = forecastPath(o, *follower);
        item.star = reachesStar(item.future, stars);
        if (o.hasTag(Tag::kPinkMonster)) {
            item.kind = Kind::PinkMonster;
            item.colour = follower->startColor;
            item.keys = follower->keyCount;
            item.losesKeys = &o == keyHolder;
            addItem(item);
        }
        for (auto& [tag, colour] : kMinions)
            if (o.hasTag(tag)) {
                item.kind = Kind::Minion;
                item.colour = colour;
                addItem(item);
            }
    }
}

bool LevelModel::forecast(const Item& follower, double seconds, Vec2& at) {
    // Rounds to the nearest sample: 1 second is index 8 and 24 seconds is 192, the last. Past that
    // `at` is left unchanged.
    auto k = static_cast<std::size_t>(std::lround(seconds / kSampleSeconds));
    if (follower.future.empty() || k >= follower.future.size()) return false;
    at = follower.future[k];
    return true;
}

void LevelModel::addItem(Item item) {
    // An item off the grid stays in items_ with cell -1 but is listed under no cell.
    item.cell = cellAt(item.at);
    items_.push_back(item);
    if (item.cell >= 0)
        itemsAt_[static_cast<std::size_t>(item.cell)].push_back(static_cast<int>(items_.size()) - 1);
}

std::string LevelModel::picture() const {
    // One letter for each of the first seven values of Kind, in their order; 7 to 9 are the exits
    // and the followers come after. A change to the enum's order must be made here too. The last
    // item in a cell is the one drawn, and the character covers it.
    static const char letters[] = "ksptcho";
    std::string out;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            int i = r * columns_ + c;
            char ch = '.';
            switch (cells_[static_cast<std::size_t>(i)].ground) {
                case Ground::Wall:
                    ch = '#';
                    break;
                case Ground::BookWall:
                    ch = 'W';
                    break;
                case Ground::HalfWall:
                    ch = 'H';
                    break;
                case Ground::BlueWall:
                    ch = 'B';
                    break;
                case Ground::Door:
                    ch = cells_[static_cast<std::size_t>(i)].colour == 1 ? 'G' : 'R';
                    break;
                default:
                    break;
            }
            for (int item : itemsAt_[static_cast<std::size_t>(i)]) {
                auto k = static_cast<std::size_t>(items_[static_cast<std::size_t>(item)].kind);
                ch = k < 7 ? letters[k] : k <= 9 ? 'E' : 'm';
            }
            if (i == playerCell_) ch = 'P';
            out += ch;
        }
        out += '\n';
    }
    return out;
}

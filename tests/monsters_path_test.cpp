/*
 * Checks the order in which a MovementPath hands out its points, without any follower. Iterators
 * advance an index and a direction that live in the path, while each iterator keeps the index it
 * last arrived at, so several on one path take points from each other. An iterator's first advance
 * only reports the current index; later ones move it. Points are looked up at the moment of
 * asking, which is why moved, removed and out-of-range points are covered, and the debug lines are
 * checked last.
 */
#include <gtest/gtest.h>

#include "monsters_world.h"
#include "platform/view/DebugLines.h"

using namespace tint;
using namespace monsters_test;

namespace {
struct PathTest : ::testing::Test {
    HeadlessGame game{{}};
    World& world = game.world();

    // Records the index after each advance, or -1 where MoveNext() refuses, so a whole walk can be
    // compared as one list.
    std::vector<int> walk(PathPointIterator& it, int advances) {
        std::vector<int> seen;
        for (int i = 0; i < advances; ++i) {
            if (!it.MoveNext()) {
                seen.push_back(-1);
                continue;
            }
            seen.push_back(it.CurrentIndex());
        }
        return seen;
    }
};

// Point i is at x = i, so a position can be read as an index.
std::vector<Vec2> line(int n) {
    std::vector<Vec2> at;
    for (int i = 0; i < n; ++i) at.push_back({static_cast<float>(i), 0});
    return at;
}
}  // namespace

TEST_F(PathTest, WalkOrders) {
    struct Case {
        const char* name;
        int points;
        PathTypes type;
        int direction, start;
        std::vector<int> order;
    };
    // The first number in each order is the start itself. A linear path turns at its ends: at 3
    // the direction becomes -1 and 2 follows, and one set to -1 at 0 turns first and goes to 1. A
    // reversed loop steps from 0 to -1, which wraps to 3. With one point the index stays 0, and
    // with none every advance fails.
    const Case cases[] = {
        {"linear", 4, PathTypes::linear, 1, 0, {0, 1, 2, 3, 2, 1, 0, 1, 2}},
        {"linear of two", 2, PathTypes::linear, 1, 0, {0, 1, 0, 1, 0}},
        {"linear from the last", 4, PathTypes::linear, 1, 3, {3, 2, 1, 0, 1}},
        {"linear set backwards turns at 0", 4, PathTypes::linear, -1, 0, {0, 1, 2, 3, 2}},
        {"loop", 4, PathTypes::loop, 1, 0, {0, 1, 2, 3, 0, 1}},
        {"loop reversed", 4, PathTypes::loop, -1, 0, {0, 3, 2, 1, 0, 3}},
        {"one point", 1, PathTypes::linear, 1, 0, {0, 0, 0}},
        {"one point loop", 1, PathTypes::loop, -1, 0, {0, 0, 0}},
        {"empty", 0, PathTypes::linear, 1, 0, {-1, -1, -1}},
    };
    for (const auto& c : cases) {
        auto& p = path(world, line(c.points), c.type, c.direction, c.start);
        auto it = p.GetNextPathPoint();
        EXPECT_EQ(walk(it, static_cast<int>(c.order.size())), c.order) << c.name;
        EXPECT_EQ(it.CurrentPosition().has_value(), c.points > 0) << c.name;
    }
}

TEST_F(PathTest, DirectionTurnsInTheAdvanceThatLeavesTheLastPoint) {
    auto& p = path(world, line(3));
    auto it = p.GetNextPathPoint();
    walk(it, 3);  // 0, 1, 2
    EXPECT_EQ(p.movementDirection, 1);
    it.MoveNext();
    EXPECT_EQ(p.movementDirection, -1);
    EXPECT_EQ(it.CurrentIndex(), 1);
    auto& loop = path(world, line(3), PathTypes::loop);
    auto round = loop.GetNextPathPoint();
    // Two full rounds and the first point again: 0, 1, 2, 0, 1, 2, 0. Wrapping round never touches
    // the direction.
    walk(round, 7);
    EXPECT_EQ(loop.movementDirection, 1);
}

TEST_F(PathTest, IteratorsOfOnePathShareItsIndex) {
    auto& p = path(world, line(4), PathTypes::loop);
    auto a = p.GetNextPathPoint();
    auto b = p.GetNextPathPoint();
    EXPECT_EQ(p.moveingTo, 0);  // creating iterators changes nothing
    a.MoveNext();               // 0
    b.MoveNext();               // 0: the first advance does not move the index
    a.MoveNext();               // 1
    b.MoveNext();               // 2: a's arrival consumed point 1
    // The iterator keeps its own index, so a still reports 1 although the path has moved on to 2.
    EXPECT_EQ(a.CurrentIndex(), 1);
    EXPECT_EQ(b.CurrentIndex(), 2);
    auto late = p.GetNextPathPoint();  // carries on from the current index
    late.MoveNext();
    EXPECT_EQ(late.CurrentIndex(), 2);
}

TEST_F(PathTest, PointsAreReadAfreshAndARemovedPointIsEmpty) {
    auto& p = path(world, line(2));
    auto it = p.GetNextPathPoint();
    it.MoveNext();
    it.MoveNext();
    // The iterator already stands on this point; its position comes from the object at each call
    // and is not a stored copy.
    p.PathElements[1]->transform().setPosition({5, 5, 0});
    EXPECT_EQ(*it.CurrentPosition(), (Vec3{5, 5, 0}));
    world.remove(*p.PathElements[1]);
    // The removed object is still there until a frame has run.
    game.run(1);
    EXPECT_FALSE(it.CurrentPosition().has_value());
    EXPECT_EQ(it.Current(), nullptr);
}

TEST_F(PathTest, AnIndexOffThePathGivesNoPointInsteadOfReadingPastIt) {
    auto& p = path(world, line(3), PathTypes::linear, 1, 7);
    auto it = p.GetNextPathPoint();
    // The advance succeeds because the path has points, although index 7 is none of them. A caller
    // must therefore check the position too, not just this result.
    EXPECT_TRUE(it.MoveNext());
    EXPECT_FALSE(it.CurrentPosition().has_value());
    auto& q = path(world, line(3), PathTypes::linear, 2, 1);  // a step of 2 jumps off the end
    auto jumper = q.GetNextPathPoint();
    jumper.MoveNext();
    jumper.MoveNext();
    // Index 1 of 0 to 2 is not an end, so the path doesn't turn, and 1 + 2 gives 3, one past the
    // last point.
    EXPECT_EQ(q.moveingTo, 3);
    EXPECT_FALSE(jumper.CurrentPosition().has_value());
}

TEST_F(PathTest, LevelFilePointsWalkLikePointObjects) {
    auto& holder = object(world, "Level Path");
    auto& p = holder.add<MovementPath>();
    p.PathType = PathTypes::loop;
    // Plain coordinates take the place of point objects and get depth 0; the loop wraps after the
    // third as usual.
    p.points = {{1, 1}, {2, 1}, {2, 2}};
    auto it = p.GetNextPathPoint();
    std::vector<Vec3> seen;
    for (int i = 0; i < 4; ++i) {
        it.MoveNext();
        seen.push_back(*it.CurrentPosition());
    }
    EXPECT_EQ(seen, (std::vector<Vec3>{{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 1, 0}}));
}

TEST_F(PathTest, DebugLines) {
    struct Case {
        int points;
        PathTypes type;
        std::size_t lines;
    };
    // A linear path has one line fewer than points. A loop adds the closing one, so two points
    // give two lines over the same stretch, while a single point gives none.
    for (auto c : {Case{3, PathTypes::loop, 3}, Case{3, PathTypes::linear, 2}, Case{1, PathTypes::loop, 0},
                   Case{0, PathTypes::linear, 0}, Case{2, PathTypes::loop, 2}})
        EXPECT_EQ(path(world, line(c.points), c.type).debugLines().size(), c.lines) << c.points;
    auto lines = path(world, line(3), PathTypes::loop).debugLines();
    // The closing line comes last and runs from the first point to the last one.
    EXPECT_EQ(lines.back().first, (Vec3{0, 0, 0}));
    EXPECT_EQ(lines.back().second, (Vec3{2, 0, 0}));
}

TEST_F(PathTest, TheDebugKeyShowsAndHidesEveryPathsLines) {
    path(world, line(3), PathTypes::loop);
    path(world, line(2));
    auto* debug = world.service<DebugLines>();
    ASSERT_NE(debug, nullptr);
    game.run(1);
    EXPECT_TRUE(debug->lines().empty());
    // The key press is picked up by the next frame, so visibility is checked only after run(1).
    world.input().pressKey(Key::DebugPaths);
    game.run(1);
    EXPECT_TRUE(debug->visible());
    // 3 lines from the loop and 1 from the linear path.
    EXPECT_EQ(debug->lines().size(), 4u);
    game.run(1);
    EXPECT_EQ(debug->lines().size(), 4u);  // drawn afresh every frame, not piled up
    world.input().pressKey(Key::DebugPaths);
    game.run(1);
    EXPECT_FALSE(debug->visible());
    EXPECT_TRUE(debug->lines().empty());
}

/*
 * Spawns the game's object templates in an otherwise empty world and checks that what they show
 * can really be seen. One test moves an animator from one parameter value to another and compares
 * snapshots of the display taken before and after. Others check that the sprites named by
 * templates, looks and skin lists exist as files, and that short-lived effects fade and then
 * remove themselves. Objects come from the template cache by name, and time passes only when a
 * test runs frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "objects/Clone.h"
#include "objects/Sweet.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/TemplateCache.h"
#include "platform/view/Looks.h"
#include "platform/view/SpriteDisplay.h"

using namespace tint;

// Every state the code sets on a monster or level object has a look that can be seen: switching
// from one state to the next changes the picture, its tint or its size.
namespace {
constexpr int kFps = 60;

// A snapshot of what one object shows. The defaulted comparison covers all four members exactly,
// so a difference in any one of them counts as a visible change. Position is left out: moving
// alone is not a new look.
struct Shown {
    std::string sprite;
    bool enabled;
    Color color;
    Vec3 scale;
    bool operator==(const Shown&) const = default;
};

struct LookTest : ::testing::Test {
    HeadlessGame game{{}};
    World& world = game.world();

    SceneObject& spawn(const std::string& name) {
        SceneObject* o = world.spawn(TemplateRef{name, world.templates().get(name, "test")}, {});
        EXPECT_NE(o, nullptr) << name;
        // Two frames let the components start up before a test sets its own values over theirs.
        game.run(2);
        return *o;
    }
    // Finds a direct child by name; an empty name means the object itself. A missing child is
    // recorded as a failure and the object is returned in its place, so the caller still has
    // something to work on.
    static SceneObject& part(SceneObject& o, const std::string& child) {
        if (child.empty()) return o;
        for (auto* c : o.children())
            if (c->name() == child) return *c;
        ADD_FAILURE() << "no child " << child;
        return o;
    }
    Shown shown(SceneObject& o) {
        auto* r = o.find<SpriteDisplay>();
        // The sprite colour and the material colour are multiplied, because either can tint or
        // fade the picture. Alpha 1 with material alpha 0.5 gives 0.5, the same as the other way
        // round, so two states that differ only in this split count as equal.
        Color c{r->color.r * r->materialColor.r, r->color.g * r->materialColor.g,
                r->color.b * r->materialColor.b, r->color.a * r->materialColor.a};
        return {r->sprite.name, r->enabled(), c, o.transform().ownScale()};
    }
    // One second of frames, so that a snapshot shows a look after its transition and not halfway
    // through it.
    void settle() { game.run(kFps); }
};

bool spriteFileExists(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(TINT_SOURCE_ASSETS) / "sprites";
    return std::filesystem::exists(dir / (name + ".svg")) || std::filesystem::exists(dir / (name + ".png"));
}
}  // namespace

TEST_F(LookTest, EveryStateChangeIsVisible) {
    // One change of one animator parameter. Both values are kept as floats, and isFloat decides
    // whether they are set as they are or cast to an integer.
    struct Case {
        const char* templ;
        const char* child;
        const char* parameter;
        float from, to;
        bool isFloat;
    };
    std::vector<Case> cases;
    for (const char* minion : {"minion_blue", "minion_red", "minion_green", "guide"}) {
        cases.push_back({minion, "", "can", 0, 1, false});  // caught / the guide vanishing
        cases.push_back({minion, "", "can", 0, 4, false});  // into a blue ghost portal
        cases.push_back({minion, "", "can", 0, 5, false});
        // These two start from 4, the state of having gone into a portal, since a minion can only
        // come out after that.
        cases.push_back({minion, "", "can", 4, 6, false});  // coming out
        cases.push_back({minion, "", "can", 4, 0, false});
    }
    // The "random" pairs try different parts of the range: sweet at 0.1, 0.5 and 0.9, tabletka at
    // 0.2 and 0.8. Both values of a pair must give different looks.
    const std::vector<Case> rest = {
        {"pink_monster", "", "can", 1, 0, false},  // keys gone
        {"pink_monster", "", "can", 0, 1, false},
        {"pink_monster", "", "can", 1, 2, false},  // just lost the last key
        {"pink_monster", "", "can", 0, 3, false},  // dying
        {"pink_monster", "", "can", 0, 4, false},
        {"pink_monster", "", "can", 1, 5, false},
        {"pink_monster", "", "can", 5, 6, false},
        {"pink_monster", "Eyes", "can", 0, 1, false},
        {"pink_monster", "Eyes", "can", 0, 2, false},
        {"pink_monster", "Eyes", "can", 2, 0, false},
        {"portal_blue1", "", "can", 0, 1, false},
        {"portal_blue2", "", "can", 0, 1, false},
        {"portal_green1", "", "can", 0, 1, false},
        {"portal_green2", "", "can", 0, 1, false},
        {"portal_red1", "", "can", 0, 1, false},
        {"portal_red2", "", "can", 0, 1, false},
        {"sweet", "", "can", 0, 2, false},
        {"sweet", "", "random", 0.5f, 0.1f, true},
        {"sweet", "", "random", 0.5f, 0.9f, true},
        {"sweet", "", "random", 0.1f, 0.5f, true},
        {"tabletka", "", "can", 0, 1, false},
        {"tabletka", "", "random", 0.2f, 0.8f, true},
        {"clone", "", "can", 0, 1, false},
        {"polu_stena", "", "can", 0, 1, false},
        {"polu_stena", "", "can", 1, 2, false},
    };
    cases.insert(cases.end(), rest.begin(), rest.end());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.templ) + "/" + c.child + " " + c.parameter + " " + std::to_string(c.from) +
                     " -> " + std::to_string(c.to));
        // Every case gets a new object, so no state is carried over from the case before.
        SceneObject& root = spawn(c.templ);
        SceneObject& target = part(root, c.child);
        auto* anim = target.find<Looks>();
        ASSERT_NE(anim, nullptr);
        auto set = [&](float v) {
            if (c.isFloat)
                anim->setFloat(c.parameter, v);
            else
                anim->setInteger(c.parameter, static_cast<int>(v));
        };
        set(c.from);
        // Without this wait the first snapshot could catch the starting look still on its way to
        // the "from" state, and the test would see a change that "to" did not cause.
        settle();
        Shown before = shown(target);
        set(c.to);
        settle();
        EXPECT_FALSE(shown(target) == before);
        // The root is removed, not the target, which may be only its "Eyes" child. The extra frame
        // lets the removal take effect before the next spawn.
        world.remove(root);
        game.run(1);
    }
}

TEST_F(LookTest, CandiesHaveSevenLooksAndClonesEightAllDrawn) {
    auto distinct = [](const std::vector<SpriteRef>& skins) {
        // A set drops repeated names: seven skins of which two share a picture would give 6 and
        // fail.
        std::set<std::string> names;
        for (auto& s : skins) {
            EXPECT_TRUE(spriteFileExists(s.name)) << s.name;
            names.insert(s.name);
        }
        return names.size();
    };
    EXPECT_EQ(distinct(spawn("sweet").find<Sweet>()->sweetSkins), 7u);
    EXPECT_EQ(distinct(spawn("clone").find<Clone>()->cloneSkins), 8u);
}

TEST_F(LookTest, EveryPictureAMonsterOrObjectNamesIsDrawn) {
    for (const char* name : {"minion_blue",
                             "minion_red",
                             "minion_green",
                             "minion_effect_blue",
                             "minion_effect_red",
                             "minion_effect_green",
                             "pink_monster",
                             "pink_monster_remains",
                             "pink_win",
                             "guide",
                             "ghost_portal_blue1",
                             "ghost_portal_blue2",
                             "ghost_portal_green1",
                             "ghost_portal_green2",
                             "ghost_portal_red1",
                             "ghost_portal_red2",
                             "portal_blue1",
                             "portal_blue2",
                             "portal_green1",
                             "portal_green2",
                             "portal_red1",
                             "portal_red2",
                             "sweet",
                             "tabletka",
                             "clone",
                             "hole",
                             "book_white",
                             "book_green",
                             "book_red",
                             "stena_book_white",
                             "stena_book_green",
                             "stena_book_red",
                             "polu_stena",
                             "blue_wall",
                             "sterka",
                             "wall"}) {
        SCOPED_TRACE(name);
        ObjRef o(world.spawn(TemplateRef{name, world.templates().get(name, "test")}, {}));
        ASSERT_TRUE(static_cast<bool>(o));
        // The object and its direct children are checked; deeper levels are not visited. No frame
        // is run here, so the sprites and alphas are those the template starts with.
        std::vector<SceneObject*> parts{o.get()};
        for (auto* c : o->children()) parts.push_back(c);
        for (auto* p : parts) {
            if (auto* r = p->find<SpriteDisplay>()) {
                EXPECT_TRUE(spriteFileExists(r->sprite.name)) << r->sprite.name;
                // Either alpha at zero would make the part invisible although its file exists.
                EXPECT_GT(r->color.a * r->materialColor.a, 0);
            }
            auto* a = p->find<Looks>();
            if (!a) continue;
            for (auto& look : a->looks) {
                // A look without a sprite name has no picture of its own, so there is no file to
                // find.
                if (look.sprite.name.empty()) continue;
                EXPECT_TRUE(spriteFileExists(look.sprite.name)) << look.sprite.name;
            }
        }
    }
}

// A spawned effect starts its own look, fades out and takes itself away; one that waited for a
// "can" nobody sets would stay on the spot for the rest of the level.
TEST_F(LookTest, EveryEffectPlaysAndRemovesItself) {
    for (const char* name :
         {"key_effect", "sweet_effect_0", "sweet_effect_1", "sweet_effect_2", "sweet_effect_3",
          "sweet_effect_4", "sweet_effect_5", "sweet_effect_6", "pill_effect_1", "pill_effect_2",
          "death_effect", "pink_monster_remains", "minion_effect_red"}) {
        SCOPED_TRACE(name);
        // The handle reads as none once the effect has removed itself, which is how its end is
        // noticed below.
        ObjRef o(world.spawn(TemplateRef{name, world.templates().get(name, "test")}, {}));
        ASSERT_TRUE(static_cast<bool>(o));
        auto* display = o->find<SpriteDisplay>();
        ASSERT_NE(display, nullptr);
        float startAlpha = display->color.a;
        // 15 frames, a quarter of a second: long enough for the fade to have begun, too short for
        // it to have finished.
        game.run(kFps / 4);
        // ASSERT is needed here because display points into the object and must not be read after
        // its removal.
        ASSERT_TRUE(static_cast<bool>(o)) << "gone before its look could be seen";
        EXPECT_LT(display->color.a, startAlpha) << "its look never started";
        // 120 more frames, so an effect has 2.25 seconds in all to disappear.
        game.run(2 * kFps);
        EXPECT_FALSE(static_cast<bool>(o)) << "still there after its look";
    }
}

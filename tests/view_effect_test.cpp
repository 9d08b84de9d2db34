/*
 * Spawns an effect from its template and counts frames: its look is set by frame 2, it still
 * exists after 29, and its reference reads false by 32.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessGame.h"
#include "platform/scene/TemplateCache.h"
#include "platform/view/Looks.h"

using namespace tint;

TEST(EffectTest, ASpawnedEffectPlaysItsLookAndGoes) {
    HeadlessGame game({});
    TemplateRef effect{"minion_effect_blue", game.world().templates().get("minion_effect_blue", "test")};
    ObjRef spawned(game.world().spawn(effect, {1, 1, 0}));
    ASSERT_TRUE(spawned);
    game.run(2);
    EXPECT_EQ(spawned->find<Looks>()->getInteger("can"), 1);
    game.run(27);
    EXPECT_TRUE(spawned);
    game.run(3);
    EXPECT_FALSE(spawned);
}

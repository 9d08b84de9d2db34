/*
 * Runs a door that switches between two colours and, in mode 2, counts as a goal the first time
 * the player touches it. setUp() picks the resting look, Change() flips DoorColo and plays the
 * switch, and a first touch lowers the shared Aim::collect, with Touch() ending the level at 0.
 */
#include "objects/ColourDoor.h"

#include "ads/AdsManager.h"
#include "flow/Aim.h"
#include "flow/LevelChooser.h"
#include "flow/LevelChooserHarder1.h"
#include "flow/LevelOutcome.h"
#include "flow/Levels.h"
#include "flow/Pause_Menu.h"
#include "levels/Tags.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/view/Camera.h"
#include "platform/view/Looks.h"
#include "platform/view/SpriteDisplay.h"

void ColourDoor::onFirstFrame() {
    setUp();
    startRoutine(wait());
}

void ColourDoor::setUp() {
    if (Aim::WhatMode == 2) {
        if (tint::SpriteDisplay* picture = spriteRenderer.get()) picture->color = Seraja;
        setCan(looks_.untouchedRest);
    } else {
        // Outside mode 2 the door counts as crossed from the start, so change1() uses the plain
        // switch looks.
        crossed = 1;
        setCan(looks_.rest);
    }
}

tint::Routine ColourDoor::wait() {
    co_await tint::wait(0.01);
    setUp();
}

void ColourDoor::Change() {
    if (DoorColo != 0 && DoorColo != 1) return;
    DoorColo = 1 - DoorColo;
    startRoutine(change1());
}

tint::Routine ColourDoor::change1() {
    // A copy, because another Change() may flip DoorColo during the wait; the sprite below must
    // match the look this routine chose.
    int state = DoorColo;
    const int* values = nullptr;
    if (crossed == 1)
        values = looks_.switchTo[state];
    else if (Aim::WhatMode == 2)
        values = looks_.untouchedSwitchTo[state];
    if (!values) co_return;
    setCan(values[0]);
    co_await tint::wait(0.44);
    setCan(values[1]);
    if (tint::SpriteDisplay* picture = spriteRenderer.get()) picture->sprite = state == 1 ? sprite2 : sprite1;
}

void ColourDoor::onMeetStart(tint::SceneObject& other) {
    if (!other.hasTag(Tag::kPlayer) || Aim::WhatMode != 2 || crossed != 0) return;
    startRoutine(change2());
    // Set on the first touch, so one door lowers the count once.
    crossed = 1;
    Aim::collect -= 1;
    if (Aim::collect <= 0) startRoutine(Touch());
}

tint::Routine ColourDoor::change2() {
    int state = DoorColo;
    if (state != 0 && state != 1) co_return;
    setCan(looks_.firstTouch[state][0]);
    co_await tint::wait(0.4);
    // A pill during the touch look already showed the switched door.
    if (DoorColo == state) setCan(looks_.firstTouch[state][1]);
}

tint::Routine ColourDoor::Touch() {
    co_await tint::wait(0.5);
    tint::World& w = world();
    LevelOutcome::doorGoalReached(w);
    tint::Camera* camera = tint::Camera::main(w);
    // Without a main camera or its Pause_Menu the goal is still reported, but Win() is skipped.
    if (auto* menu = camera ? camera->object().find<Pause_Menu>() : nullptr) menu->Win();
}

void ColourDoor::setCan(int value) {
    if (tint::Looks* look = tutu.get()) look->setInteger("can", value);
}

/*
 * On its first frame in a level from 15 on, it takes the goal kind from the Aim on the main
 * camera's object, turns on the matching picture and starts a timed routine. The routine waits,
 * then sets "can" on the animation. The class-wide firstTime is set to 1 here, so later instances
 * show nothing while it stays nonzero.
 */
#include "flow/AimStart.h"

#include "flow/Aim.h"
#include "flow/Levels.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/view/Camera.h"

TINT_CLASS_VARIABLE(AimStart, firstTime);

TINT_COMPONENT(AimStart) {
    b.field("anim", &AimStart::anim)
        .field("exit", &AimStart::exit)
        .field("sweets", &AimStart::sweets)
        .field("doors", &AimStart::doors)
        .field("minions", &AimStart::minions)
        .field("walls", &AimStart::walls);
}

float AimStart::bannerSeconds(int level) {
    switch (level) {
        case 15:
        case 19:
        case 31:
        case 91:
        case 162:
            return 3.0f;
        default:
            return 0.8f;
    }
}

void AimStart::onFirstFrame() {
    if (Levels::level < 15) return;
    // Without a camera or an Aim on it, whatMode stays 0 and the exit picture is chosen.
    if (auto* camera = tint::Camera::main(world()))
        if (auto* aim = camera->object().find<Aim>()) whatMode = aim->WhatModeStart;
    if (firstTime != 0) return;
    if (tint::SceneObject* picture = pictureFor(whatMode)) picture->setActive(true);
    startRoutine(banner());
    firstTime = 1;
}

tint::SceneObject* AimStart::pictureFor(int goal) const {
    switch (goal) {
        case 0:
            return exit.get();
        case 1:
            return sweets.get();
        case 2:
            return doors.get();
        case 3:
            return minions.get();
        case 4:
            return walls.get();
        default:
            return nullptr;
    }
}

tint::Routine AimStart::banner() {
    co_await tint::wait(bannerSeconds(Levels::level));
    if (anim) anim->setInteger("can", 1);
}

/*
 * Draws one lock for each of up to three keys an exit still needs, and redraws them as keys are
 * taken. The first frame reads the exit's rotation, sets its picture and transform to suit and
 * starts the count; after that `angle` decides how locks are laid out. Key lowers the static
 * `keycount` and then calls keyChange(), which clears the locks and runs change() to play the
 * opening and place the rest. Exits share that one count, but each holds its own locks.
 */
#include "objects/Exit.h"

#include <algorithm>
#include <cmath>

#include "flow/ExitLocks.h"
#include "levels/Tags.h"
#include "monsters/FollowPath.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/view/Looks.h"
#include "platform/view/SpriteDisplay.h"
#include "settings/TurnMusic.h"

using tint::SceneObject;

TINT_CLASS_VARIABLE(Exit, keycount);

int ExitLocks::closed() {
    return Exit::keycount;
}

TINT_COMPONENT(Exit) {
    b.field("lockTemplate", &Exit::lockTemplate)
        .field("keyStart", &Exit::keyStart)
        .field("win", &Exit::win)
        .field("sprite1", &Exit::sprite1)
        .field("zamok", &Exit::zamok)
        .field("classic", &Exit::classic)
        .field("reversed", &Exit::reversed)
        .field("clone", &Exit::clone)
        .op("keyChange", &Exit::keyChange);
}

// Its locks at the start, then up to two again after each key.
void Exit::onBuilt() {
    // max() keeps a negative keyStart from turning into a huge unsigned number.
    world().expectSpawns(lockTemplate, static_cast<std::size_t>(std::max(keyStart, 0)) * 3);
}

void Exit::onCreate() {
    spriteRenderrer = find<tint::SpriteDisplay>();
    anim = find<tint::Looks>();
}

void Exit::onFirstFrame() {
    // fmod keeps the sign, so -90 becomes 270 here and 450 becomes 90. The tests below are exact:
    // an angle off a quarter turn keeps its picture and gets no locks.
    float z = std::fmod(transform().angles().z, 360.0f);
    angle = z < 0 ? z + 360.0f : z;
    if (tint::SoundPlayer* sound = win.get()) {
        if (TurnMusic::soundOn == 1) sound->setEnabled(true);
        if (TurnMusic::soundOn == 0) sound->setEnabled(false);
    }
    keycount = keyStart;
    tint::SpriteDisplay* picture = spriteRenderrer.get();
    auto turn = [&](float degrees, const tint::SpriteRef& sprite) {
        transform().setAngles({0, 0, degrees});
        if (picture) picture->sprite = sprite;
    };
    // `angle` keeps the level's value while the transform changes: 90 is shown at 270 with
    // `reversed`, and layoutFor() still looks up 90.
    if (angle == 0) turn(0, classic);
    if (angle == 90) turn(270, reversed);
    if (angle == 180) turn(0, reversed);
    if (angle == 270) turn(90, reversed);
    Layout layout{};
    if (layoutFor(layout)) {
        if (keyStart == 1) o = placeLock(0, layout);
        if (keyStart == 2) placeLocks(2, layout);
        if (keyStart == 3) {
            o = placeLock(0, layout);
            a = placeLock(-0.72f, layout);
            e = placeLock(0.72f, layout);
        }
    }
    // Comes after turn(), so the clone gets the picture chosen for the angle.
    if (SceneObject* twin = clone.get())
        if (auto* shown = twin->find<tint::SpriteDisplay>(); shown && picture)
            shown->sprite = picture->sprite;
}

bool Exit::layoutFor(Layout& out) const {
    if (angle == 0 || angle == 180)
        out = {false, 0};
    else if (angle == 90)
        out = {true, 270};
    else if (angle == 270)
        out = {true, 90};
    else
        return false;
    return true;
}

SceneObject* Exit::placeLock(float offset, const Layout& layout) {
    tint::Vec3 at = transform().position();
    // With `angle` 90 and the exit at (3, 5), an offset of 0.45 puts the lock at (3, 5.45).
    tint::Vec3 position =
        layout.alongY ? tint::Vec3{at.x, at.y + offset, 0} : tint::Vec3{at.x + offset, at.y, 0};
    return world().spawn(lockTemplate, position, {0, 0, layout.lockAngle});
}

void Exit::placeLocks(int count, const Layout& layout) {
    // Locks of an earlier opening still on show would be one too many.
    removeLocks();
    if (count == 1) o = placeLock(0, layout);
    if (count == 2) {
        o = placeLock(-0.45f, layout);
        a = placeLock(0.45f, layout);
    }
}

void Exit::removeLocks() {
    // A lock may have gone already, so each reference is checked, then cleared for the next
    // placing.
    for (tint::ObjRef* lock : {&o, &a, &e}) {
        if (SceneObject* obj = lock->get()) world().remove(*obj);
        *lock = nullptr;
    }
}

void Exit::keyChange() {
    removeLocks();
    startRoutine(change());
}

tint::Routine Exit::change() {
    Layout layout{};
    if (!layoutFor(layout)) co_return;
    // A key lowers the count, so testing from 0 upwards keeps a count that falls during a wait
    // from matching a later block.
    if (keycount == 0) {
        setCan(1);
        co_await tint::wait(0.44);
        setCan(0);
    }
    if (keycount == 1) {
        setCan(2);
        co_await tint::wait(0.44);
        setCan(0);
        placeLocks(1, layout);
    }
    if (keycount == 2) {
        setCan(3);
        co_await tint::wait(0.44);
        setCan(0);
        placeLocks(2, layout);
    }
}

void Exit::setCan(int value) {
    if (tint::Looks* look = anim.get()) look->setInteger("can", value);
}

void Exit::onMeetStart(SceneObject& other) {
    if (!other.hasTag(Tag::kRab)) return;
    if (auto* guide = other.find<FollowPath>()) guide->Rab();
    if (SceneObject* first = world().firstTagged(Tag::kRab))
        if (auto* guide = first->find<FollowPath>()) guide->Rab();
}

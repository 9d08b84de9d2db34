/*
 * Carries the character through doors by pushing its body while it overlaps one. onMeetStart()
 * records the door's place and turn in static fields, sideTest() turns the body's side into a
 * `move` code, and onPhysicsStep() adds force along it until onMeetEnd() clears it. A coloured
 * door also checks the body's colour against a DoorRow, which decides between death and a new
 * colour; a half-wall only pushes. recordDoor() has to run before sideTest(), which reads those
 * static fields.
 */
#include "objects/Force.h"

#include "ads/AdsManager.h"
#include "flow/LevelOutcome.h"
#include "levels/Character.h"
#include "levels/Tags.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/StateChanges.h"
#include "platform/view/Camera.h"
#include "platform/view/Looks.h"
#include "settings/TurnMusic.h"
#include "skins/ShopQuest.h"

using tint::SceneObject;

TINT_CLASS_VARIABLE(Force, color);
TINT_CLASS_VARIABLE(Force, move);
TINT_CLASS_VARIABLE(Force, crossing);
TINT_CLASS_VARIABLE(Force, DoorPosX);
TINT_CLASS_VARIABLE(Force, DoorPosY);
TINT_CLASS_VARIABLE(Force, DoorAngle);

TINT_COMPONENT(Force) {
    b.field("accelerate", &Force::accelerate)
        .field("DoorPos", &Force::DoorPos)
        .field("DoorPos1", &Force::DoorPos1)
        .field("DoorCollision", &Force::DoorCollision)
        .field("gm", &Force::gm)
        .field("player", &Force::player)
        .op("Change", &Force::Change);
}

namespace {
// The four side tests, in the order they are tried, and the push each one sets.
constexpr int kLeftOfUnturned = 0, kRightOfUnturned = 1, kAboveTurned = 2, kBelowTurned = 3;
}  // namespace

void Force::onFirstFrame() {
    // `crossing`, `move` and `color` are static and outlive this object, so they are reset here;
    // the door fields are rewritten at each contact.
    crossing = 0;
    tint::Camera* camera = tint::Camera::main(world());
    ad = camera ? camera->object().find<AdsManager>() : nullptr;
    if (ad) ad->Ad();
    rb = find<tint::PhysicsBody>();
    SceneObject* skin = world().firstTagged(Character::currentSkin() == 300 ? Tag::kShakal : Tag::kEay);
    anim = skin ? skin->find<tint::Looks>() : nullptr;
    move = 0;
    color = 0;
    if (tint::SoundPlayer* sound = DoorCollision.get()) {
        if (TurnMusic::soundOn == 1) sound->setEnabled(true);
        if (TurnMusic::soundOn == 0) sound->setEnabled(false);
    }
}

void Force::Change() {
    tint::Looks* look = anim.get();
    if (!look) return;
    if (color == 0) look->setInteger("Color", 0);
    if (color == 1) look->setInteger("Color", 1);
    if (color == 2) look->setInteger("Color", 2);
}

void Force::onPhysicsStep() {
    tint::PhysicsBody* body = rb.get();
    auto push = [&](tint::Vec2 dir) {
        direction = dir;
        if (body) body->addForce(dir * accelerate);
    };
    // 1 and -1 push along x, 2 and -2 along y; 0 adds no force.
    if (move == 1) push({1, 0});
    if (move == -1) push({-1, 0});
    if (move == 2) push({0, 1});
    if (move == -2) push({0, -1});
}

void Force::onMeetStart(SceneObject& other) {
    if (other.hasTag(Tag::kGreenDoor)) enterColouredDoor(other, true);
    if (other.hasTag(Tag::kRedDoor)) enterColouredDoor(other, false);
    if (other.hasTag(Tag::kPoluStena)) {
        recordDoor(other);
        // At most one test can match, because they differ in side or turn. A body exactly level
        // with the door's centre gets no push.
        for (int which = kLeftOfUnturned; which <= kBelowTurned; ++which)
            if (int push = sideTest(which); push != 0) {
                move = push;
                Change();
            }
    }
}

void Force::onMeetEnd(SceneObject& other) {
    if (!other.hasTag(Tag::kGreenDoor) && !other.hasTag(Tag::kRedDoor) && !other.hasTag(Tag::kPoluStena)) return;
    // wait() clears `move` once more after wait(0), which also drops a push set in between. The
    // colour stays.
    startRoutine(wait());
    move = 0;
    crossing = 0;
}

tint::Routine Force::wait() {
    co_await tint::wait(0);
    move = 0;
}

void Force::enterColouredDoor(SceneObject& door, bool green) {
    crossing = 1;
    // A reference, so that changed() gets the address of the ShopQuest counter itself. Entries
    // that end in death count too.
    int& counter = green ? ShopQuest::GreenCollision : ShopQuest::RedCollision;
    counter += 1;
    tint::StateChanges::changed(world(), &counter);
    if (tint::SoundPlayer* sound = DoorCollision.get()) sound->play();
    recordDoor(door);
    // A pill swaps which colour each door gives and which colour dies in it.
    static constexpr DoorRow kGreen{1, 0, 2, 1}, kGreenSwitched{2, 0, 1, 2};
    static constexpr DoorRow kRed{2, 0, 1, 2}, kRedSwitched{1, 0, 2, 1};
    // Row {1, 0, 2, 1} means colour 1 dies, while 0 or 2 passes and becomes 1.
    if (Character::DoorColor() == 0) applyRow(green ? kGreen : kRed);
    if (Character::DoorColor() == 1) applyRow(green ? kGreenSwitched : kRedSwitched);
}

void Force::applyRow(const DoorRow& row) {
    if (color == row.deathColor) die();
    for (int which = kLeftOfUnturned; which <= kBelowTurned; ++which) {
        // Checked again on each pass: once `color` becomes `given`, which is also the death colour
        // in every row, no further side can match.
        if (color != row.allowedA && color != row.allowedB) continue;
        if (int push = sideTest(which); push != 0) {
            move = push;
            color = row.given;
            Change();
        }
    }
}

void Force::die() {
    LevelOutcome::diedInADoor(world());
    if (ad) ad->Ad();
    if (Character* p = player.get()) p->Death();
}

void Force::recordDoor(SceneObject& door) {
    tint::Vec3 at = door.transform().position();
    DoorPosX = at.x;
    DoorPosY = at.y;
    // sideTest() only asks whether this is 0, so its unit doesn't matter there.
    DoorAngle = door.transform().rotation().z;
}

// With an unturned door at x 4 and the body at 3.2 the first test returns 1, a push to the right,
// through the door.
int Force::sideTest(int which) const {
    tint::Vec3 at = transform().position();
    switch (which) {
        case kLeftOfUnturned:
            return at.x < DoorPosX && DoorAngle == 0 ? 1 : 0;
        case kRightOfUnturned:
            return at.x > DoorPosX && DoorAngle == 0 ? -1 : 0;
        case kAboveTurned:
            return at.y > DoorPosY && DoorAngle != 0 ? -2 : 0;
        case kBelowTurned:
            return at.y < DoorPosY && DoorAngle != 0 ? 2 : 0;
        default:
            return 0;
    }
}

/*
 * Moves an object from point to point of a path and handles what happens when it touches portals
 * or loses its keys. onCreate arms the walk and puts the object on its first point, then onFrame
 * steps towards the iterator's current position and advances once close enough. Stands work
 * through speed: a routine sets it to 0, waits, and puts saveSpeed back, so onFrame keeps running
 * meanwhile without moving the object. Contacts start routines that share the ignore counters and
 * used flags of their colour.
 */
#include "monsters/FollowPath.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "levels/Character.h"
#include "levels/Tags.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/Shape.h"
#include "platform/ui/EnumField.h"
#include "platform/view/Looks.h"

using tint::SceneObject;
using tint::Vec3;

// Only the integers 0 and 1 are cast directly; anything else, such as 2, 1.0 or a name, goes to
// loadEnumField with the table.
void loadField(MovementType& out, const nlohmann::json& v, tint::LoadContext& ctx) {
    if (v.is_number_integer() && (v.get<int>() == 0 || v.get<int>() == 1)) {
        out = static_cast<MovementType>(v.get<int>());
        return;
    }
    static const std::pair<const char*, MovementType> names[] = {{"Moveing", MovementType::Moveing},
                                                                 {"Lerping", MovementType::Lerping}};
    tint::loadEnumField(out, v, ctx, names);
}

TINT_CLASS_VARIABLE(FollowPath, color);

namespace {
constexpr tint::FieldLimits kNotNegative{0, 1e6};  // a negative speed or count means nothing here
}  // namespace

TINT_COMPONENT(FollowPath) {
    // keyCount can be loaded, but arm() overwrites it with keyStart.
    b.field("Type", &FollowPath::Type)
        .field("MyPath", &FollowPath::MyPath)
        .field("speed", &FollowPath::speed, kNotNegative)
        .field("maxDistance", &FollowPath::maxDistance, kNotNegative)
        .field("keyStart", &FollowPath::keyStart, kNotNegative)
        .field("keyCount", &FollowPath::keyCount)
        .field("startColor", &FollowPath::startColor)
        .field("waiter", &FollowPath::waiter)
        .field("anim", &FollowPath::anim)
        .field("glaz", &FollowPath::glaz)
        .field("rab", &FollowPath::rab)
        .field("DestroyMonster", &FollowPath::DestroyMonster)
        .field("collider2D", &FollowPath::collider2D)
        .field("IgnoreRed", &FollowPath::IgnoreRed)
        .field("IgnoreGreen", &FollowPath::IgnoreGreen)
        .field("IgnoreBlue", &FollowPath::IgnoreBlue)
        .op("next", &FollowPath::next)
        .op("wait", &FollowPath::wait)
        .op("Awaker", &FollowPath::Awaker)
        .op("Death", &FollowPath::Death)
        .op("LoseKey1", &FollowPath::LoseKey1)
        .op("Rab", &FollowPath::Rab);
}

namespace {
// The playfield beyond which a follower is gone for good.
constexpr float kBoundX = 12.6f;
constexpr float kBoundY = 5.6f;

float lengthSquared(Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
}  // namespace

void FollowPath::onCreate() {
    arm(true);
}

void FollowPath::Awaker() {
    arm(false);
}

// A fresh arm also records the walking speed and starts the opening stand; Awaker() resets colour,
// keys and position without either. saveSpeed has to be taken before waiting() sets speed to 0.
// With no path or no first point, the object stays where it is and the opening stand is skipped.
void FollowPath::arm(bool fresh) {
    // color is static, so the follower armed last sets it for all of them.
    color = startColor;
    keyCount = keyStart;
    if (fresh) saveSpeed = speed;
    if (keyStart >= 1) setAnim(1);
    if (startColor >= 0 && startColor <= 2 && glaz) glaz->setInteger("can", startColor);
    if (!MyPath) return;
    pointInPath.emplace(MyPath->GetNextPathPoint());
    // A new iterator has no current position until its first successful MoveNext().
    pointInPath->MoveNext();
    auto start = pointInPath->CurrentPosition();
    if (!start) return;
    transform().setPosition(*start);
    if (fresh) startRoutine(waiting());
}

// The lookup happens once, so a portal that appears later is not found. A missing partner leaves a
// null Ref, and comeOut() then restores speed and advances the point without moving the object.
void FollowPath::onFirstFrame() {
    tint::World& w = world();
    auto find = [&w](const char* tag) { return tint::Ref<SceneObject>(w.firstTagged(tag)); };
    blue1 = find(Tag::kGhostPortalBlue1);
    blue2 = find(Tag::kGhostPortalBlue2);
    green1 = find(Tag::kGhostPortalGreen1);
    green2 = find(Tag::kGhostPortalGreen2);
    red1 = find(Tag::kGhostPortalRed1);
    red2 = find(Tag::kGhostPortalRed2);
}

void FollowPath::onFrame() {
    if (MyPath && MyPath->movementDirection == -1 && object().hasTag(Tag::kRab)) startRoutine(DestroyRab());
    if (!pointInPath) return;
    auto target = pointInPath->CurrentPosition();
    if (!target) return;
    stepTowards(*target);
    // Compares squares to avoid a root: with maxDistance 0.1 the point advances below 0.01. The
    // test is strict, so a maxDistance of 0 does not advance even on the exact point.
    if (lengthSquared(transform().position() - *target) < maxDistance * maxDistance) pointInPath->MoveNext();
    Vec3 p = transform().position();
    // Checked after the step, and only reached with a current target, so a follower without one is
    // not removed here.
    if (p.y < -kBoundY || p.y > kBoundY || p.x > kBoundX || p.x < -kBoundX) world().remove(object());
}

void FollowPath::stepTowards(Vec3 q) {
    Vec3 p = transform().position();
    float dt = world().time().frameSeconds();
    if (Type == MovementType::Lerping) {
        float f = std::clamp(dt * speed, 0.0f, 1.0f);
        transform().setPosition(p + (q - p) * f);
        return;
    }
    Vec3 d = q - p;
    float s = lengthSquared(d);
    float m = dt * speed;
    // Lands exactly on the point when it is within this frame's reach; s == 0 also has to leave
    // here, before the division by its root.
    if (s == 0 || (m >= 0 && s <= m * m)) {
        transform().setPosition(q);
        return;
    }
    transform().setPosition(p + d * (m / std::sqrt(s)));
}

double FollowPath::standsFor() const {
    if (speed != 0) return 0;
    return std::max(0.0, standsUntil_ - world().time().time());
}

void FollowPath::next() {
    if (pointInPath) pointInPath->MoveNext();
}

void FollowPath::wait() {
    startRoutine(waiting());
}

tint::Routine FollowPath::waiting() {
    speed = 0;
    standsUntil_ = world().time().time() + waiter;
    co_await tint::wait(waiter);
    speed = saveSpeed;
}

// Values sent from this class: 0 without keys, 1 with keys, 2 on losing the last key, 3 on death,
// 4 or 5 on entering blue portal 1 without or with keys, and 6 on leaving it.
void FollowPath::setAnim(int can) {
    if (anim) anim->setInteger("can", can);
}

// Contacts.

void FollowPath::onMeetStart(SceneObject& other) {
    if (other.hasTag(Tag::kPinkWin)) {
        if (SceneObject* found = world().firstTagged(Tag::kPlayer))
            if (auto* player = found->find<Character>()) player->Death();
    }
    // The used flag closes both ends of a colour after one jump, so arriving at the partner does
    // not send the object back.
    if (other.hasTag(Tag::kGhostPortalBlue1) && portalBlueUsed == 0) startRoutine(waitingPortalBlue1());
    if (other.hasTag(Tag::kGhostPortalBlue2) && portalBlueUsed == 0) startRoutine(waitingPortalBlue2());
    if (other.hasTag(Tag::kGhostPortalGreen1) && portalGreenUsed == 0) startRoutine(waitingPortalGreen1());
    if (other.hasTag(Tag::kGhostPortalGreen2) && portalGreenUsed == 0) startRoutine(waitingPortalGreen2());
    if (other.hasTag(Tag::kGhostPortalRed1) && portalRedUsed == 0) startRoutine(waitingPortalRed1());
    // Red 2 tests IgnoreRed here already, so contacts with it do not count the counter down; those
    // with red 1 do.
    if (other.hasTag(Tag::kGhostPortalRed2) && portalRedUsed == 0 && IgnoreRed == 0)
        startRoutine(waitingPortalRed2());
}

void FollowPath::comeOut(SceneObject* partner) {
    speed = saveSpeed;
    if (pointInPath) pointInPath->MoveNext();
    if (partner) transform().setPosition(partner->transform().position());
}

// Follows the same steps as ghostJump() but adds looks that depend on the keys. keyCount is read
// again after the waits, so a key lost during the stand changes the look on leaving.
tint::Routine FollowPath::waitingPortalBlue1() {
    if (IgnoreBlue != 0) {
        --IgnoreBlue;
        co_return;
    }
    if (keyCount == 0) setAnim(4);
    if (keyCount >= 1) setAnim(5);
    saveSpeed = speed;
    IgnoreBlue = -5;
    speed = 0;
    standsUntil_ = world().time().time() + 0.8;
    co_await tint::wait(0.8);
    setAnim(6);
    co_await tint::wait(0.0001);
    comeOut(blue2.get());
    portalBlueUsed = 1;
    if (keyCount == 0) setAnim(0);
    if (keyCount >= 1) setAnim(1);
}

tint::Routine FollowPath::waitingPortalBlue2() {
    return ghostJump(IgnoreBlue, portalBlueUsed, blue1, true, true);
}

// Green portal 1 does not count its ignore counter down: only portal 2 contacts do.
tint::Routine FollowPath::waitingPortalGreen1() {
    return ghostJump(IgnoreGreen, portalGreenUsed, green2, false, false);
}

tint::Routine FollowPath::waitingPortalGreen2() {
    return ghostJump(IgnoreGreen, portalGreenUsed, green1, true, false);
}

tint::Routine FollowPath::waitingPortalRed1() {
    return ghostJump(IgnoreRed, portalRedUsed, red2, true, false);
}

tint::Routine FollowPath::waitingPortalRed2() {
    return ghostJump(IgnoreRed, portalRedUsed, red1, true, false);
}

// The jump the ghost portals share: a contact while the colour's counter is not 0 is ignored (and
// counted down, for most ends); otherwise stand 0.8 s, then come out at the partner.
tint::Routine FollowPath::ghostJump(int& ignore, int& used, tint::Ref<tint::SceneObject> partner,
                                    bool countsDown, bool usedOnArrival) {
    // A positive counter is the number of contacts to skip: with 2 and countsDown, two contacts
    // pass and the third jumps. The -5 set below only moves further from 0, so it blocks repeat
    // contacts during the stand even where the used flag is set on arrival.
    if (ignore != 0) {
        if (countsDown) --ignore;
        co_return;
    }
    // Must come before speed = 0, or comeOut() would restore a standstill.
    saveSpeed = speed;
    ignore = -5;
    if (!usedOnArrival) used = 1;
    speed = 0;
    standsUntil_ = world().time().time() + 0.8;
    co_await tint::wait(0.8);
    comeOut(partner.get());
    if (usedOnArrival) used = 1;
}

// The pink monster's keys and end, and the guide's.

void FollowPath::Death() {
    startRoutine(death());
}

void FollowPath::LoseKey1() {
    startRoutine(loseKey());
}

void FollowPath::Rab() {
    startRoutine(DestroyRab());
}

tint::Routine FollowPath::death() {
    setAnim(3);
    speed = 0;
    // Switched off at once so the body makes no contacts through this shape in the half second
    // before removal.
    if (collider2D) collider2D->setEnabled(false);
    Vec3 at = transform().position();
    world().spawn(DestroyMonster, at);
    co_await tint::wait(0.5);
    world().remove(object());
}

// Only the step from 1 to 0 changes the look; going from 2 to 1 just counts.
tint::Routine FollowPath::loseKey() {
    --keyCount;
    if (keyCount != 0) co_return;
    setAnim(2);
    co_await tint::wait(1.0);
    setAnim(0);
}

tint::Routine FollowPath::DestroyRab() {
    speed = 0;
    if (rab) rab->setInteger("can", 1);
    co_await tint::wait(0.33);
    world().remove(object());
}

// portalUsed is ordered blue, green, red.
void FollowPath::dumpState(nlohmann::json& into) const {
    into["speed"] = speed;
    into["keyCount"] = keyCount;
    into["IgnoreBlue"] = IgnoreBlue;
    into["IgnoreGreen"] = IgnoreGreen;
    into["IgnoreRed"] = IgnoreRed;
    into["portalUsed"] = {portalBlueUsed, portalGreenUsed, portalRedUsed};
}

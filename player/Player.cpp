/*
 * Turns the character's contacts into results: onMeetStart picks a rule by the other object's tag,
 * onMeeting handles minions, and the rules lead to a win, a loss, a goal step, a portal jump or a
 * pickup effect. The timed parts are routines whose first step runs inside startRoutine, so the
 * guards winning, canDeath and jumps are already set when the starting call returns. Several rules
 * compare Force::color with the colour of the object met. onCreate has to run before any contact,
 * because it resets the shared statics and finds the portals.
 */
#include "player/Player.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "flow/Aim.h"
#include "flow/LevelButton.h"
#include "flow/LevelChooser.h"
#include "flow/LevelChooserHarder1.h"
#include "flow/LevelChooserHarder2.h"
#include "flow/LevelChooserHarder3.h"
#include "flow/LevelOutcome.h"
#include "flow/Levels.h"
#include "flow/MissionsPlay.h"
#include "flow/Pause_Menu.h"
#include "levels/Tags.h"
#include "monsters/FollowPath.h"
#include "objects/Book.h"
#include "objects/Clone.h"
#include "objects/Exit.h"
#include "objects/Force.h"
#include "objects/GreenDoor.h"
#include "objects/Minions.h"
#include "objects/Portal.h"
#include "objects/RedDoor.h"
#include "objects/Sweet.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/view/Camera.h"
#include "platform/view/Looks.h"
#include "platform/view/SpriteDisplay.h"
#include "player/Moving.h"
#include "settings/TurnMusic.h"

using tint::SceneObject;

TINT_CLASS_VARIABLE(Player, PlusLevel);
TINT_CLASS_VARIABLE(Player, Harders);
TINT_CLASS_VARIABLE(Player, levelCount);
TINT_CLASS_VARIABLE(Player, DoorColor);
TINT_CLASS_VARIABLE(Player, hasClone);
TINT_CLASS_VARIABLE(Player, currentSkin);

// These hand out references to Player's statics, so code that knows only Character can read and
// change them.
int& Character::DoorColor() {
    return Player::DoorColor;
}
int& Character::hasClone() {
    return Player::hasClone;
}
int& Character::currentSkin() {
    return Player::currentSkin;
}

TINT_COMPONENT(Player) {
    b.field("aud", &Player::aud)
        .field("keyEffect", &Player::keyEffect)
        .field("tabletEffect1", &Player::tabletEffect1)
        .field("tabletEffect2", &Player::tabletEffect2)
        .field("deathEffect", &Player::deathEffect)
        .field("sweetEffects", &Player::sweetEffects)
        .field("anim", &Player::anim)
        .field("clone", &Player::clone)
        .op("Death", &Player::Death);
}

namespace {
SceneObject* mainCamera(tint::World& world) {
    tint::Camera* camera = tint::Camera::main(world);
    return camera ? &camera->object() : nullptr;
}

// The main camera's component of the kind, if the scene has one.
template <class T>
T* onCamera(tint::World& world) {
    SceneObject* camera = mainCamera(world);
    return camera ? camera->find<T>() : nullptr;
}

Pause_Menu* panels(tint::World& world) {
    return onCamera<Pause_Menu>(world);
}

void enablePauseMenu(tint::World& world) {
    if (SceneObject* camera = mainCamera(world))
        if (auto* menu = camera->find<Pause_Menu>()) menu->setEnabled(true);
}

tint::ObjRef tagged(tint::World& world, const char* tag) {
    return world.firstTagged(tag);
}

std::vector<tint::ObjRef> allTagged(tint::World& world, const char* tag) {
    std::vector<tint::ObjRef> found;
    for (SceneObject* o : world.allTagged(tag)) found.emplace_back(o);
    return found;
}
}  // namespace

// hasClone and DoorColor are static and would otherwise carry over from the previous Player.
// currentSkin is passed as the default, so it keeps its value when no skin is stored. The speed
// goes back to 1 because the panels freeze the game.
void Player::onCreate() {
    tint::World& w = world();
    w.time().setGameSpeed(1);
    hasClone = 0;
    DoorColor = 0;
    currentSkin = w.prefs().getInt("skin", currentSkin);
    enablePauseMenu(w);
    PortalBlue1 = tagged(w, Tag::kPortalBlue1);
    PortalBlue2 = tagged(w, Tag::kPortalBlue2);
    PortalGreen1 = tagged(w, Tag::kPortalGreen1);
    PortalGreen2 = tagged(w, Tag::kPortalGreen2);
    PortalRed1 = tagged(w, Tag::kPortalRed1);
    PortalRed2 = tagged(w, Tag::kPortalRed2);
    SceneObject* music = w.firstTagged(Tag::kGameMusic);
    ad = music ? music->find<AdsManager>() : nullptr;
}

void Player::onFirstFrame() {
    enablePauseMenu(world());
    if (tint::SoundPlayer* sound = aud.get()) {
        if (TurnMusic::soundOn == 1) sound->setEnabled(true);
        if (TurnMusic::soundOn == 0) sound->setEnabled(false);
    }
    // The doors are listed once, here. pillContact switches just these, so a door created later
    // would not follow.
    gm1 = allTagged(world(), Tag::kGreenDoor);
    gm2 = allTagged(world(), Tag::kRedDoor);
}

// The rule each tag starts when the character meets an object carrying it.
struct Player::EntryRule {
    std::string_view tag;
    // The table's lambdas capture nothing, so they fit a plain function pointer, and as part of a
    // Player member's initializer they may call private methods.
    void (*rule)(Player&, SceneObject&);
};

const Player::EntryRule Player::kEntryRules[] = {
    {Tag::kHole, [](Player& p, SceneObject&) { p.holeContact(); }},
    {Tag::kClone, [](Player& p, SceneObject& o) { p.cloneContact(o); }},
    {Tag::kPinkMonster, [](Player& p, SceneObject& o) { p.pinkMonsterContact(o); }},
    {Tag::kBook, [](Player& p, SceneObject&) { p.bookContact(); }},
    {Tag::kTabletka, [](Player& p, SceneObject&) { p.pillContact(); }},
    {Tag::kKey, [](Player& p, SceneObject&) { p.keyContact(); }},
    {Tag::kGreenImageExit, [](Player& p, SceneObject& o) { p.exitContact(o); }},
    {Tag::kRedImageExit, [](Player& p, SceneObject& o) { p.exitContact(o); }},
    {Tag::kWhiteImageExit, [](Player& p, SceneObject& o) { p.exitContact(o); }},
    {Tag::kSweet, [](Player& p, SceneObject& o) { p.sweetContact(o); }},
};

namespace {
// Every tag that starts with it is a portal: "PortalBlue1" ... "PortalRed2".
constexpr std::string_view kPortalTags = "Portal";
}  // namespace

void Player::onMeetStart(SceneObject& other) {
    const std::string& tag = other.tag();
    // Portals are matched by prefix ahead of the table, and portalContact sorts out which end was
    // met. Other tags need an exact match; an unlisted tag does nothing here.
    if (tag.starts_with(kPortalTags)) return portalContact(other);
    for (const EntryRule& r : kEntryRules)
        if (r.tag == tag) return r.rule(*this, other);
}

void Player::onMeeting(SceneObject& other) {
    // Nothing counts while Force::crossing is nonzero. Otherwise a blue minion is caught at any
    // colour, a red one kills at Force::color 2 and is caught at 0 or 1, and a green one kills at
    // 1 and is caught at 0 or 2.
    if (Force::crossing != 0) return;
    const std::string& tag = other.tag();
    if (tag == Tag::kBlueMinion) catchMinion(other);
    if (tag == Tag::kRedMinion) {
        if (Force::color == 2) startLose();
        if (Force::color == 1 || Force::color == 0) catchMinion(other);
    }
    if (tag == Tag::kGreenMinion) {
        if (Force::color == 1) startLose();
        if (Force::color == 2 || Force::color == 0) catchMinion(other);
    }
}

void Player::Death() {
    startLose();
}

// ---- contacts ----

// Where the goal is the exit (kind 0) the count starts at 0: a goal item there must not win at once.
void Player::goalStep() {
    Aim::collect -= 1;
    // With collect at 1, this step brings it to 0 and wins unless WhatMode is 0. Later steps go
    // below zero and ask again, which startWin turns down.
    if (Aim::collect <= 0 && Aim::WhatMode != 0) startWin();
}

// The win sequence counts the frontier, so the hole itself counts nothing more.
void Player::holeContact() {
    if (hasClone != 1) return;
    // Cleared before the routine starts, so another hole touch during the half-second drop does
    // not count a second goal.
    hasClone = 0;
    startRoutine(Clone());
    goalStep();
}

// One clone is carried at a time, and touching another meanwhile changes nothing. The touched
// sprite is copied before the picked clone's Death runs, so the carried figure looks like the one
// picked up.
void Player::cloneContact(SceneObject& other) {
    if (hasClone != 0) return;
    hasClone = 1;
    if (SceneObject* carried = clone.get()) {
        carried->setActive(true);
        // A reactivated look starts from rest, as after its drop it was left at "can" 1.
        if (auto* look = carried->find<tint::Looks>()) look->setInteger("can", 0);
        auto* shown = carried->find<tint::SpriteDisplay>();
        auto* touched = other.find<tint::SpriteDisplay>();
        if (shown && touched) shown->sprite = touched->sprite;
    }
    // The leading :: is needed because inside Player the name Clone means the member routine.
    if (auto* picked = other.find<::Clone>()) picked->Death();
}

void Player::usePair(const tint::ObjRef& first, const tint::ObjRef& second) {
    for (const tint::ObjRef* end : {&first, &second})
        if (SceneObject* portal = end->get())
            if (auto* p = portal->find<Portal>()) p->Used();
}

// Blue portals work at any colour, green ones are shut at Force::color 1 and red ones at 2. The
// routines are named after their destination: touching PortalGreen1 at colour 2 calls Used on both
// green ends and starts portalGreen2, which moves the character to PortalGreen2.
void Player::portalContact(SceneObject& other) {
    if (jumps > 0) return;  // the landing of a jump is not an entry
    const std::string& tag = other.tag();
    bool blue = tag == Tag::kPortalBlue1 || tag == Tag::kPortalBlue2;
    bool green = (tag == Tag::kPortalGreen1 || tag == Tag::kPortalGreen2) && Force::color != 1;
    bool red = (tag == Tag::kPortalRed1 || tag == Tag::kPortalRed2) && Force::color != 2;
    if (blue) usePair(PortalBlue1, PortalBlue2);
    if (green) usePair(PortalGreen1, PortalGreen2);
    if (red) usePair(PortalRed1, PortalRed2);
    if (tag == Tag::kPortalBlue1) startRoutine(portalBlue2());
    if (tag == Tag::kPortalBlue2) startRoutine(portalBlue1());
    if (green && tag == Tag::kPortalGreen1) startRoutine(portalGreen2());
    if (green && tag == Tag::kPortalGreen2) startRoutine(portalGreen1());
    if (red && tag == Tag::kPortalRed1) startRoutine(portalRed2());
    if (red && tag == Tag::kPortalRed2) startRoutine(portalRed1());
}

// A key count above zero means a loss, and one below zero does nothing. At zero the colours
// decide: startColor 1 met at Force::color 1 loses, while the same monster met at 0 or 2 gives the
// win.
void Player::pinkMonsterContact(SceneObject& other) {
    auto* monster = other.find<FollowPath>();
    if (!monster) return;
    keyCount = monster->keyCount;
    if (keyCount > 0) {
        startLose();
        return;
    }
    if (keyCount != 0) return;
    if ((monster->startColor == 1 && Force::color == 1) || (monster->startColor == 2 && Force::color == 2)) {
        startLose();
        return;
    }
    // When startWin returns true, its routine has already called LevelOutcome::won. The monster
    // dies either way, but the defeat is reported only by the touch that began the win.
    bool counted = startWin();
    monster->Death();
    if (counted) LevelOutcome::pinkMonsterDefeated(world());
}

void Player::bookContact() {
    if ((Book::color == 2 && Force::color == 2) || (Book::color == 1 && Force::color == 1)) startLose();
}

void Player::pillContact() {
    spawnHere(tabletEffect1);
    spawnHere(tabletEffect2);
    // DoorColor flips between 0 and 1 before any door's Change runs. Both door lists are then
    // switched, skipping references that no longer lead to an object.
    if (DoorColor == 0) {
        DoorColor = 1;
        playPickup();
    } else if (DoorColor == 1) {
        DoorColor = 0;
        playPickup();
    }
    for (const tint::ObjRef& door : gm1)
        if (SceneObject* o = door.get())
            if (auto* g = o->find<GreenDoor>()) g->Change();
    for (const tint::ObjRef& door : gm2)
        if (SceneObject* o = door.get())
            if (auto* r = o->find<RedDoor>()) r->Change();
}

void Player::keyContact() {
    spawnHere(keyEffect);
    playPickup();
}

// A coloured exit wins only at its own colour (green 2, red 1) with Exit::keycount at 0, and loses
// at the opposite colour whatever the keys. At the green exit, colour 2 with one key left does
// nothing, and so does colour 0. The white exit looks at the keys alone.
void Player::exitContact(SceneObject& other) {
    if (other.hasTag(Tag::kGreenImageExit)) {
        if (Force::color == 2 && Exit::keycount == 0)
            startWin();
        else if (Force::color == 1)
            startLose();
    }
    if (other.hasTag(Tag::kRedImageExit)) {
        if (Force::color == 1 && Exit::keycount == 0)
            startWin();
        else if (Force::color == 2)
            startLose();
    }
    if (other.hasTag(Tag::kWhiteImageExit) && Exit::keycount == 0) startWin();
}

void Player::sweetContact(SceneObject& other) {
    playPickup();
    // WhatSkin is an index into sweetEffects: with three effects, 0 to 2 spawn one and 3 spawns
    // none. The goal step below follows in either case.
    if (auto* candy = other.find<Sweet>())
        if (candy->WhatSkin >= 0 && static_cast<std::size_t>(candy->WhatSkin) < sweetEffects.size())
            spawnHere(sweetEffects[static_cast<std::size_t>(candy->WhatSkin)]);
    goalStep();
}

void Player::catchMinion(SceneObject& other) {
    if (auto* minion = other.find<Minions>()) minion->Destroy();
    goalStep();
}

// ---- helpers ----

bool Player::startWin() {
    // The flag is never cleared, so only the first call returns true, and pinkMonsterContact
    // relies on that.
    if (winning) return false;
    winning = true;
    startRoutine(win());
    return true;
}

// No guard is needed here: lose() returns at once while canDeath is 0, so repeated deaths during
// the sequence start nothing.
void Player::startLose() {
    startRoutine(lose());
}

void Player::spawnHere(const tint::TemplateRef& effect) {
    if (effect) world().spawn(effect, transform().position());
}

void Player::setCan(int value) {
    if (tint::Looks* a = anim.get()) a->setInteger("can", value);
}

void Player::freezeSteering() {
    if (auto* moving = find<Moving>()) moving->canMove = 0;
}

void Player::playPickup() {
    if (tint::SoundPlayer* sound = aud.get()) sound->play();
}

void Player::dumpState(nlohmann::json& into) const {
    into["canDeath"] = canDeath;
    into["currentHarder"] = currentHarder;
    into["winStarted"] = winning;
    into["jumping"] = jumps > 0;
}

// ---- sequences ----

tint::Routine Player::win() {
    tint::World& w = world();
    // The win is recorded before the wait, so openWinPanel reads the frontier after
    // LevelOutcome::won has run.
    LevelOutcome::won(w);
    if (TurnMusic::soundOn == 1)
        if (auto* p = panels(w)) p->winSound();
    freezeSteering();
    // Real seconds: the panels freeze the game, and this must still end.
    co_await tint::waitRealtime(0.5);
    openWinPanel();
    if (ad) ad->Ad();
}

namespace {
void openWinOrNext(tint::World& w, bool next) {
    if (auto* p = panels(w)) next ? p->WinWin() : p->Win();
}
}  // namespace

void Player::openWinPanel() {
    tint::World& w = world();
    int mode = Levels::gamamode;
    if (mode == Levels::kClassic)
        if (auto* p = panels(w)) p->Win();
    if (mode != Levels::kHarder1 && mode != Levels::kHarder2 && mode != Levels::kHarder3) return;
    int frontier = mode == Levels::kHarder1   ? LevelChooserHarder1::LevelHarder1
                   : mode == Levels::kHarder2 ? LevelChooserHarder2::LevelHarder2
                                              : LevelChooserHarder3::LevelHarder3;
    int scene = w.scenes().activeIndex();
    // Turns the scene index into a level number within the series, where the last level equals
    // Harders. If PlusLevel were 2, levelCount 10 and Harders 20, scene 35 with mode 2 would give
    // 35 - 2 - 10 - 20 = 3.
    currentHarder = scene - PlusLevel - levelCount - (mode - 1) * Harders;
    // A series ends at its last level: there is no next one to offer.
    const bool hasNext = currentHarder < Harders;
    // Both branches offer a next level only below the frontier, but they ask about different
    // levels. At level 2 with the frontier at 5, mode 1 asks whether level 3 is unlocked and mode
    // 0 asks about level 5.
    if (LevelChooser::mode == 1) {
        bool next = hasNext && currentHarder < frontier && LevelButton::harderUnlocked(currentHarder + 1);
        openWinOrNext(w, next);
    }
    if (LevelChooser::mode == 0) {
        bool next = hasNext && currentHarder < frontier && LevelButton::harderUnlocked(frontier);
        openWinOrNext(w, next);
    }
}

tint::Routine Player::lose() {
    if (canDeath != 1) co_return;
    canDeath = 0;
    tint::World& w = world();
    LevelOutcome::lost(w);
    if (Levels::gamamode == Levels::kMissions)
        if (auto* stage = onCamera<MissionsPlay>(w)) stage->ChangeLives();
    if (TurnMusic::soundOn == 1)
        if (auto* p = panels(w)) p->loseSound();
    freezeSteering();
    spawnHere(deathEffect);
    setCan(1);
    co_await tint::waitRealtime(0.5);
    w.remove(object());
    if (auto* p = panels(w)) p->Lose();
    canDeath = 1;
    if (ad) ad->Ad();
}

// The destination is taken by value so that the suspended routine owns its copy. The waits use
// game time, unlike those in win and lose. "can" goes to 2 on leaving, 3 on landing and 0 at rest.
tint::Routine Player::jump(tint::ObjRef destination, double landingWait) {
    ++jumps;
    freezeSteering();
    setCan(2);
    co_await tint::wait(0.5);
    // Looked up only after the wait, since the portal may have gone by then; the character then
    // lands where it stands. Its own z is kept, so a jump does not change its depth.
    if (SceneObject* target = destination.get()) {
        tint::Vec3 at = target->transform().position();
        at.z = transform().position().z;
        transform().setPosition(at);
    }
    setCan(3);
    // jumps stays above zero through this wait, so touching the destination portal on arrival does
    // not send the character straight back.
    co_await tint::wait(landingWait);
    setCan(0);
    if (auto* moving = find<Moving>()) moving->canMove = 1;
    --jumps;
}

// Arriving at a first end takes 0.5 + 0.2 = 0.7 s in all, at a second end 0.5 + 0.5 = 1 s.
tint::Routine Player::portalBlue1() {
    return jump(PortalBlue1, 0.2);
}
tint::Routine Player::portalBlue2() {
    return jump(PortalBlue2, 0.5);
}
tint::Routine Player::portalGreen1() {
    return jump(PortalGreen1, 0.2);
}
tint::Routine Player::portalGreen2() {
    return jump(PortalGreen2, 0.5);
}
tint::Routine Player::portalRed1() {
    return jump(PortalRed1, 0.2);
}
tint::Routine Player::portalRed2() {
    return jump(PortalRed2, 0.5);
}

tint::Routine Player::Clone() {
    SceneObject* carried = clone.get();
    if (carried)
        if (auto* look = carried->find<tint::Looks>()) look->setInteger("can", 1);
    co_await tint::wait(0.5);
    // The reference is read again because the object may have gone during the wait. It is switched
    // off rather than removed, so cloneContact can show it again.
    if (SceneObject* still = clone.get()) still->setActive(false);
}

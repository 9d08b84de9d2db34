#pragma once

#include <vector>

#include "flow/SceneList.h"
#include "levels/Character.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace tint {
class Looks;
class SoundPlayer;
class SceneObject;
}  // namespace tint

class AdsManager;

// The character's rule book: what every touch means, and the timed win, lose, portal and clone
// sequences those touches start.
class Player : public Character {
  public:
    static inline int PlusLevel = SceneList::kClassicOffset;
    static inline int Harders = SceneList::kHarderSlots;
    static inline int levelCount = SceneList::kClassicLevels;
    static inline int DoorColor = 0;
    static inline int hasClone = 0;
    static inline int currentSkin = 0;

    tint::Ref<tint::SoundPlayer> aud;
    std::vector<tint::ObjRef> gm1;
    std::vector<tint::ObjRef> gm2;
    tint::TemplateRef keyEffect;
    tint::TemplateRef tabletEffect1;
    tint::TemplateRef tabletEffect2;
    tint::TemplateRef deathEffect;
    std::vector<tint::TemplateRef> sweetEffects;
    tint::Ref<tint::Looks> anim;
    tint::ObjRef PortalBlue1, PortalBlue2, PortalGreen1, PortalGreen2, PortalRed1, PortalRed2;
    tint::Ref<AdsManager> ad;
    tint::ObjRef clone;

    void onCreate() override;
    void onFirstFrame() override;
    void onMeetStart(tint::SceneObject& other) override;
    void onMeeting(tint::SceneObject& other) override;

    // Starts the lose sequence (followers on "PinkWin", the door push on a death in a door).
    void Death() override;

    // The sequences; each runs its first step at once when started.
    tint::Routine win();
    tint::Routine lose();
    tint::Routine portalBlue1();
    tint::Routine portalBlue2();
    tint::Routine portalGreen1();
    tint::Routine portalGreen2();
    tint::Routine portalRed1();
    tint::Routine portalRed2();
    tint::Routine Clone();

    // Read-outs for tests and the dump.
    int deathAllowed() const { return canDeath; }
    int harderLevel() const { return currentHarder; }
    bool winStarted() const { return winning; }
    bool jumping() const { return jumps > 0; }
    void dumpState(nlohmann::json& into) const override;

  private:
    bool startWin();
    void startLose();
    void goalStep();
    // The rules of the objects the character meets, by their tags.
    struct EntryRule;
    static const EntryRule kEntryRules[10];
    void holeContact();
    void cloneContact(tint::SceneObject& other);
    void portalContact(tint::SceneObject& other);
    void pinkMonsterContact(tint::SceneObject& other);
    void bookContact();
    void pillContact();
    void keyContact();
    void exitContact(tint::SceneObject& other);
    void sweetContact(tint::SceneObject& other);
    void catchMinion(tint::SceneObject& other);
    void usePair(const tint::ObjRef& first, const tint::ObjRef& second);
    tint::Routine jump(tint::ObjRef destination, double landingWait);
    void openWinPanel();
    void spawnHere(const tint::TemplateRef& effect);
    void setCan(int value);
    void freezeSteering();
    void playPickup();

    int keyCount = 0;
    int canDeath = 1;
    int currentHarder = 0;
    bool winning = false;  // one win per level: a second winning touch counts nothing
    int jumps = 0;         // portal jumps under way; their landings are not new entries
};

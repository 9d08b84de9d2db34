#include "flow/MissionsPlay.h"

#include "flow/Levels.h"
#include "flow/MenuMissions.h"
#include "flow/SceneList.h"
#include "levels/Tags.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/StateChanges.h"
#include "platform/view/Camera.h"

TINT_CLASS_VARIABLE(MissionsPlay, lifes);
TINT_CLASS_VARIABLE(MissionsPlay, etap);

TINT_COMPONENT(MissionsPlay) {
    b.field("FullLose", &MissionsPlay::FullLose)
        .field("image", &MissionsPlay::image)
        .op("ChangeLives", &MissionsPlay::ChangeLives)
        .op("Etap", &MissionsPlay::Etap);
}

namespace {

void show(const tint::Ref<tint::SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void MissionsPlay::onCreate() {
    Levels::gamamode = SceneList::kMissionsMode;
    timeLeft = world().prefs().getFloat("timeLeft", 0);
    world().time().setGameSpeed(1);
}

void MissionsPlay::onFirstFrame() {
    lifes = world().prefs().getInt("lives", 0);
    life1 = world().firstTagged(Tag::kLife1);
    life2 = world().firstTagged(Tag::kLife2);
    life3 = world().firstTagged(Tag::kLife3);
    ChangeLives();
    if (lifes < 1) {
        show(life1, false);
        show(life2, false);
        show(life3, false);
        showFullLose();
    }
}

void MissionsPlay::onFrame() {
    // A stage being left (again, next stage, a menu) keeps its hands off the stored clock: the
    // button that leaves it has already stored the next stage's.
    if (world().scenes().loadRequested()) return;
    if (image) image->filled = timeLeft / MenuMissions::kStageSeconds;
    timeLeft -= world().time().frameSeconds();
    tint::StateChanges::changed(world(), "MissionsPlay.timeLeft", timeLeft);
    if (timeLeft < 0 && first == 0) {
        lifes = 0;
        first = 1;
        showFullLose();
        ChangeLives();
    }
}

// The panel of the main camera's stage, which is normally this one.
void MissionsPlay::showFullLose() {
    MissionsPlay* owner = this;
    if (auto* camera = tint::Camera::main(world()))
        if (auto* onCamera = camera->object().find<MissionsPlay>()) owner = onCamera;
    if (owner->FullLose) owner->FullLose->setActive(true);
}

void MissionsPlay::ChangeLives() {
    if (lifes == 3) {
        show(life1, true);
        show(life2, true);
        show(life3, true);
    } else if (lifes == 2) {
        show(life1, true);
        show(life2, true);
        show(life3, false);
    } else if (lifes == 1) {
        show(life1, true);
        show(life2, false);
        show(life3, false);
    } else if (lifes <= 0) {
        showFullLose();
    }
}

// After the last stage the missions are complete: home instead of a stage that does not exist.
void MissionsPlay::Etap(int) {
    tint::BuildList& scenes = world().scenes();
    int index = scenes.activeIndex();
    scenes.load(SceneList::hasNextStage(scenes, index) ? index + 1 : SceneList::kStart);
    timeLeft = MenuMissions::kStageSeconds;
    tint::StateChanges::changed(world(), "MissionsPlay.timeLeft", timeLeft);
    lifes = MenuMissions::kStageLives;
    tint::StateChanges::changed(world(), &lifes);
}

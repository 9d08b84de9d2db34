/*
 * Watches the stage number and opens the stage-won panel a moment after it rises. The first frame
 * notes the number and hides the panel, the frame hook starts the opening routine once, and the
 * routine fills the panel in before showing it.
 */
#include "flow/StageClear.h"

#include "flow/MissionsPlay.h"
#include "flow/Pause_Menu.h"
#include "flow/SceneList.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/view/Camera.h"
#include "settings/TextFont.h"

TINT_COMPONENT(StageClear) {
    b.field("panel", &StageClear::panel)
        .field("next", &StageClear::next)
        .field("caption", &StageClear::caption)
        .field("delay", &StageClear::delay);
}

void StageClear::onFirstFrame() {
    stageAtStart = MissionsPlay::etap;
    if (panel) panel->setActive(false);
}

void StageClear::onFrame() {
    // Started at stage 3, the component waits for 4; opening then stays true, so later frames
    // start no second routine.
    if (opening || MissionsPlay::etap <= stageAtStart) return;
    opening = true;
    startRoutine(open());
}

tint::Routine StageClear::open() {
    // Real time runs on even when a win panel has set the game speed to 0.
    co_await tint::waitRealtime(delay);
    const bool complete = !SceneList::hasNextStage(world().scenes(), world().scenes().activeIndex());
    if (next) next->setActive(!complete);
    if (caption) caption->text = complete ? completeCaption() : "";
    if (panel) panel->setActive(true);
    // Pause_Menu may have drawn its caption before the number rose, so it is written again.
    if (auto* camera = tint::Camera::main(world()))
        if (auto* menu = camera->object().find<Pause_Menu>())
            if (menu->etapText) menu->etapText->text = Pause_Menu::stageCaption();
}

std::string StageClear::completeCaption() {
    return TextFont::language == 2 ? "Все миссии пройдены!" : "All missions complete!";
}

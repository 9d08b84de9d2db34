#include "flow/StageClear.h"

#include "flow/MissionsPlay.h"
#include "flow/Pause_Menu.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/view/Camera.h"

TINT_COMPONENT(StageClear) {
    b.field("panel", &StageClear::panel).field("delay", &StageClear::delay);
}

void StageClear::onFirstFrame() {
    stageAtStart = MissionsPlay::etap;
    if (panel) panel->setActive(false);
}

void StageClear::onFrame() {
    if (opening || MissionsPlay::etap <= stageAtStart) return;
    opening = true;
    startRoutine(open());
}

tint::Routine StageClear::open() {
    co_await tint::waitRealtime(delay);
    if (panel) panel->setActive(true);
    if (auto* camera = tint::Camera::main(world()))
        if (auto* menu = camera->object().find<Pause_Menu>())
            if (menu->etapText) menu->etapText->text = Pause_Menu::stageCaption();
}

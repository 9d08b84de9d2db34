#include "flow/TrainingRun.h"

#include "ads/AdsManager.h"
#include "flow/LevelChooser.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

TINT_COMPONENT(TrainingRun) {
    b.field("pause", &TrainingRun::pause)
        .field("win", &TrainingRun::win)
        .field("delay", &TrainingRun::delay)
        .op("PauseOn", &TrainingRun::PauseOn)
        .op("PauseOf", &TrainingRun::PauseOf);
}

void TrainingRun::onCreate() {
    LevelChooser::mode = 1;
}

// Every win sequence counts the win for the interstitial advert; that is the sign to look for.
void TrainingRun::onFirstFrame() {
    winsAtStart = AdsManager::LevelAd;
}

void TrainingRun::onFrame() {
    if (!won && AdsManager::LevelAd > winsAtStart) {
        won = true;
        startRoutine(openWin());
    }
    const tint::Input& input = world().input();
    if (won || !pause || !(input.keyPressed(tint::Key::Escape) || input.keyPressed(tint::Key::Back))) return;
    if (pause->activeFlag())
        PauseOf();
    else
        PauseOn();
}

void TrainingRun::PauseOn() {
    if (won) return;
    if (pause) pause->setActive(true);
    world().time().setGameSpeed(0);
}

void TrainingRun::PauseOf() {
    if (pause) pause->setActive(false);
    world().time().setGameSpeed(1);
}

tint::Routine TrainingRun::openWin() {
    co_await tint::waitRealtime(delay);
    if (pause) pause->setActive(false);
    if (win) win->setActive(true);
    world().time().setGameSpeed(0);
}

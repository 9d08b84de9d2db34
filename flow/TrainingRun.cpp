#include "flow/TrainingRun.h"

#include "ads/AdsManager.h"
#include "flow/LevelChooser.h"
#include "flow/PanelFocus.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/StateChanges.h"
#include "settings/TextFont.h"

TINT_COMPONENT(TrainingRun) {
    b.field("pause", &TrainingRun::pause)
        .field("win", &TrainingRun::win)
        .field("lose", &TrainingRun::lose)
        .field("language", &TrainingRun::language)
        .field("dialogue", &TrainingRun::dialogue)
        .field("delay", &TrainingRun::delay)
        .op("PauseOn", &TrainingRun::PauseOn)
        .op("PauseOf", &TrainingRun::PauseOf)
        .op("English", &TrainingRun::English)
        .op("Russian", &TrainingRun::Russian);
}

void TrainingRun::onCreate() {
    // The same value Pause_Menu gives a harder level that is not the frontier.
    LevelChooser::mode = 1;
}

// Every win sequence counts the win for the interstitial advert, and every loss counts a death: those
// are the signs to look for.
void TrainingRun::onFirstFrame() {
    // The counts are static and carry over from earlier scenes, so only a rise matters: from 7 at
    // the start, 8 means a win here.
    winsAtStart = AdsManager::LevelAd;
    deathsAtStart = AdsManager::deathAd;
    if (language) language->setActive(!world().prefs().hasKey("language"));
    // The level waits behind the choice.
    if (choosing()) world().time().setGameSpeed(0);
}

bool TrainingRun::choosing() const {
    return language && language->activeFlag();
}

void TrainingRun::onFrame() {
    notePanelsForKeys(world(), {pause.get(), win.get(), lose.get(), language.get()});
    // Until a language is chosen there is no dialogue, no result and no pause.
    if (choosing()) return;
    // After every first-frame hook, so the dialogue's own first frame cannot clear the sentence.
    if (!dialogueOpened) openDialogue();
    // A win is looked at first, so if both counts rise in one frame the win panel opens.
    if (!over && AdsManager::LevelAd > winsAtStart) {
        over = true;
        startRoutine(openPanel(win));
    } else if (!over && AdsManager::deathAd > deathsAtStart) {
        over = true;
        startRoutine(openPanel(lose));
    }
    pauseKey();
}

void TrainingRun::openDialogue() {
    // Set before the checks, so a scene without a dialogue is not asked again each frame.
    dialogueOpened = true;
    Training* talk = dialogue.get();
    if (!talk) return;
    // Training::Plus sets WhatText to next at the end, so equal values mean the dialogue is done.
    // complete was hidden in Training::onCreate and has to be shown here instead.
    if (talk->WhatText != talk->next)
        talk->Open();
    else if (talk->complete)
        talk->complete->setActive(true);
}

void TrainingRun::pauseKey() {
    const tint::Input& input = world().input();
    if (over || !pause ||
        !(input.keyPressed(tint::Key::Escape) || input.keyPressed(tint::Key::Back) ||
          input.keyPressed(tint::Key::Pause)))
        return;
    if (pause->activeFlag())
        PauseOf();
    else
        PauseOn();
}

void TrainingRun::PauseOn() {
    // over covers the delay before the result panel too, when a pause button could still be
    // pressed.
    if (over || choosing()) return;
    if (pause) pause->setActive(true);
    world().time().setGameSpeed(0);
}

void TrainingRun::PauseOf() {
    if (pause) pause->setActive(false);
    world().time().setGameSpeed(1);
}

void TrainingRun::English() {
    chooseLanguage(1);
}

void TrainingRun::Russian() {
    chooseLanguage(2);
}

void TrainingRun::chooseLanguage(int chosen) {
    TextFont::language = chosen;
    tint::StateChanges::changed(world(), &TextFont::language);
    tint::StateChanges::changed(world(), "Load.firstTime", 1);  // a language chosen is a first run done
    // Loaded again, every label of the scene is made in the new language.
    world().scenes().load(world().scenes().activeIndex());
    world().time().setGameSpeed(1);
}

// The reference is taken by value so that the routine keeps its own copy across the wait.
tint::Routine TrainingRun::openPanel(tint::Ref<tint::SceneObject> panel) {
    co_await tint::waitRealtime(delay);
    // The pause panel may have been open when the result came, and would stay up beside the result
    // panel.
    if (pause) pause->setActive(false);
    if (panel) panel->setActive(true);
    world().time().setGameSpeed(0);
}

/*
 * Runs a paged dialogue whose position is WhatSent, the index shared by the sentence and name
 * lists. Opening shows the panel and starts the typing; each press of a paging button stops the
 * typing, then either turns the page or, on the final sentence, ends the dialogue. Plus and
 * PlusFiol differ only in that ending. Lists given by keys are filled on creation, before a
 * sentence is picked.
 */
#include "flow/Training.h"

#include "flow/Levels.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/StateChanges.h"
#include "settings/TextFont.h"
#include "settings/TranslationTable.h"

TINT_CLASS_VARIABLE(Training, WhatTime);

TINT_COMPONENT(Training) {
    b.field("WhatSent", &Training::WhatSent)
        .field("textEng", &Training::textEng)
        .field("textRu", &Training::textRu)
        .field("textDialogue", &Training::textDialogue)
        .field("textName", &Training::textName)
        .field("info", &Training::info)
        .field("NameEng", &Training::NameEng)
        .field("NameRu", &Training::NameRu)
        .field("finalSent", &Training::finalSent)
        .field("spec", &Training::spec)
        .field("next", &Training::next)
        .field("strelka", &Training::strelka)
        .field("pause", &Training::pause)
        .field("WhatText", &Training::WhatText)
        .field("WhatTextFiol", &Training::WhatTextFiol)
        .field("complete", &Training::complete)
        .field("player", &Training::player)
        .field("textKeys", &Training::textKeys)
        .field("nameKeys", &Training::nameKeys)
        .op("Plus", &Training::Plus)
        .op("PlusFiol", &Training::PlusFiol)
        .op("Open", &Training::Open)
        .op("ShowWhole", &Training::ShowWhole);
}

void Training::setActive(const tint::Ref<tint::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

void Training::onCreate() {
    if (!textKeys.empty()) textsOfKeys(textKeys, textEng, textRu);
    if (!nameKeys.empty()) textsOfKeys(nameKeys, NameEng, NameRu);
    setActive(complete, false);
    const tint::PrefStore& prefs = world().prefs();
    if (prefs.hasKey("whatText1")) WhatText = prefs.getInt("whatText1");
    if (prefs.hasKey("whatTextFiol")) WhatTextFiol = prefs.getInt("whatTextFiol");
}

void Training::onFirstFrame() {
    // Emptied before Open, since typing adds to what the label already holds.
    if (textDialogue) textDialogue->text.clear();
    if (textName) textName->text.clear();
    if (Levels::level != kOpensByItself || WhatTime != 0) return;
    setActive(complete, true);
    setActive(player, false);
    // Set at the opening, not at the end, so a dialogue left halfway does not open by itself
    // again.
    WhatTime = 1;
    tint::StateChanges::changed(world(), &WhatTime);
    Open();
}

void Training::Open() {
    setActive(info, true);
    showName();
    startRoutine(TextCoroutine());
}

// Not a coroutine itself: it passes on the typer's routine for startRoutine to run. A missing
// sentence is typed as an empty one.
tint::Routine Training::TextCoroutine() {
    const std::string* sentence = Typewriter::pick(TextFont::language, textEng, textRu, WhatSent);
    return typer.type(world().time(), textDialogue, sentence ? *sentence : std::string());
}

void Training::showName() {
    if (!textName) return;
    if (const std::string* name = Typewriter::pick(TextFont::language, NameEng, NameRu, WhatSent))
        textName->text = *name;
}

// Stops the typing on every press, even when the dialogue goes on; stopping the routines alone
// would leave the typer reporting that it still types.
bool Training::endsHere() {
    stopAllRoutines();
    typer.stopped();
    return WhatSent == finalSent;
}

void Training::turnPage() {
    // Tested before WhatSent rises, so with spec 1 both objects appear together with sentence 3
    // and go when sentence 4 starts.
    if (WhatSent == 2 && spec == 1) {
        setActive(strelka, true);
        setActive(pause, true);
    }
    if (spec == 1 && WhatSent == 3) {
        setActive(strelka, false);
        setActive(pause, false);
    }
    WhatSent += 1;
    if (textDialogue) textDialogue->text.clear();
    if (textName) textName->text.clear();
    startRoutine(TextCoroutine());
    showName();
}

void Training::Plus() {
    if (!endsHere()) {
        turnPage();
        return;
    }
    setActive(info, false);
    setActive(player, true);
    setActive(complete, true);
    // TrainingRun opens the dialogue only while WhatText differs from next, so this marks it as
    // ended.
    WhatText = next;
    tint::StateChanges::changed(world(), "Training.WhatText", WhatText);
}

void Training::PlusFiol() {
    if (!endsHere()) {
        turnPage();
        return;
    }
    setActive(info, false);
    setActive(strelka, false);
    setActive(pause, false);
    WhatTextFiol = 5;
    tint::StateChanges::changed(world(), "Training.WhatTextFiol", WhatTextFiol);
}

void Training::ShowWhole() {
    if (!typer.typing()) return;
    // The routine has to be stopped before finish writes the rest of the sentence.
    stopAllRoutines();
    typer.finish();
}

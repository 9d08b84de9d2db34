/*
 * Changes TextFont::language and reports the change to StateChanges; toggle stays in the scene and
 * calls its Translater, while choose loads the start scene.
 */
#include "flow/LanguageChoice.h"

#include "flow/SceneList.h"
#include "platform/core/World.h"
#include "platform/prefs/StateChanges.h"
#include "platform/ui/Text.h"
#include "settings/TextFont.h"
#include "settings/Translater.h"

void LanguageChoice::toggle(tint::World& world, tint::Text* label) {
    // The else below keeps the 2 written here from being turned back to 1 in the same press. A
    // language other than 1 or 2 is left alone.
    if (TextFont::language == 1) {
        if (label) label->text = "RU";
        TextFont::language = 2;
        tint::StateChanges::changed(world, &TextFont::language);
    } else if (TextFont::language == 2) {
        if (label) label->text = "EN";
        TextFont::language = 1;
        tint::StateChanges::changed(world, &TextFont::language);
    }
    if (auto* translater = world.findComponent<Translater>()) translater->Change();
}

void LanguageChoice::choose(tint::World& world, int language) {
    TextFont::language = language;
    tint::StateChanges::changed(world, &TextFont::language);
    tint::StateChanges::changed(world, "Load.firstTime", 1);  // a language chosen is a first run done
    world.scenes().load(SceneList::kStart);
}

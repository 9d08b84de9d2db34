/*
 * Decides how a level button looks and what a press on a harder one does. Two limits work
 * together: the series' own frontier, and the classic frontier in Levels::level, which has to be
 * past five times the harder level's number. harderLook turns them into a look for showHarder.
 * harderGo turns them into a reason for the hint line or, when there is none, sets the play mode
 * and loads the level.
 */
#include "flow/LevelButton.h"

#include <string>

#include "flow/LevelChooser.h"
#include "flow/Levels.h"
#include "flow/SceneList.h"
#include "levels/Tags.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/TextFont.h"
#include "settings/Translater.h"
#include "settings/TranslationTable.h"

namespace LevelButton {

bool harderUnlocked(int whatLevel) {
    // Strictly above: harder level 3 needs a classic frontier of 16, because 15 means that level
    // 15 is still to be won.
    return Levels::level > 5 * whatLevel;
}

Look harderLook(int whatLevel, int frontier) {
    // With a frontier of 4, levels 1 to 3 are Completed and 5 is Locked; level 4 is Current once
    // Levels::level is 21 or more, and Locked before that.
    if (whatLevel < frontier) return Look::Completed;
    if (whatLevel > frontier) return Look::Locked;
    return harderUnlocked(whatLevel) ? Look::Current : Look::Locked;
}

namespace {

// The hint line's reasons ("{n}" stands for the classic level that opens it).
constexpr float kOpensWhenKey = 1044, kWinBeforeKey = 1045, kNotHereKey = 1046;

bool sceneListed(tint::World& world, int index) {
    for (const auto& entry : world.scenes().scenes())
        if (entry.index == index) return true;
    return false;
}

std::string lockedReason(int whatLevel, int frontier) {
    // The classic limit is asked first, so a level barred by both limits gives the classic reason.
    // An empty result means that the level may start.
    if (!harderUnlocked(whatLevel)) {
        std::string words = textInLanguage(kOpensWhenKey);
        const std::size_t at = words.find("{n}");
        // The 3 is the length of "{n}"; for harder level 2 the number put in is 10. Words without
        // the mark are used as they are, since replace would throw on a position of npos.
        if (at != std::string::npos) words.replace(at, 3, std::to_string(5 * whatLevel));
        return words;
    }
    if (frontier < whatLevel) return textInLanguage(kWinBeforeKey);
    return {};
}

// Tells on the harder menu's hint line why a pressed level does not start.
void explain(tint::Component& button, const std::string& reason) {
    tint::SceneObject* hint = button.world().firstTagged(Tag::kHarderHint);
    auto* text = hint ? hint->find<tint::Text>() : nullptr;
    if (!text) return;
    if (auto* translater = hint->find<Translater>()) translater->setEnabled(false);  // the reason stays
    text->text = reason;
}
}  // namespace

void harderGo(tint::Component& button, int series, int whatLevel) {
    const int* frontier = SceneList::harderFrontier(series);
    // A null frontier ends the press before anything is changed.
    if (!frontier) return;
    const int index = SceneList::harderScene(series, whatLevel);
    std::string reason = lockedReason(whatLevel, *frontier);
    if (!reason.empty()) return explain(button, reason);
    // The load of a missing level is refused and logged; the player hears why here.
    if (!sceneListed(button.world(), index))
        explain(button, textInLanguage(kNotHereKey));
    // LevelOutcome moves a frontier only in mode 0, so a level already won is played in mode 1 and
    // opens nothing new. Mode and series are set before the load, ready for the level.
    LevelChooser::mode = whatLevel < *frontier ? 1 : 0;
    Levels::gamamode = series;
    button.world().time().setGameSpeed(1);
    button.world().scenes().load(index);
}

void show(tint::Component& button, const tint::SpriteRef& look) {
    if (auto* image = button.find<tint::Image>()) image->sprite = look;
}

void showNumber(tint::Component& button, Look look) {
    const bool locked = look == Look::Locked;
    // Either child may be missing; where both exist, one is shown and the other hidden.
    if (auto* number = button.object().findChild("Number")) number->setActive(!locked);
    if (auto* small = button.object().findChild("LockedNumber")) small->setActive(locked);
}

void showHarder(tint::Component& button, int whatLevel, int frontier, const tint::SpriteRef& classic,
                const tint::SpriteRef& comleted, const tint::SpriteRef& current) {
    const Look look = harderLook(whatLevel, frontier);
    showNumber(button, look);
    switch (look) {
        case Look::Completed:
            show(button, comleted);
            break;
        case Look::Current:
            show(button, current);
            break;
        case Look::Locked:
            show(button, classic);
            break;
    }
}

}  // namespace LevelButton

#include "flow/LevelButton.h"

#include "flow/LevelChooser.h"
#include "flow/Levels.h"
#include "flow/SceneList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace LevelButton {

bool harderUnlocked(int whatLevel) {
    return Levels::level + 4 >= 5 * whatLevel;
}

Look harderLook(int whatLevel, int frontier) {
    if (whatLevel < frontier) return Look::Completed;
    if (whatLevel > frontier) return Look::Locked;
    return harderUnlocked(whatLevel) ? Look::Current : Look::Locked;
}

void harderGo(tint::Component& button, int series, int whatLevel) {
    const int* frontier = SceneList::harderFrontier(series);
    if (!frontier || !harderUnlocked(whatLevel) || *frontier < whatLevel) return;
    LevelChooser::mode = whatLevel < *frontier ? 1 : 0;
    Levels::gamamode = series;
    button.world().time().setGameSpeed(1);
    button.world().scenes().load(SceneList::harderScene(series, whatLevel));
}

void show(tint::Component& button, const tint::SpriteRef& look) {
    if (auto* image = button.find<tint::Image>()) image->sprite = look;
}

void showNumber(tint::Component& button, Look look) {
    const bool locked = look == Look::Locked;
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

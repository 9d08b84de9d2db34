/*
 * Supplies ColourDoor with the red door's look numbers; its switch and first-touch pairs are those
 * of GreenDoor in the opposite order.
 */
#include "objects/RedDoor.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/view/Looks.h"
#include "platform/view/SpriteDisplay.h"

namespace {
constexpr ColourDoor::CanTable kRedLooks{
    .rest = 2,
    .untouchedRest = 8,
    .switchTo = {{1, 2}, {3, 0}},
    .untouchedSwitchTo = {{7, 8}, {6, 5}},
    .firstTouch = {{9, 2}, {4, 0}},
};
}  // namespace

TINT_COMPONENT(RedDoor) {
    describeColourDoor(b);
}

RedDoor::RedDoor() : ColourDoor(kRedLooks) {}

/*
 * Supplies the table of look numbers for a green door and hands it to ColourDoor, which also
 * describes the fields registered here.
 */
#include "objects/GreenDoor.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/view/Looks.h"
#include "platform/view/SpriteDisplay.h"

namespace {
constexpr ColourDoor::CanTable kGreenLooks{
    .rest = 0,
    .untouchedRest = 5,
    .switchTo = {{3, 0}, {1, 2}},
    .untouchedSwitchTo = {{6, 5}, {7, 8}},
    .firstTouch = {{4, 0}, {9, 2}},
};
}  // namespace

TINT_COMPONENT(GreenDoor) {
    describeColourDoor(b);
}

GreenDoor::GreenDoor() : ColourDoor(kGreenLooks) {}

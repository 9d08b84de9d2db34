/*
 * Removes a wall when the Destroy call for its own StartColor arrives: DestroyGreen(), for one,
 * removes only walls with StartColor 1.
 */
#include "objects/StenaBook.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

TINT_CLASS_VARIABLE(StenaBook, color);

TINT_COMPONENT(StenaBook) {
    b.field("StartColor", &StenaBook::StartColor)
        .op("DestroyWhite", &StenaBook::DestroyWhite)
        .op("DestroyGreen", &StenaBook::DestroyGreen)
        .op("DestroyRed", &StenaBook::DestroyRed);
}

void StenaBook::onFirstFrame() {
    // Static, so it holds the StartColor of whichever wall ran this last; destroyIf() reads
    // StartColor instead.
    color = StartColor;
}

void StenaBook::DestroyWhite() {
    destroyIf(0);
}

void StenaBook::DestroyGreen() {
    destroyIf(1);
}

void StenaBook::DestroyRed() {
    destroyIf(2);
}

void StenaBook::destroyIf(int wallColor) {
    if (StartColor == wallColor) world().remove(object());
}

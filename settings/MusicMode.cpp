/*
 * Shows the music setting on the object's own image, on the first frame and at each Change() call:
 * sprite1 for 1, sprite2 for 0, and no change for another value.
 */
#include "settings/MusicMode.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "settings/TurnMusic.h"

TINT_COMPONENT(MusicMode) {
    b.field("sprite1", &MusicMode::sprite1)
        .field("sprite2", &MusicMode::sprite2)
        .op("Change", &MusicMode::Change);
}

void MusicMode::onFirstFrame() {
    Change();
}

void MusicMode::Change() {
    auto* image = find<tint::Image>();
    if (!image) return;
    if (TurnMusic::musicOn == 1) image->sprite = sprite1;
    if (TurnMusic::musicOn == 0) image->sprite = sprite2;
}

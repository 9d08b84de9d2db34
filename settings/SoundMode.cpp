/*
 * Shows the sound setting on the object's own image, on the first frame and at each Change() call;
 * a value other than 0 or 1 leaves the picture as it was.
 */
#include "settings/SoundMode.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "settings/TurnMusic.h"

TINT_COMPONENT(SoundMode) {
    b.field("sprite1", &SoundMode::sprite1)
        .field("sprite2", &SoundMode::sprite2)
        .op("Change", &SoundMode::Change);
}

void SoundMode::onFirstFrame() {
    Change();
}

void SoundMode::Change() {
    auto* image = find<tint::Image>();
    if (!image) return;
    if (TurnMusic::soundOn == 1) image->sprite = sprite1;
    if (TurnMusic::soundOn == 0) image->sprite = sprite2;
}

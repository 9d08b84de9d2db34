#include "skins/StartHelpSkin.h"

#include "levels/Character.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

TINT_COMPONENT(StartHelpSkin) {
    b.field("skins", &StartHelpSkin::skins);
}

// A skin number outside the list (a negative one from an edited store included), or an empty entry,
// keeps the picture: an image without a sprite would turn into a plain rectangle.
void StartHelpSkin::onFirstFrame() {
    auto* image = find<tint::Image>();
    const int skin = Character::currentSkin();
    if (!image || skin < 0 || skin >= static_cast<int>(skins.size())) return;
    if (const tint::SpriteRef& picture = skins[static_cast<std::size_t>(skin)]) image->sprite = picture;
}

/*
 * Loads an image's fields, with its fill direction spelled by name, and works out how much of the
 * sprite to show.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/EnumField.h"

namespace tint {

void loadField(Image::Fill& out, const nlohmann::json& v, LoadContext& ctx) {
    static const std::pair<const char*, Image::Fill> names[] = {{"None", Image::Fill::None},
                                                                {"Horizontal", Image::Fill::Horizontal},
                                                                {"Vertical", Image::Fill::Vertical}};
    loadEnumField(out, v, ctx, names);
}

TINT_COMPONENT(Image) {
    b.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("filled", &Image::filled)
        .field("fill", &Image::fill)
        .field("takesTouches", &Image::takesTouches);
}

// Without a fill, `filled` is ignored, so 0.25 still shows the whole sprite; with one, 1.3 gives 1
// and -0.2 gives 0.
float Image::shownFraction() const {
    if (fill == Fill::None) return 1;
    return std::clamp(filled, 0.f, 1.f);
}

}  // namespace tint

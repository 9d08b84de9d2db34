/*
 * Loads a label's fields, with its alignment spelled by name, and writes its text into a state
 * dump.
 */
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/EnumField.h"

namespace tint {

// Names match in any letter case; a new alignment needs an entry here before scenes can use it.
void loadField(Text::Align& out, const nlohmann::json& v, LoadContext& ctx) {
    static const std::pair<const char*, Text::Align> names[] = {
        {"Left", Text::Align::Left}, {"Center", Text::Align::Center}, {"Right", Text::Align::Right}};
    loadEnumField(out, v, ctx, names);
}

TINT_COMPONENT(Text) {
    b.field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("align", &Text::align);
}

void Text::dumpState(nlohmann::json& into) const {
    into["text"] = text;
}

}  // namespace tint

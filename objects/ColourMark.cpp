/*
 * Shows a symbol for the colour of a watched sprite or, when character is 1, of Force::color.
 * onCreate finds what to watch; each frame then goes from current to symbolFor and updates the
 * mark's own display, hiding it when there is no symbol.
 */
#include "objects/ColourMark.h"

#include <string>

#include "objects/Force.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "settings/ColourSymbols.h"

TINT_COMPONENT(ColourMark) {
    b.field("watch", &ColourMark::watch)
        .field("character", &ColourMark::character)
        .field("circle", &ColourMark::circle)
        .field("triangle", &ColourMark::triangle)
        .field("square", &ColourMark::square);
}

// The first match wins, so "red_green" gives Green; the search is case-sensitive.
ColourMark::Colour ColourMark::ofSprite(const std::string& name) {
    if (name.find("green") != std::string::npos) return Colour::Green;
    if (name.find("red") != std::string::npos) return Colour::Red;
    if (name.find("blue") != std::string::npos) return Colour::Blue;
    return Colour::None;
}

void ColourMark::onCreate() {
    display = find<tint::SpriteDisplay>();
    tint::SceneObject* source = watch ? watch.get() : object().parent();
    // A character mark needs no source, so it still gets its first update here.
    if (!source) return onFrame();
    watched = source->find<tint::SpriteDisplay>();
    // A door's picture sits on a child of its own; take the first sibling that has one.
    for (tint::SceneObject* child : source->children())
        if (!watched && child != &object()) watched = child->find<tint::SpriteDisplay>();
    onFrame();
}

ColourMark::Colour ColourMark::current() const {
    if (character == 1) {
        if (Force::color == 1.0f) return Colour::Green;
        if (Force::color == 2.0f) return Colour::Red;
        return Colour::None;
    }
    const tint::SpriteDisplay* picture = watched.get();
    if (!picture || !picture->isRunning()) return Colour::None;  // a hidden thing shows no symbol
    return ofSprite(picture->sprite.name);
}

// Points into this component's fields, so the result is valid only while the mark exists.
const tint::SpriteRef* ColourMark::symbolFor(Colour c) const {
    switch (c) {
        case Colour::Green:
            return &circle;
        case Colour::Red:
            return &triangle;
        case Colour::Blue:
            return &square;
        case Colour::None:
            break;
    }
    return nullptr;
}

void ColourMark::onFrame() {
    tint::SpriteDisplay* d = display.get();
    if (!d) return;
    const tint::SpriteRef* symbol = ColourSymbols::on ? symbolFor(current()) : nullptr;
    if (!symbol) {
        if (d->enabled()) d->setEnabled(false);
        return;
    }
    // Writes only on a change of name, so an unchanged symbol is not assigned again every frame.
    if (d->sprite.name != symbol->name) d->sprite = *symbol;
    if (!d->enabled()) d->setEnabled(true);
}

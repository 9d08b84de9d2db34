/*
 * Passes a press on to the ColourSymbols component and draws its own picture from the shared
 * ColourSymbols::on.
 */
#include "settings/SymbolsSwitch.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "settings/ColourSymbols.h"

TINT_COMPONENT(SymbolsSwitch) {
    b.field("sprite1", &SymbolsSwitch::sprite1)
        .field("sprite2", &SymbolsSwitch::sprite2)
        .op("Toggle", &SymbolsSwitch::Toggle);
}

void SymbolsSwitch::onFirstFrame() {
    show();
}

void SymbolsSwitch::Toggle() {
    if (auto* symbols = world().findComponent<ColourSymbols>()) symbols->Toggle();
    // Runs after the toggle so that it reads the new value; with no ColourSymbols found, the
    // picture simply matches the unchanged one.
    show();
}

void SymbolsSwitch::show() {
    if (auto* image = find<tint::Image>()) image->sprite = ColourSymbols::on ? sprite1 : sprite2;
}

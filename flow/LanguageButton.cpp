/*
 * Switches the language through the scene's Pause_Menu, if there is one, and loads the active
 * scene again either way.
 */
#include "flow/LanguageButton.h"

#include "flow/Pause_Menu.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

TINT_COMPONENT(LanguageButton) {
    b.op("Switch", &LanguageButton::Switch);
}

void LanguageButton::Switch() {
    if (auto* menu = world().findComponent<Pause_Menu>()) menu->Language();
    world().scenes().load(world().scenes().activeIndex());
}

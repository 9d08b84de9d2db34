#pragma once

#include "platform/core/Component.h"

// The settings screen's language button: switches the language as the menus' language button
// does, then opens the screen again so that every label shows the new language at once.
class LanguageButton : public tint::Component {
  public:
    void Switch();
};

#pragma once

namespace tint {
class Text;
class World;
}

// The language buttons of the panels: the switch between the two languages (its label shows the
// other one) and a first choice, which counts as the first run done and goes back to the start.
class LanguageChoice {
  public:
    static void toggle(tint::World& world, tint::Text* label);
    static void choose(tint::World& world, int language);
};

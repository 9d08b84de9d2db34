#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/view/SpriteDisplay.h"

// The colour symbol of one coloured thing, shown while colour symbols are switched on: a circle
// for green, a triangle for red, a square for blue, nothing for white. The colour is read from the
// picture of `watch` (the parent when empty), so a door switched by a pill changes its symbol too;
// with `character` 1 it follows the character's own colour instead.
class ColourMark : public tint::Component {
  public:
    tint::ObjRef watch;
    int character = 0;
    tint::SpriteRef circle;
    tint::SpriteRef triangle;
    tint::SpriteRef square;

    void onCreate() override;
    void onFrame() override;

    enum class Colour { None, Green, Red, Blue };
    // The colour a picture stands for, from its sprite's name.
    static Colour ofSprite(const std::string& name);

  private:
    Colour current() const;
    const tint::SpriteRef* symbolFor(Colour c) const;

    tint::Ref<tint::SpriteDisplay> display;
    tint::Ref<tint::SpriteDisplay> watched;
};

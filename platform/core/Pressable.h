#pragma once

namespace tint {

// A control that a click, a tap or the headless script can press by its object's name.
class Pressable {
  public:
    virtual ~Pressable() = default;
    virtual void press() = 0;
};

}  // namespace tint

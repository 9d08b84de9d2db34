#pragma once

#include <initializer_list>

namespace tint {
class SceneObject;
class World;
}  // namespace tint

// While any of these panels is up over a level, the arrow keys, d-pad and stick move the focus
// between its buttons instead of steering the character.
void notePanelsForKeys(tint::World& world, std::initializer_list<const tint::SceneObject*> panels);

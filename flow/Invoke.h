#pragma once

#include <string>
#include <string_view>

namespace tint {
class Component;
class SceneObject;
class World;
}  // namespace tint

// Calls between game classes that later parts of the game supply (shop, adverts, translations, music):
// by class and operation name, so a call whose target is not there yet does nothing.
tint::Component* componentNamed(const tint::SceneObject& object, std::string_view className);
bool callIfPresent(tint::Component* target, const std::string& operation, int argument = 0);
bool callIfPresent(tint::SceneObject* object, std::string_view className, const std::string& operation,
                   int argument = 0);
// The first active object of the scene that carries the class.
bool callFirstInScene(tint::World& world, std::string_view className, const std::string& operation,
                      int argument = 0);

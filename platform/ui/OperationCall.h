#pragma once

#include <string>

namespace tint {

class Component;
class SceneObject;

// The component of `target` that answers `operation`: the one of class `component`, or when that
// is empty the first component that has the operation. None when there is no such component.
Component* operationTarget(SceneObject& target, const std::string& component, const std::string& operation);

// Calls the operation with `argument` (ignored by operations without one). A missing target,
// component or operation does nothing but log a warning naming `caller`.
bool callOperation(SceneObject* target, const std::string& component, const std::string& operation,
                   int argument, const std::string& caller);

}  // namespace tint

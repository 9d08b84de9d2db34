#pragma once

#include <string>
#include <string_view>

namespace tint {

class Component;
class SceneObject;

// Calls by name, for what scene data names: buttons, scroll bars and animation events. Game code calls
// game classes directly.

// The component of `target` that answers `operation`: the one of class `component`, or when that
// is empty the first component that has the operation. None when there is no such component.
Component* operationTarget(const SceneObject& target, std::string_view component,
                           const std::string& operation);

// Why a call of `operation` on `target` cannot go through, or "" when it can (or names nothing).
std::string callProblem(const SceneObject* target, const std::string& component,
                        const std::string& operation);

// Calls the operation with `argument` (ignored by operations without one). When the call cannot go
// through it does nothing and returns false, logging a warning that names `caller` unless that is empty.
bool callOperation(SceneObject* target, const std::string& component, const std::string& operation,
                   int argument, const std::string& caller = {});

}  // namespace tint

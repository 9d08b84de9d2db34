/*
 * Calls a component's operation by name: operationTarget picks the component, then callOperation
 * hands it to the registry or logs why it can't.
 */
#include "platform/ui/OperationCall.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Log.h"

namespace tint {

Component* operationTarget(SceneObject& target, const std::string& component, const std::string& operation) {
    for (auto& c : target.components()) {
        if (!component.empty()) {
            // A given class name decides alone: the operation is not checked here, so a later
            // component that has it is not tried.
            if (c->className() == component) return c.get();
        } else if (c->meta() && c->meta()->operation(operation)) {
            return c.get();
        }
    }
    return nullptr;
}

bool callOperation(SceneObject* target, const std::string& component, const std::string& operation,
                   int argument, const std::string& caller) {
    // No operation named counts as nothing to call, so this comes before the target check and logs
    // no warning.
    if (operation.empty()) return false;
    if (!target) {
        Log::warning(caller + ": no target object for '" + operation + "'");
        return false;
    }
    Component* c = operationTarget(*target, component, operation);
    if (!c) {
        Log::warning(caller + ": '" + target->name() + "' has no " +
                     (component.empty() ? std::string("component with '") + operation + "'" : component));
        return false;
    }
    return ComponentRegistry::invoke(*c, operation, argument);
}

}  // namespace tint

/*
 * Resolves and runs operations that scene data names as text. callOperation first asks callProblem
 * for a reason to refuse, and both find the component through operationTarget, so the check and
 * the call agree on which one answers.
 */
#include "platform/core/OperationCall.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace tint {

Component* operationTarget(const SceneObject& target, std::string_view component,
                           const std::string& operation) {
    for (auto& c : target.components()) {
        // A class name alone decides the match here; whether that class has the operation is
        // checked in callProblem.
        if (!component.empty()) {
            if (c->className() == component) return c.get();
        } else if (c->meta() && c->meta()->operation(operation)) {
            return c.get();
        }
    }
    return nullptr;
}

std::string callProblem(const SceneObject* target, const std::string& component,
                        const std::string& operation) {
    // Naming no operation is no problem, but callOperation still returns false for it, without a
    // warning.
    if (operation.empty()) return {};
    // Class and operation are checked before the target, so a misspelt name is reported as such
    // even when the target is null.
    if (!component.empty()) {
        const ComponentMeta* meta = ComponentRegistry::instance().find(component);
        if (!meta) return "there is no class '" + component + "' for '" + operation + "'";
        if (!meta->operation(operation))
            return "class " + component + " has no operation '" + operation + "'";
    }
    if (!target) return "no target object for '" + operation + "'";
    if (!operationTarget(*target, component, operation))
        return "'" + target->name() + "' has no " +
               (component.empty() ? "component with '" + operation + "'" : component);
    return {};
}

bool callOperation(SceneObject* target, const std::string& component, const std::string& operation,
                   int argument, const std::string& caller) {
    std::string problem = callProblem(target, component, operation);
    if (operation.empty() || !problem.empty()) {
        if (!problem.empty() && !caller.empty()) Log::warning(caller + ": " + problem);
        return false;
    }
    // An empty problem proves that the target is non-null and the lookup finds a component, so
    // both dereferences hold.
    return ComponentRegistry::invoke(*operationTarget(*target, component, operation), operation, argument);
}

}  // namespace tint

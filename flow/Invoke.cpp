/*
 * Finds components by class name and calls their operations by name, so a caller needs no header
 * of the target class. The result of the call is passed back unchanged, and a null component gives
 * false before it is dereferenced.
 */
#include "flow/Invoke.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/OperationCall.h"
#include "platform/core/World.h"

using tint::Component;
using tint::SceneObject;

Component* componentNamed(const SceneObject& object, std::string_view className) {
    return tint::operationTarget(object, className, {});
}

bool callIfPresent(Component* target, const std::string& operation, int argument) {
    if (!target) return false;
    return tint::callOperation(&target->object(), target->className(), operation, argument);
}

bool callIfPresent(SceneObject* object, std::string_view className, const std::string& operation,
                   int argument) {
    return tint::callOperation(object, std::string(className), operation, argument);
}

// Only the first active object carrying the class is called, and its result is returned even when
// it is false; later objects are not tried.
bool callFirstInScene(tint::World& world, std::string_view className, const std::string& operation,
                      int argument) {
    for (auto& o : world.objects())
        if (o->activeInTree())
            if (componentNamed(*o, className)) return callIfPresent(o.get(), className, operation, argument);
    return false;
}

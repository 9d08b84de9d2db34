#include "flow/Invoke.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

using tint::Component;
using tint::SceneObject;

Component* componentNamed(const SceneObject& object, std::string_view className) {
    for (auto& c : object.components())
        if (c->className() == className) return c.get();
    return nullptr;
}

bool callIfPresent(Component* target, const std::string& operation, int argument) {
    if (!target || !target->meta() || !target->meta()->operation(operation)) return false;
    return tint::ComponentRegistry::invoke(*target, operation, argument);
}

bool callIfPresent(SceneObject* object, std::string_view className, const std::string& operation,
                   int argument) {
    if (!object) return false;
    return callIfPresent(componentNamed(*object, className), operation, argument);
}

bool callFirstInScene(tint::World& world, std::string_view className, const std::string& operation,
                      int argument) {
    for (auto& o : world.objects())
        if (o->activeInTree())
            if (Component* c = componentNamed(*o, className)) return callIfPresent(c, operation, argument);
    return false;
}

/*
 * Stores what is known of each component class and finds it by name or by C++ type. byName_ owns
 * the records and byType_ points into them. invoke() goes from a component to its record and from
 * there to the operation with the given name.
 */
#include "platform/core/ComponentRegistry.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace tint {

const FieldMeta* ComponentMeta::field(const std::string& fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationMeta* ComponentMeta::operation(const std::string& opName) const {
    for (auto& o : operations)
        if (o.name == opName) return &o;
    return nullptr;
}

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentMeta& ComponentRegistry::add(ComponentMeta meta) {
    // Kept on the heap so that the reference returned and the pointer in byType_ hold while the
    // maps grow; registerComponent() adds fields and operations through that reference after this
    // call.
    auto stored = std::make_unique<ComponentMeta>(std::move(meta));
    ComponentMeta& ref = *stored;
    byType_[ref.type] = &ref;
    byName_[ref.name] = std::move(stored);
    return ref;
}

const ComponentMeta* ComponentRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

// Matches the exact class: a type derived from a registered one gives null unless it is registered
// itself.
const ComponentMeta* ComponentRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [name, meta] : byName_) out.push_back(name);
    return out;
}

bool ComponentRegistry::invoke(Component& target, const std::string& operation, int argument) {
    // A component without a record takes the same path as an unknown operation.
    const OperationMeta* op = target.meta() ? target.meta()->operation(operation) : nullptr;
    if (!op) {
        Log::warning("'" + target.object().name() + "': " + target.className() + " has no operation '" +
                     operation + "'");
        return false;
    }
    // Operations registered without an int ignore the argument.
    op->call(target, argument);
    return true;
}

}  // namespace tint

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/CastMemo.h"
#include "platform/core/FieldCodec.h"

namespace tint {

class Component;
class LoadContext;

struct FieldMeta {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
};

struct OperationMeta {
    std::string name;
    bool takesInt = false;
    std::function<void(Component&, int)> call;
};

struct ComponentMeta {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldMeta> fields;
    std::vector<OperationMeta> operations;
    // Whether the class has its own every-frame, every-physics-step and while-in-trigger hooks: the
    // world calls only those that do.
    bool frameHook = true;
    bool stepHook = true;
    bool stayHook = true;
    // Which types the class's components are, as lookups by type find out.
    mutable CastMemo casts;

    const FieldMeta* field(const std::string& fieldName) const;
    const OperationMeta* operation(const std::string& opName) const;
};

// Component classes by name, with the fields scene files may set and the operations buttons and
// animation events may call.
class ComponentRegistry {
  public:
    static ComponentRegistry& instance();
    ComponentMeta& add(ComponentMeta meta);
    const ComponentMeta* find(const std::string& name) const;
    const ComponentMeta* find(std::type_index type) const;
    template <class T>
    const std::string& nameOf() const;
    std::vector<std::string> names() const;

    // Calls a named operation; false (and a log line) when the class has no such operation.
    static bool invoke(Component& target, const std::string& operation, int argument);

  private:
    std::map<std::string, std::unique_ptr<ComponentMeta>, std::less<>> byName_;
    std::map<std::type_index, ComponentMeta*> byType_;
};

template <class T>
class ComponentBuilder {
  public:
    explicit ComponentBuilder(ComponentMeta& meta) : meta_(meta) {}

    template <class F>
    ComponentBuilder& field(const char* name, F T::*member) {
        meta_.fields.push_back({name, [member](Component& c, const nlohmann::json& v, LoadContext& ctx) {
                                    loadField(static_cast<T&>(c).*member, v, ctx);
                                }});
        return *this;
    }
    // A number field the game can use only between `limits`.
    template <class F>
    ComponentBuilder& field(const char* name, F T::*member, FieldLimits limits) {
        meta_.fields.push_back({name, [member, limits](Component& c, const nlohmann::json& v, LoadContext& ctx) {
                                    F& out = static_cast<T&>(c).*member;
                                    loadField(out, v, ctx);
                                    checkLimits(static_cast<double>(out), limits, ctx);
                                }});
        return *this;
    }
    ComponentBuilder& op(const char* name, void (T::*fn)()) {
        meta_.operations.push_back({name, false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    ComponentBuilder& op(const char* name, void (T::*fn)(int)) {
        meta_.operations.push_back({name, true, [fn](Component& c, int a) { (static_cast<T&>(c).*fn)(a); }});
        return *this;
    }

  private:
    ComponentMeta& meta_;
};

template <class T>
bool registerComponent(const char* name, void (*describe)(ComponentBuilder<T>&)) {
    ComponentMeta meta;
    meta.name = name;
    meta.type = typeid(T);
    meta.create = [] { return std::unique_ptr<Component>(new T()); };
    // A class that does not override a hook names the base's: its member pointer has the base's type.
    meta.frameHook = !std::is_same_v<decltype(&T::onFrame), void (Component::*)()>;
    meta.stepHook = !std::is_same_v<decltype(&T::onPhysicsStep), void (Component::*)()>;
    meta.stayHook = !std::is_same_v<decltype(&T::onMeeting), void (Component::*)(SceneObject&)>;
    ComponentMeta& stored = ComponentRegistry::instance().add(std::move(meta));
    ComponentBuilder<T> builder(stored);
    describe(builder);
    return true;
}

template <class T>
const std::string& ComponentRegistry::nameOf() const {
    static const std::string unknown = "component";
    const ComponentMeta* m = find(std::type_index(typeid(T)));
    return m ? m->name : unknown;
}

}  // namespace tint

// Registers a component class; the block that follows lists its fields and operations:
//   TINT_COMPONENT(Key) { b.field("anim", &Key::anim).op("Destroy", &Key::Destroy); }
#define TINT_COMPONENT(T)                                         \
    static void tintDescribe_##T(::tint::ComponentBuilder<T>& b); \
    [[maybe_unused]] static const bool tintRegistered_##T =       \
        ::tint::registerComponent<T>(#T, &tintDescribe_##T);      \
    static void tintDescribe_##T([[maybe_unused]] ::tint::ComponentBuilder<T>& b)

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/AssetRefs.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"

namespace tint {

// How scene files spell each kind of editor field. Every overload checks the JSON type and fails
// through the context, which names the file, object and field.
// The least and greatest value a number field can take where the game would misbehave past them
// (a negative speed walks a path backwards off its points).
struct FieldLimits {
    double lowest, highest;
};
void checkLimits(double value, FieldLimits limits, LoadContext& ctx);

void loadField(int& out, const nlohmann::json& v, LoadContext& ctx);
void loadField(float& out, const nlohmann::json& v, LoadContext& ctx);
void loadField(bool& out, const nlohmann::json& v, LoadContext& ctx);
void loadField(std::string& out, const nlohmann::json& v, LoadContext& ctx);
void loadField(Vec2& out, const nlohmann::json& v, LoadContext& ctx);
void loadField(Vec3& out, const nlohmann::json& v, LoadContext& ctx);
void loadField(Color& out, const nlohmann::json& v, LoadContext& ctx);
void loadField(SpriteRef& out, const nlohmann::json& v, LoadContext& ctx);
void loadField(SoundRef& out, const nlohmann::json& v, LoadContext& ctx);
void loadField(TemplateRef& out, const nlohmann::json& v, LoadContext& ctx);
void loadField(ObjRef& out, const nlohmann::json& v, LoadContext& ctx);
// std::vector<bool> packs its items, so the list template below cannot hand out a bool& per item.
void loadField(std::vector<bool>& out, const nlohmann::json& v, LoadContext& ctx);

std::string referencePath(const nlohmann::json& v, LoadContext& ctx);
std::size_t arraySize(const nlohmann::json& v, LoadContext& ctx);
const nlohmann::json& arrayItem(const nlohmann::json& v, std::size_t i);
const std::string& componentNameFor(const std::type_info& type);

// The component a reference field asks for, as a scene author knows it: an interface names the
// component that stands for it in scenes (its kSceneName), a registered class its own name.
template <class T>
std::string componentNameOf() {
    if constexpr (requires { T::kSceneName; })
        return T::kSceneName;
    else
        return componentNameFor(typeid(T));
}

// A reference to a component: the field names the object that carries it ("." is the field's own).
template <class T>
void loadField(Ref<T>& out, const nlohmann::json& v, LoadContext& ctx) {
    std::string path = referencePath(v, ctx);
    std::string where = ctx.where();
    ctx.deferObject(path, [&out, where](SceneObject* o) {
        if (!o) {
            out = nullptr;
            return;
        }
        T* c = o->find<T>();
        if (!c)
            throw SceneError(where + ": object '" + o->name() + "' has no " + componentNameOf<T>());
        out = c;
    });
}

template <class F>
void loadField(std::vector<F>& out, const nlohmann::json& v, LoadContext& ctx) {
    std::size_t n = arraySize(v, ctx);
    out.clear();
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) loadField(out[i], arrayItem(v, i), ctx);
}

}  // namespace tint

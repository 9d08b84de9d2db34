#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace tint {

struct ComponentMeta;

struct ComponentDesc {
    const ComponentMeta* meta = nullptr;
    bool enabled = true;
    nlohmann::json fields;  // field name -> value, names already checked against the class
};

// One object of a scene or template file, checked for structure, classes and field names.
// Field values are checked when the object is built, where references can be resolved.
struct ObjectDesc {
    std::string file;
    std::string path;  // for messages: "Canvas/Pause/Resume"
    std::optional<std::string> name, tag;
    std::optional<bool> active;
    std::optional<Vec3> position, rotation, scale;
    bool keep = false;
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
    // A template instance: the template's object, then the overrides above and `set` on top.
    std::shared_ptr<const ObjectDesc> templ;
    std::string templateName;
    struct Override {
        std::string childPath;  // "" for the instance's root
        const ComponentMeta* meta = nullptr;
        std::string field;
        nlohmann::json value;
    };
    std::vector<Override> overrides;
};

struct SceneDesc {
    std::string file;
    std::vector<ObjectDesc> objects;
};

}  // namespace tint

#pragma once

#include <memory>
#include <string>

namespace tint {

struct ObjectDesc;

// Names of assets under assets/: a sprite in sprites/, a sound in sounds/ (without the extension).
// The drawing and sound backends load and cache them by name.
struct SpriteRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

struct SoundRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SoundRef&) const = default;
};

// An object template (templates/NAME.json), parsed and checked once, spawned any number of times.
struct TemplateRef {
    std::string name;
    std::shared_ptr<const ObjectDesc> desc;
    explicit operator bool() const { return desc != nullptr; }
};

}  // namespace tint

#pragma once

#include <functional>
#include <string>

#include "platform/core/AssetRefs.h"
#include "platform/core/SceneError.h"

namespace tint {

class SceneObject;

// What a field being loaded may ask of the file it comes from: where it is (for errors), asset
// checks, templates, and references to other objects resolved once every object exists. The scene
// files' side (platform/scene's BuildContext) answers; field codecs and the component registry
// see only this.
class LoadContext {
  public:
    // "FILE: object 'PATH', component C, field 'F'", as far as it is known.
    virtual std::string where() const = 0;
    [[noreturn]] void fail(const std::string& problem) const { throw SceneError(where() + ": " + problem); }

    virtual SpriteRef sprite(const std::string& name) const = 0;
    virtual SoundRef sound(const std::string& name) const = 0;
    virtual TemplateRef templateRef(const std::string& name) = 0;

    using Resolver = std::function<void(SceneObject*)>;
    // Runs `resolve` with the object at `path` (or none for an empty path) after all objects exist.
    virtual void deferObject(const std::string& path, Resolver resolve) = 0;

  protected:
    ~LoadContext() = default;
};

}  // namespace tint

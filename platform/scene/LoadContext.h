#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AssetRefs.h"

namespace tint {

class SceneObject;
class Assets;
class TemplateCache;

// What a field being loaded may ask of the file it comes from: where it is (for errors), asset
// checks, templates, and references to other objects resolved once every object exists.
class LoadContext {
  public:
    LoadContext(const Assets& assets, TemplateCache& templates) : assets_(assets), templates_(templates) {}

    const std::string& file() const { return file_; }
    void setWhere(std::string file, std::string objectPath, std::string component, std::string field);
    [[noreturn]] void fail(const std::string& problem) const;
    std::string where() const;

    SpriteRef sprite(const std::string& name) const;
    SoundRef sound(const std::string& name) const;
    TemplateRef templateRef(const std::string& name);
    // Every template a loaded field named, once per naming: what the scene may spawn.
    const std::vector<std::shared_ptr<const ObjectDesc>>& templatesNamed() const { return named_; }

    using Resolver = std::function<void(SceneObject*)>;
    // Runs `resolve` with the object at `path` (or none for an empty path) after all objects exist.
    void deferObject(const std::string& path, Resolver resolve);

    // The scene-building side: finds objects for the deferred references, then runs them.
    // `self` is the object whose field names the path; `scope` the template instance it belongs to.
    using Finder = std::function<SceneObject*(const std::string& path, SceneObject* self, SceneObject* scope,
                                              std::string& problem)>;
    void setScope(SceneObject* self, SceneObject* scope) {
        self_ = self;
        scope_ = scope;
    }
    void resolveAll(const Finder& find);

  private:
    struct Pending {
        std::string path;
        Resolver resolve;
        SceneObject* self;
        SceneObject* scope;
        std::string where;
    };
    std::string file_;
    const Assets& assets_;
    TemplateCache& templates_;
    std::string objectPath_, component_, field_;
    SceneObject* self_ = nullptr;
    SceneObject* scope_ = nullptr;
    std::vector<Pending> pending_;
    std::vector<std::shared_ptr<const ObjectDesc>> named_;
};

}  // namespace tint

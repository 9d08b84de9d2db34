#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/LoadContext.h"

namespace tint {

class SceneObject;
class Assets;
class TemplateCache;

// The load context of one build (a scene, a template's instance, a scratch field check): the file,
// object, component and field being read, the templates their fields name, and the references
// waiting for every object to exist.
class BuildContext final : public LoadContext {
  public:
    BuildContext(const Assets& assets, TemplateCache& templates) : assets_(assets), templates_(templates) {}

    const std::string& file() const { return file_; }
    void setWhere(std::string file, std::string objectPath, std::string component, std::string field);
    std::string where() const override;

    SpriteRef sprite(const std::string& name) const override;
    SoundRef sound(const std::string& name) const override;
    TemplateRef templateRef(const std::string& name) override;
    // Every template a loaded field named, once per naming: what the scene may spawn.
    const std::vector<std::shared_ptr<const ObjectDesc>>& templatesNamed() const { return named_; }

    void deferObject(const std::string& path, Resolver resolve) override;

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

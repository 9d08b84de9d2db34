#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/BuildContext.h"
#include "platform/scene/ObjectDesc.h"

namespace tint {

class Component;
class SceneObject;
class World;

// Turns checked descriptions into objects that are not yet live: no hook has run, so a failure
// (a bad value, a dangling reference) throws away the whole batch and the game goes on as it was.
class SceneBuilder {
  public:
    // Where references that the instance itself does not hold are looked for.
    enum class Lookup { BatchAndLive, InstanceOnly };
    explicit SceneBuilder(World& world, Lookup lookup = Lookup::BatchAndLive);

    SceneObject* build(const ObjectDesc& desc, SceneObject* parent);
    // A template's own object, as spawned at run time.
    SceneObject* buildTemplate(const ObjectDesc& templ, SceneObject* parent);
    // Resolves references; names are looked up in the batch, then among the live objects.
    void finish();
    std::vector<std::shared_ptr<SceneObject>>& staged() { return staged_; }
    const std::vector<std::shared_ptr<const ObjectDesc>>& templatesNamed() const {
        return ctx_.templatesNamed();
    }

  private:
    SceneObject* buildPlain(const ObjectDesc& desc, SceneObject* parent, SceneObject* scope,
                            bool scopeIsSelf);
    SceneObject* buildInstance(const ObjectDesc& desc, SceneObject* parent);
    SceneObject* buildTemplateRoot(const ObjectDesc& templ, SceneObject* parent);
    void applyCommon(SceneObject& o, const ObjectDesc& desc);
    void applyOverride(SceneObject& root, const ObjectDesc& desc, const ObjectDesc::Override& o);
    void loadFields(Component& c, const ComponentDesc& cd, const std::string& file, const std::string& path,
                    const nlohmann::json& fields);
    SceneObject* find(const std::string& path, SceneObject* self, SceneObject* scope,
                      std::string& problem) const;

    World& world_;
    Lookup lookup_;
    BuildContext ctx_;
    std::vector<std::shared_ptr<SceneObject>> staged_;
};

}  // namespace tint

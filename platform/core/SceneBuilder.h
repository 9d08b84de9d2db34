#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/LoadContext.h"
#include "platform/core/ObjectDesc.h"

namespace tint {

class Component;
class GameObject;
class World;

// Turns checked descriptions into objects that are not yet live: no hook has run, so a failure
// (a bad value, a dangling reference) throws away the whole batch and the game goes on as it was.
class SceneBuilder {
  public:
    explicit SceneBuilder(World& world);

    GameObject* build(const ObjectDesc& desc, GameObject* parent);
    // A template's own object, as spawned at run time.
    GameObject* buildTemplate(const ObjectDesc& templ, GameObject* parent);
    // Resolves references; names are looked up in the batch, then among the live objects.
    void finish();
    std::vector<std::shared_ptr<GameObject>>& staged() { return staged_; }

  private:
    GameObject* buildPlain(const ObjectDesc& desc, GameObject* parent, GameObject* scope, bool scopeIsSelf);
    GameObject* buildInstance(const ObjectDesc& desc, GameObject* parent);
    GameObject* buildTemplateRoot(const ObjectDesc& templ, GameObject* parent);
    void applyCommon(GameObject& o, const ObjectDesc& desc);
    void applyOverride(GameObject& root, const ObjectDesc& desc, const ObjectDesc::Override& o);
    void loadFields(Component& c, const ComponentDesc& cd, const std::string& file, const std::string& path,
                    const nlohmann::json& fields);
    GameObject* find(const std::string& path, GameObject* self, GameObject* scope,
                     std::string& problem) const;

    World& world_;
    LoadContext ctx_;
    std::vector<std::shared_ptr<GameObject>> staged_;
};

}  // namespace tint

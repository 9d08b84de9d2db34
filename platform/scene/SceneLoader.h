#pragma once

#include <memory>
#include <vector>

#include "platform/core/SceneLoading.h"
#include "platform/scene/SpareInstances.h"
#include "platform/scene/TemplateCache.h"

namespace tint {

struct ObjectDesc;

// The world's scene loading: scene and level files parsed and built whole, templates parsed once,
// spare instances made with each scene for the spawns of play.
class SceneLoader final : public SceneLoading {
  public:
    explicit SceneLoader(World& world);

    TemplateCache& templates() override { return templates_; }
    bool build(const BuildList::Entry& entry, Objects& staged) override;
    void prepareSpares() override;
    void expectSpawns(const TemplateRef& templ, std::size_t count) override;
    void clearSpares() override { spares_.clear(); }
    std::size_t spareObjectCount() const override { return spares_.objectCount(); }
    std::size_t spareComponentCount() const override { return spares_.componentCount(); }
    Objects spareObjects() const override { return spares_.objects(); }
    Objects* instance(const TemplateRef& templ, SceneObject* parent, Objects& built) override;

  private:
    World& world_;
    TemplateCache templates_;
    SpareInstances spares_;
    std::vector<std::shared_ptr<const ObjectDesc>> named_;  // the templates the last built scene names
};

}  // namespace tint

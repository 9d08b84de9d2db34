#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/BuildList.h"

namespace tint {

class SceneObject;
class TemplateCache;
class World;
struct TemplateRef;

// The world's way to scene and template files: it asks for objects built from them, not yet live,
// and commits them itself. platform/scene (`SceneLoader`) implements this and defines make(), so
// that core, below the scene files, includes none of them.
class SceneLoading {
  public:
    using Objects = std::vector<std::shared_ptr<SceneObject>>;

    static std::unique_ptr<SceneLoading> make(World& world);
    virtual ~SceneLoading() = default;

    virtual TemplateCache& templates() = 0;

    // The objects of the scene `entry` names, built whole into `staged`; false (and a log line)
    // when the file cannot be used, so the game stays where it was.
    virtual bool build(const BuildList::Entry& entry, Objects& staged) = 0;
    // Makes spares of the templates the last built scene names (and those expected meanwhile).
    virtual void prepareSpares() = 0;
    virtual void expectSpawns(const TemplateRef& templ, std::size_t count) = 0;
    virtual void clearSpares() = 0;
    virtual std::size_t spareObjectCount() const = 0;
    virtual std::size_t spareComponentCount() const = 0;
    virtual Objects spareObjects() const = 0;

    // One instance of `templ` under `parent`, its root first, for the world to commit: a spare when
    // one is ready, else built now into `built`; none (and a log line) when it cannot be built.
    virtual Objects* instance(const TemplateRef& templ, SceneObject* parent, Objects& built) = 0;
};

}  // namespace tint

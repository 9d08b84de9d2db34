#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Assets.h"
#include "platform/core/BuildList.h"
#include "platform/core/GameTime.h"
#include "platform/core/Input.h"
#include "platform/core/ObjectIndex.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Service.h"

namespace tint {

class PrefStore;
class SceneLoading;
class TemplateCache;
struct ObjectDesc;
struct TemplateRef;

// The running game: the objects of the active scene (and those kept across loads), the hooks in
// their order, time, routines, scene loads and the platform systems.
class World {
  public:
    World(Assets assets, PrefStore& prefs);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame, in order: first-frame hooks; fixed physics steps (every-physics-step hooks, the
    // physics step, trigger hooks); every-frame hooks; routines; drawing; end-of-frame routines;
    // removals; a requested scene load.
    void frame(double realSeconds);
    void appPause();
    void appQuit();

    // Objects.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    SceneObject* spawn(const TemplateRef& templ, Vec3 position, Vec3 eulerDegrees = {},
                       SceneObject* parent = nullptr);
    // Said while a scene is built (from Component::onBuilt): it will spawn `templ` about `count`
    // times, so that many are made ready with the scene.
    void expectSpawns(const TemplateRef& templ, std::size_t count);
    void remove(SceneObject& object);
    void keepAcrossLoads(SceneObject& object);
    SceneObject* firstTagged(std::string_view tag) const;
    std::vector<SceneObject*> allTagged(std::string_view tag) const;
    SceneObject* findByName(std::string_view name) const;  // active objects only
    SceneObject* findByPath(const std::string& path) const;
    const std::vector<std::shared_ptr<SceneObject>>& objects() const { return objects_; }
    template <class T>
    T* findComponent() const;  // first on an active object

    // Hooks for the physics system: one call per pair of objects.
    void dispatchMeetStart(SceneObject& self, SceneObject& other);
    void dispatchMeeting(SceneObject& self, SceneObject& other);
    void dispatchMeetEnd(SceneObject& self, SceneObject& other);

    // Scenes: the request is carried out after the current frame (or by applyPendingLoad()).
    BuildList& scenes() { return scenes_; }
    bool applyPendingLoad();

    GameTime& time() { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    PrefStore& prefs() { return prefs_; }
    Scheduler& scheduler() { return scheduler_; }
    const Assets& assets() const { return assets_; }
    TemplateCache& templates();

    template <class S>
    S* service() const;
    template <class S>
    S& addService(std::unique_ptr<S> service);

    // Runs a hook or handler, logging what it throws with the object and component names.
    template <class F>
    void guard(Component& c, const char* what, F&& f);

    // The headless dump of the whole state.
    nlohmann::json dump() const;

    // Internal: SceneObject calls these.
    void activated(SceneObject& o);
    void deactivated(SceneObject& o);
    void componentAdded(Component& c);
    void componentEnabledChanged(Component& c);
    void objectRenamed() { index_.invalidate(); }  // a tag or name changed
    bool isLive(const SceneObject& o) const { return o.live_; }

  private:
    void deactivateTree(SceneObject& o, bool changedHere);
    void runFirstFrames();
    void runStart(Component& c);
    void physicsSteps();
    void everyFrame();
    void processRemovals();
    void retireDeadObjects();
    void freeRetired();
    void markRemovalPending(SceneObject& o);
    void reserveForPlay();
    void destroyObject(SceneObject& o, bool runHooks);
    void unloadScene();
    bool loadScene(const BuildList::Entry& entry);
    void commit(std::vector<std::shared_ptr<SceneObject>>& staged);
    void logFailure(Component& c, const char* what, const char* message);
    void listComponent(Component& c);
    void dropDeadComponents();
    void startLateComers();

    Assets assets_;
    PrefStore& prefs_;
    GameTime time_;
    Random random_;
    Input input_;
    Scheduler scheduler_{time_};
    BuildList scenes_;
    std::vector<std::shared_ptr<SceneObject>> objects_;
    mutable ObjectIndex index_;  // objects_ by tag and name
    std::vector<Component*> components_;
    // The components whose class has an every-frame or every-physics-step hook, in the same order.
    std::vector<Component*> frameHooks_, stepHooks_;
    bool startsWanted_ = false;  // some component waits for its first-frame hook
    std::vector<SceneObject*> removals_, removing_;
    // Removed objects, freed with the scene (or when this many have gathered).
    std::vector<std::shared_ptr<SceneObject>> retired_;
    static constexpr std::size_t kRetiredLimit = 4096;
    static constexpr std::size_t kPlayHeadroom = 256;
    // Scene and template files, spare instances: platform/scene, reached through core's interface.
    std::unique_ptr<SceneLoading> loading_;
    bool componentsRemoved_ = false;
    std::vector<std::unique_ptr<Service>> services_;
    // Answers of service<S>() by type (null included) since the last service came.
    mutable std::vector<std::pair<const std::type_info*, Service*>> serviceLookups_;
};

template <class T>
T* World::findComponent() const {
    for (auto& o : objects_)
        if (o->activeInTree())
            if (auto* c = o->find<T>()) return c;
    return nullptr;
}

// Hooks ask for services every frame: the answer is kept per type, so that each kind is cast for once.
template <class S>
S* World::service() const {
    const std::type_info* type = &typeid(S);
    for (auto& [known, found] : serviceLookups_)
        if (known == type) return static_cast<S*>(found);
    S* typed = nullptr;
    for (auto& s : services_)
        if ((typed = dynamic_cast<S*>(s.get()))) break;
    serviceLookups_.emplace_back(type, typed);
    return typed;
}

template <class S>
S& World::addService(std::unique_ptr<S> service) {
    S& ref = *service;
    services_.push_back(std::move(service));
    serviceLookups_.clear();
    serviceLookups_.reserve(32);  // the kinds hooks ask for, so that a frame never grows it
    return ref;
}

template <class F>
void World::guard(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logFailure(c, what, e.what());
    } catch (...) {
        logFailure(c, what, "unknown exception");
    }
}

}  // namespace tint

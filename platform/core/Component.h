#pragma once

#include <string>

#include "platform/core/Routine.h"

#include <nlohmann/json_fwd.hpp>

namespace tint {

class GameObject;
class Transform;
class World;
struct ComponentMeta;

// Base of every game and platform component. A class overrides only the hooks it uses.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    const ComponentMeta* meta() const { return meta_; }
    const std::string& className() const;

    // Starts a timed routine owned by this component; its first step has already run.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    template <class T>
    T* getComponent() const;

    // Hooks, in the order a frame calls them.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onFirstFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerStay(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onFrame() {}
    virtual void onAppPause() {}
    virtual void onAppQuit() {}
    // Called once when the object's removal takes effect (or its scene unloads).
    virtual void onRemove() {}

    // Extra state for the headless dump (animation parameters, for example).
    virtual void dumpState(nlohmann::json& /*into*/) const {}

  private:
    friend class GameObject;
    friend class World;
    friend class SceneBuilder;
    GameObject* object_ = nullptr;
    const ComponentMeta* meta_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool wantsStart_ = false;
};

}  // namespace tint

#pragma once

#include <string>

#include "platform/core/Routine.h"

#include <nlohmann/json_fwd.hpp>

namespace tint {

class SceneObject;
class Transform;
class World;
struct ComponentMeta;
class CastMemo;

// Base of every game and platform component. A class overrides only the hooks it uses.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isRunning() const;  // enabled, on an object that is active in the tree

    const ComponentMeta* meta() const { return meta_; }
    const std::string& className() const;

    // Starts a timed routine owned by this component; its first step has already run.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    template <class T>
    T* find() const;

    // Once a scene or template built it, fields loaded, before any other hook (and perhaps long
    // before it is spawned): room for what play will need, so play frames need not make it.
    virtual void onBuilt() {}

    // Hooks, in the order a frame calls them.
    virtual void onCreate() {}
    virtual void onSwitchOn() {}
    virtual void onSwitchOff() {}
    virtual void onFirstFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onMeetStart(SceneObject& /*other*/) {}
    virtual void onMeeting(SceneObject& /*other*/) {}
    virtual void onMeetEnd(SceneObject& /*other*/) {}
    virtual void onFrame() {}
    virtual void onAppPause() {}
    virtual void onAppQuit() {}
    // Called once when the object's removal takes effect (or its scene unloads).
    virtual void onRemove() {}

    // Extra state for the headless dump (animation parameters, for example).
    virtual void dumpState(nlohmann::json& /*into*/) const {}

  private:
    friend class SceneObject;
    friend class World;
    friend class SceneBuilder;
    SceneObject* object_ = nullptr;
    const ComponentMeta* meta_ = nullptr;
    CastMemo* casts_ = nullptr;  // the memo of meta_, once the component is on an object
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool wantsStart_ = false;
};

}  // namespace tint

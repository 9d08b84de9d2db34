#pragma once

namespace tint {

class SceneObject;
class World;

// A platform system the world drives (physics, drawing, sound, UI input). The world calls these at
// their places in the frame; each system overrides what it needs.
class Service {
  public:
    virtual ~Service() = default;
    virtual void beginFrame(World&) {}
    virtual void physicsStep(World&, float /*seconds*/) {}
    virtual void draw(World&) {}
    virtual void objectRemoved(SceneObject&) {}
    virtual void sceneUnloaded(World&) {}
    // Removed objects are about to be freed: drop whatever still points at them.
    virtual void forgetDeadObjects(World&) {}
    virtual void appPause(World&) {}
    virtual void appQuit(World&) {}
};

}  // namespace tint

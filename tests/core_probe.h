#pragma once

#include <string>
#include <vector>

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

// Records every hook it receives as "object:hook", so tests can check the order.
class HookProbe : public tint::Component {
  public:
    static std::vector<std::string>& log();
    std::string label;  // defaults to the object's name
    int counter = 0;
    tint::ObjRef other;
    tint::TemplateRef spawnOnFirstFrame;
    bool removeSelfOnFrame = false;
    bool failOnFrame = false;

    void onCreate() override { note("create"); }
    void onSwitchOn() override { note("enable"); }
    void onSwitchOff() override { note("disable"); }
    void onFirstFrame() override;
    void onFrame() override;
    void onRemove() override { note("remove"); }
    void onAppPause() override { note("pause"); }
    void onAppQuit() override { note("quit"); }

    void Bump() { ++counter; }
    void Add(int n) { counter += n; }

    // A routine that counts its steps into `counter`.
    tint::Routine countEvery(double seconds, int times, bool realtime);
    tint::Routine untilEndOfFrame();

  private:
    void note(const char* hook);
};

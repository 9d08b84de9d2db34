#pragma once

#include <functional>
#include <vector>

namespace tint {

class World;

// Systems and game folders that must wire themselves into every new world (physics, the scene
// lane of a game mode) register here; the app and the tests run them in registration order.
class WorldSetup {
  public:
    using Step = std::function<void(World&)>;
    static bool add(Step step);
    static void apply(World& world);

  private:
    static std::vector<Step>& steps();
};

}  // namespace tint

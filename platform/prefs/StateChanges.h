#pragma once

#include <string_view>

namespace tint {

class World;

// Game rules change the game state and say so here; one keeper (the game's state/ folder) decides
// what of it reaches the preference store, and when. A rule names a class-level variable it changed
// by its address, or a value that no class-level variable holds (or one the keeper's own folder
// owns, which the keeper sets) by the keeper's name for it.
class StateChanges {
  public:
    class Keeper {
      public:
        virtual ~Keeper() = default;
        virtual void changed(World& world, const void* variable) = 0;
        virtual void changed(World& world, std::string_view name, int value) = 0;
        virtual void changed(World& world, std::string_view name, float value) = 0;
    };

    // The keeper lives for the whole run (a static object of its own folder).
    static bool setKeeper(Keeper& keeper);
    static void changed(World& world, const void* variable);
    static void changed(World& world, std::string_view name, int value);
    static void changed(World& world, std::string_view name, float value);

  private:
    static Keeper* keeper_;
};

}  // namespace tint

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/World.h"
#include "platform/headless/InputScript.h"

namespace tint {

class PrefStore;

// The real game loop without a window or sound, at a fixed 1/60 s frame. Tests drive it in
// process; `tintmaze --headless` drives it from the command line.
class HeadlessGame {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    struct Options {
        std::filesystem::path assets;                    // empty: the source tree's assets
        std::optional<std::filesystem::path> prefsFile;  // none: a store that never touches the disk
        std::uint32_t seed = 1;
        bool resetClassVariables = true;
        // The desktop's language code, as the window game reads it; none: the game's own default.
        std::optional<std::string> systemLanguage;
    };

    explicit HeadlessGame(Options options);
    ~HeadlessGame();

    World& world() { return *world_; }
    PrefStore& prefs() { return *prefs_; }

    // Loads a build-list scene or a scene file now; false (with the reason logged) when it cannot.
    bool loadScene(int index);
    bool loadSceneFile(const std::filesystem::path& file);
    // Runs frames, applying the script's commands at their frames; false once the script quits.
    bool run(int frames, InputScript* script = nullptr);
    void quit();
    int framesRun() const { return frame_; }
    // False when the assets folder has no build list or it could not be read (the reason is logged).
    bool buildListLoaded() const { return buildListLoaded_; }

  private:
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<World> world_;
    int frame_ = 0;
    bool quit_ = false;
    bool covered_ = false;  // an advert was on screen in the last frame
    bool buildListLoaded_ = false;
};

}  // namespace tint

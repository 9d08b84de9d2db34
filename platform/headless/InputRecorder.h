#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace tint {

// Writes a window run's input as an input script (docs in InputScript.h) that the headless game
// replays to the same end: the seed and screen size first, then for every game frame its real
// time and whatever changed (steering, pointer, keys, going to the background).
class InputRecorder {
  public:
    // Throws std::runtime_error when the file cannot be written. The preference file as the run
    // starts is copied beside the recording (FILE.prefs.json): the replay starts from that progress.
    InputRecorder(const std::filesystem::path& file, std::uint32_t seed, const std::string& firstScene,
                  const std::filesystem::path& prefsFile);

    void screen(int frame, int width, int height);
    // Before the world's frame: this frame's input as the world will see it.
    void frame(int frame, double seconds, const Input& input);
    void background(int frame, bool away);
    void quit(int frame);

  private:
    void line(int frame, const std::string& text);

    std::ofstream out_;
    std::filesystem::path file_;
    Vec2 axes_{};
    bool fromKeys_ = false;
    std::optional<Vec2> pointer_;
    std::optional<Vec2> screen_;
};

}  // namespace tint

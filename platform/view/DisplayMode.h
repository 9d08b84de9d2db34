#pragma once

#include <functional>
#include <optional>

#include "platform/core/Service.h"

namespace tint {

class World;

// The window's display mode as the game sees it: whether it fills the screen, and a request to
// change that, which the window carries out before the next frame. Headless runs keep the request
// and the state only. `developer` is set by the --dev flag and shows the developer's controls.
//
// It also carries the window's place between runs: the game's state gives the place and full-screen
// choice it has stored, the window opens there and reports what the player changes, and the state
// stores it (the window never writes the store itself).
class DisplayMode : public Service {
  public:
    // A window's place on the desktop, in window points, while it does not fill the screen.
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Place&) const = default;
    };
    // The store's side: told when the player has switched full screen or moved or sized the window.
    struct Memory {
        std::function<void(bool)> fullscreenChosen;
        std::function<void(const Place&)> placeChanged;
    };

    // The world's display mode, made on first ask (set-up steps run in no fixed order of folders).
    static DisplayMode& of(World& world);

    bool fullscreen() const { return wanted_.value_or(fullscreen_); }
    void requestFullscreen(bool on) { wanted_ = on; }
    // The window's side: the pending change, once, and the state it reached.
    std::optional<bool> takeRequest() {
        auto r = wanted_;
        wanted_.reset();
        return r;
    }
    void setState(bool on) { fullscreen_ = on; }

    // What the store remembers, for the window to open with.
    void remember(std::optional<Place> place, bool fullscreen) {
        remembered_ = place;
        reported_ = place;
        rememberedFullscreen_ = fullscreen;
    }
    const std::optional<Place>& rememberedPlace() const { return remembered_; }
    bool rememberedFullscreen() const { return rememberedFullscreen_; }
    void setMemory(Memory memory) { memory_ = std::move(memory); }

    // The window's side: a full-screen switch it carried out, and where it is now (each frame).
    void fullscreenChosen(bool on) {
        if (memory_.fullscreenChosen) memory_.fullscreenChosen(on);
    }
    void reportPlace(const Place& place) {
        if (reported_ == place) return;
        reported_ = place;
        if (memory_.placeChanged) memory_.placeChanged(place);
    }

    bool developer = false;

  private:
    bool fullscreen_ = false;
    std::optional<bool> wanted_;
    std::optional<Place> remembered_;
    std::optional<Place> reported_;
    bool rememberedFullscreen_ = false;
    Memory memory_;
};

}  // namespace tint

#pragma once

#include <optional>

#include "platform/core/Service.h"

namespace tint {

// The window's display mode as the game sees it: whether it fills the screen, and a request to
// change that, which the window carries out before the next frame. Headless runs keep the request
// and the state only. `developer` is set by the --dev flag and shows the developer's controls.
class DisplayMode : public Service {
  public:
    bool fullscreen() const { return wanted_.value_or(fullscreen_); }
    void requestFullscreen(bool on) { wanted_ = on; }
    // The window's side: the pending change, once, and the state it reached.
    std::optional<bool> takeRequest() {
        auto r = wanted_;
        wanted_.reset();
        return r;
    }
    void setState(bool on) { fullscreen_ = on; }

    bool developer = false;

  private:
    bool fullscreen_ = false;
    std::optional<bool> wanted_;
};

}  // namespace tint

// The window's place and full-screen choice live in the store with the other settings; the window
// reports changes through the display mode and this is where they are written.
#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"
#include "platform/prefs/PrefStore.h"
#include "platform/view/DisplayMode.h"
#include "state/WindowMemory.h"

namespace {

std::optional<tint::DisplayMode::Place> storedPlace(const tint::PrefStore& prefs) {
    tint::DisplayMode::Place p{prefs.getInt(WindowMemory::kX, 0), prefs.getInt(WindowMemory::kY, 0),
                               prefs.getInt(WindowMemory::kWidth, 0), prefs.getInt(WindowMemory::kHeight, 0)};
    bool stored = prefs.hasKey(WindowMemory::kWidth) && prefs.hasKey(WindowMemory::kHeight);
    // A hand-edited or corrupt size is ignored; the window then opens at its usual size.
    if (!stored || p.width < WindowMemory::kMinWidth || p.height < WindowMemory::kMinHeight ||
        p.width > WindowMemory::kMaxSide || p.height > WindowMemory::kMaxSide)
        return std::nullopt;
    return p;
}

[[maybe_unused]] const bool registered = tint::WorldSetup::add([](tint::World& world) {
    tint::PrefStore& prefs = world.prefs();
    tint::DisplayMode& display = tint::DisplayMode::of(world);
    display.remember(storedPlace(prefs), prefs.getInt(WindowMemory::kFullscreen, 0) == 1);
    display.setMemory({[&prefs](bool on) { prefs.setInt(WindowMemory::kFullscreen, on ? 1 : 0); },
                       [&prefs](const tint::DisplayMode::Place& p) {
                           prefs.setInt(WindowMemory::kX, p.x);
                           prefs.setInt(WindowMemory::kY, p.y);
                           prefs.setInt(WindowMemory::kWidth, p.width);
                           prefs.setInt(WindowMemory::kHeight, p.height);
                       }});
});

}  // namespace

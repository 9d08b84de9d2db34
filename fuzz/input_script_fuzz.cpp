// The headless input script: read, then applied for a few frames to a small scene with buttons.
#include <stdexcept>

#include "fuzz/FuzzFiles.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tint::HeadlessGame game({});
    static const bool loaded = game.loadScene(0);
    (void)loaded;
    try {
        tint::InputScript script = tint::InputScript::load(tint::fuzz::writeInput("input.txt", data, size));
        for (int frame = 0; frame < 3; ++frame) script.apply(game.world(), frame);
    } catch (const std::runtime_error&) {
    }
    return 0;
}

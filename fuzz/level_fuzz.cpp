// The level expander through the scene loader: a level file is expanded, checked, built and played
// for a frame, as a shipped level would be.
#include "fuzz/FuzzFiles.h"
#include "platform/headless/HeadlessGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tint::HeadlessGame game({});
    game.loadSceneFile(tint::fuzz::writeInput("classic/fuzz.level", data, size));
    game.run(1);
    return 0;
}

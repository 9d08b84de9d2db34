// The build list: numbered series, lanes and their bounds.
#include "fuzz/FuzzFiles.h"
#include "platform/core/BuildList.h"
#include "platform/core/SceneError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::path file = tint::fuzz::writeInput("list/scenes.json", data, size);
    tint::BuildList scenes;
    try {
        scenes.loadBuildList(file);
    } catch (const tint::SceneError&) {
        // A SceneError is an accepted answer to a bad list; other exceptions escape.
        return 0;
    }
    // Outside the try, so each listed scene must resolve by its index without throwing.
    for (auto& e : scenes.scenes()) scenes.resolve({e.index, {}, {}});
    return 0;
}

// Scene and template files: the same text is loaded as a scene (built and played for a frame) and
// spawned as an object template.
#include "fuzz/FuzzFiles.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/SceneError.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/TemplateCache.h"

namespace {
tint::HeadlessGame& game() {
    static tint::HeadlessGame::Options options = [] {
        tint::HeadlessGame::Options o;
        o.assets = tint::fuzz::assetsWithFuzzTemplate().parent_path().parent_path();
        return o;
    }();
    static tint::HeadlessGame g(options);
    return g;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tint::HeadlessGame& g = game();
    g.loadSceneFile(tint::fuzz::writeInput("scene.json", data, size));
    g.run(1);
    std::filesystem::path templ = tint::fuzz::assetsWithFuzzTemplate();
    tint::fuzz::writeInput(std::filesystem::relative(templ, tint::fuzz::scratch()), data, size);
    g.world().templates().clear();
    try {
        tint::TemplateRef ref{"fuzz", g.world().templates().get("fuzz", "fuzz")};
        g.world().spawn(ref, {});
        g.run(1);
    } catch (const tint::SceneError&) {
    }
    return 0;
}

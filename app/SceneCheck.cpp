#include "app/SceneCheck.h"

#include "platform/core/Log.h"
#include "platform/headless/HeadlessGame.h"

namespace tint {

namespace {
bool checkEntry(HeadlessGame& game, const BuildList::Entry& e) {
    std::filesystem::path file = game.world().assets().file(e.file.string());
    if (!game.loadSceneFile(file)) return false;
    game.run(2);  // first frames: set-up hooks run and may complain
    return true;
}
}  // namespace

bool checkScenes(const std::filesystem::path& assets) {
    HeadlessGame::Options options;
    options.assets = assets;
    HeadlessGame game(options);
    bool ok = true;
    int checked = 0;
    for (auto& e : game.world().scenes().scenes()) ok = checkEntry(game, e) && ok, ++checked;
    for (auto& lane : game.world().scenes().lanes())
        for (auto& e : lane.scenes) ok = checkEntry(game, e) && ok, ++checked;
    std::error_code ec;
    for (auto& f : std::filesystem::directory_iterator(assets / "templates", ec)) {
        if (f.path().extension() != ".json") continue;
        TemplateRef t;
        t.name = f.path().stem().string();
        try {
            t.desc = game.world().templates().get(t.name, "check");
            ok = game.world().spawn(t, {}) != nullptr && ok;
        } catch (const std::exception& e) {
            Log::error(e.what());
            ok = false;
        }
        ++checked;
    }
    Log::info(std::to_string(checked) + " scenes and templates checked, " +
              (ok ? "all good" : "problems above"));
    return ok;
}

}  // namespace tint

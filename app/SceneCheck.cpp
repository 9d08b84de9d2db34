/*
 * Walks the build list and then the templates in one headless game, logging what is wrong and
 * carrying on, so that a single run reports many problems. A scene is loaded, the operation names
 * in its object trees are checked and two frames are run; a template is spawned into the same
 * world and its tree checked the same way. Failures gather in one flag that does not return to
 * true. An unusable build list ends the check at once.
 */
#include "app/SceneCheck.h"

#include "platform/core/Log.h"
#include "platform/core/OperationCall.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/TemplateCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/view/Looks.h"

namespace tint {

namespace {
// Buttons, scroll bars and animation events name their operations in scene data: each must exist.
bool checkCalls(const SceneObject& o, const std::string& file) {
    bool ok = true;
    auto report = [&](const char* what, const std::string& problem) {
        if (problem.empty()) return;
        Log::error(file + ": object '" + o.name() + "', " + what + ": " + problem);
        ok = false;
    };
    for (auto* b : o.findAll<Button>())
        report("button", callProblem(b->target.get(), b->component, b->operation));
    for (auto* s : o.findAll<Scrollbar>())
        report("scroll bar", callProblem(s->target.get(), s->component, s->operation));
    // An animation event is looked up on the object that carries the Looks, hence &o, while
    // buttons and scroll bars have a target of their own.
    for (auto* l : o.findAll<Looks>())
        for (auto& look : l->looks)
            for (auto& e : look.events) report("animation event", callProblem(&o, e.component, e.operation));
    return ok;
}

bool checkTree(const SceneObject& o, const std::string& file) {
    bool ok = checkCalls(o, file);
    // checkTree stands left of && so that it runs even when ok is already false; the other way
    // round, the first fault would hide those in later children.
    for (auto* child : o.children()) ok = checkTree(*child, file) && ok;
    return ok;
}

bool checkCalls(const World& world, const std::string& file) {
    bool ok = true;
    // Only objects without a parent start a walk, as checkTree reaches the rest; starting from
    // children too would report their problems more than once.
    for (auto& o : world.objects())
        if (!o->parent()) ok = checkTree(*o, file) && ok;
    return ok;
}

// The entry's file is relative to the assets folder, which the world joins it to.
bool checkEntry(HeadlessGame& game, const BuildList::Entry& e) {
    if (!game.loadSceneFile(e.file)) return false;
    bool ok = checkCalls(game.world(), e.file.string());
    game.run(2);  // first frames: set-up hooks run and may complain
    return ok;
}
}  // namespace

bool checkScenes(const std::filesystem::path& assets) {
    HeadlessGame::Options options;
    options.assets = assets;
    HeadlessGame game(options);
    if (!game.buildListLoaded()) {
        Log::error((assets / "scenes.json").string() + ": no usable build list, so nothing was checked");
        return false;
    }
    bool ok = true;
    for (const std::string& overlap : game.world().scenes().overlaps()) {
        Log::error(overlap);
        ok = false;
    }
    int checked = 0;
    // The comma keeps ++checked in the loop body, so a scene that fails is counted too.
    for (auto& e : game.world().scenes().scenes()) ok = checkEntry(game, e) && ok, ++checked;
    for (auto& lane : game.world().scenes().lanes())
        for (auto& e : lane.scenes) ok = checkEntry(game, e) && ok, ++checked;
    if (checked == 0) {
        Log::error((assets / "scenes.json").string() + ": the build list names no scene whose file exists");
        ok = false;
    }
    std::error_code ec;
    // With the error_code, a missing templates folder gives an empty range instead of an
    // exception.
    for (auto& f : std::filesystem::directory_iterator(assets / "templates", ec)) {
        if (f.path().extension() != ".json") continue;
        TemplateRef t;
        t.name = f.path().stem().string();
        try {
            t.desc = game.world().templates().get(t.name, "check");
            SceneObject* spawned = game.world().spawn(t, {});
            ok = spawned && checkTree(*spawned, "templates/" + t.name + ".json") && ok;
        } catch (const std::exception& e) {
            Log::error(e.what());
            ok = false;
        }
        ++checked;
    }
    if (game.world().templates().missingAssets() > 0) ok = false;  // each was told as it was met
    Log::info(std::to_string(checked) + " scenes and templates checked, " +
              (ok ? "all good" : "problems above"));
    return ok;
}

}  // namespace tint

/*
 * Builds a world from the options, then steps it frame by frame under an optional input script. In
 * each frame the script's commands come first, then the checks for a stop request and an advert,
 * and last the world's own frame. Ending a run only sets a flag; the world's quit hooks run when
 * the caller calls quit.
 */
#include "platform/headless/HeadlessGame.h"

#include "platform/ads/Adverts.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/StopSignal.h"
#include "platform/core/SystemLanguage.h"
#include "platform/core/WorldSetup.h"
#include "platform/prefs/PrefStore.h"

namespace tint {

HeadlessGame::HeadlessGame(Options options) {
    if (options.resetClassVariables) ClassVariables::instance().resetAll();
    prefs_ = options.prefsFile ? PrefStore::open(*options.prefsFile) : PrefStore::inMemory();
    std::filesystem::path assets =
        options.assets.empty() ? std::filesystem::path(TINT_SOURCE_ASSETS) : options.assets;
    world_ = std::make_unique<World>(Assets(assets), *prefs_);
    // Seeded before the setup steps and any scene load, so random numbers they draw already follow
    // the seed.
    world_->random().seed(options.seed);
    if (options.systemLanguage) world_->addService(std::make_unique<SystemLanguage>(*options.systemLanguage));
    std::filesystem::path buildList = assets / "scenes.json";
    if (std::filesystem::exists(buildList)) {
        try {
            world_->scenes().loadBuildList(buildList);
            buildListLoaded_ = true;
        } catch (const SceneError& e) {
            Log::error(e.what());
        }
    }
    WorldSetup::apply(*world_);
}

HeadlessGame::~HeadlessGame() {
    // The world goes first, so preferences written while it is torn down are still flushed.
    world_.reset();
    if (prefs_) prefs_->flush();
}

bool HeadlessGame::loadScene(int index) {
    world_->scenes().load(index);
    return world_->applyPendingLoad();
}

bool HeadlessGame::loadSceneFile(const std::filesystem::path& file) {
    world_->scenes().loadFile(file);
    return world_->applyPendingLoad();
}

bool HeadlessGame::run(int frames, InputScript* script) {
    // frame_ and quit_ outlive the call: after run(10), run(5) plays script frames 10 to 14, and
    // once quit_ is set no further frame runs.
    for (int i = 0; i < frames && !quit_; ++i) {
        if (script && !script->apply(*world_, frame_)) {
            quit_ = true;
            break;
        }
        if (StopSignal::requested()) {
            quit_ = true;
            break;
        }
        // While an advert covers the screen the game behind stands still; the script's frames go on.
        Adverts* adverts = world_->service<Adverts>();
        bool covered = adverts && adverts->covering();
        if (covered && !covered_)
            Log::info("frame " + std::to_string(frame_) +
                      ": an advert is on screen; the game waits for 'advert watch' or 'advert close'");
        covered_ = covered;
        // Asked even while an advert covers the game, or this frame's recorded time would be left
        // for a later one.
        double seconds = script ? script->frameSeconds(kFrameSeconds) : kFrameSeconds;
        if (!covered) world_->frame(seconds);
        ++frame_;
    }
    return !quit_;
}

void HeadlessGame::quit() {
    world_->appQuit();
    prefs_->flush();
}

}  // namespace tint

#include "platform/web/WebGame.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ads/Adverts.h"
#include "platform/ads/LocalAdverts.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/InputScript.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/UiLayout.h"
#include "platform/view/DisplayMode.h"
#include "platform/view/ScreenSize.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebRenderer.h"
#include "platform/web/WebSoundOutput.h"
#include "platform/web/WebStore.h"

namespace tint {

namespace {
namespace fs = std::filesystem;

// The player's store in browser storage; a scripted run plays on a store of its own that the page
// forgets, so a link with an input script can never change the player's progress.
const char* const kStoreFile = "/store/prefs.json";
const char* const kScriptStoreFile = "/scripted/prefs.json";
const char* const kCanvas = "#canvas";

void logToConsole(LogLevel level, const std::string& line) {
    int flags = EM_LOG_CONSOLE | (level == LogLevel::Error     ? EM_LOG_ERROR
                                  : level == LogLevel::Warning ? EM_LOG_WARN
                                                               : EM_LOG_INFO);
    emscripten_log(flags, "tintmaze: %s", line.c_str());
}

class WebGame {
  public:
    explicit WebGame(const WebOptions& options) : options_(options) {
        if (options.input) {
            script_.emplace(InputScript::load(*options.input));
            prefs_ = PrefStore::open(kScriptStoreFile);
        } else {
            store_.emplace(kStoreFile);
            prefs_ = PrefStore::open(store_->file());
        }
        ClassVariables::instance().resetAll();
        world_ = std::make_unique<World>(Assets(options.assets), *prefs_);
        std::uint32_t seed = options.seed;
        if (script_ && script_->seed()) seed = *script_->seed();
        world_->random().seed(seed);
        fs::path buildList = options.assets / "scenes.json";
        try {
            world_->scenes().loadBuildList(buildList);
        } catch (const SceneError& e) {
            Log::error(e.what());
        }
        WorldSetup::apply(*world_);
        // The page has no threads: the local advert cards load as the frames pass. A store that says
        // "none" keeps none; scripted runs keep the scripted adverts, as headless runs do.
        if (auto* adverts = world_->service<Adverts>(); adverts && !script_ && adverts->settings().provider != "none")
            adverts->useProvider(std::make_unique<LocalAdverts>(0.4, LocalAdverts::Loading::InUpdate));
        if (auto* display = world_->service<DisplayMode>()) display->developer = options.developer;
        world_->addService(std::make_unique<WebRenderer>(world_->assets()));
        input_.attach(kCanvas, world_->input());
    }

    void frame() {
        if (!started_ && !start()) return;
        double now = emscripten_get_now() / 1000.0;
        double dt = now - last_;
        int fps = world_->time().wantedFrameRate();
        // A screen faster than the game's frame rate skips a refresh now and then.
        if (fps > 0 && dt < 1.0 / fps - 0.004 && frames_ > 0) return;
        last_ = now;
        updateScreen();
        applyDisplayMode();
        // A script steers on its own; the keys and gamepads would write over its deflection.
        if (!script_) input_.frame(world_->input());
        if (script_) {
            // A script plays as --input does: at the headless game's fixed frame, or at the frames a
            // recording measured, so it reaches the same state whatever the browser's frame rate.
            if (!script_->apply(*world_, frames_)) return finish();
            dt = script_->frameSeconds(HeadlessGame::kFrameSeconds);
        }
        Adverts* adverts = world_->service<Adverts>();
        auto* local = adverts && !script_ ? dynamic_cast<LocalAdverts*>(&adverts->provider()) : nullptr;
        double step = frames_ == 0 ? 1.0 / 60 : dt;
        if (local) local->update(step);
        if (adverts && adverts->covering()) {
            if (local) advertFrame(*adverts, *local);
        } else {
            world_->frame(step);
        }
        silence(adverts && adverts->covering());
        if (++frames_ == 1) firstFrameDrawn();
        if (store_) store_->afterFrame(now);
        if (input_.takeScreenshot()) tint_web_screenshot();
    }

    // The page was hidden or shown again: the pause hooks save progress, sound and keys stop.
    void setBackground(bool away) {
        if (away == background_ || !started_) return;
        background_ = away;
        if (away) input_.releaseAll(world_->input());
        if (auto* audio = world_->service<AudioSystem>()) audio->setPaused(away || covered_);
        world_->appPause();
        if (away && store_) store_->saveNow(*prefs_);
    }

    // The page is closing (or going into the browser's page cache).
    void pageHidden() {
        if (!started_) return;
        if (store_)
            store_->saveNow(*prefs_);
        else
            prefs_->flush();
    }

    WebInput& input() { return input_; }

    // Where an object of the UI is on the page, in CSS pixels from the top-left: x, y, width, height.
    bool boxOf(const std::string& path, float* out) {
        SceneObject* o = world_->findByPath(path);
        if (!o) o = world_->findByName(path);
        if (!o) return false;
        Vec2 screen = UiLayout::screenOf(*world_);
        auto box = UiLayout::boxOf(*o, screen);
        if (!box) return false;
        float ratio = ratio_ > 0 ? ratio_ : 1;
        out[0] = box->x / ratio;
        out[1] = (screen.y - box->y - box->h) / ratio;
        out[2] = box->w / ratio;
        out[3] = box->h / ratio;
        return true;
    }

    const std::string& dump() {
        dump_ = world_->dump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        return dump_;
    }

  private:
    // The game stands still behind the advert; only its close control, Escape and Back count.
    void advertFrame(Adverts& adverts, const LocalAdverts& local) {
        Input& in = world_->input();
        Vec2 screen{static_cast<float>(ScreenSize::widthOf(*world_)), static_cast<float>(ScreenSize::heightOf(*world_))};
        bool close = in.keyPressed(Key::Escape) || in.keyPressed(Key::Back);
        for (int i = 0; i < Input::kPointers; ++i)
            if (in.pointer(i).pressed && WebRenderer::advertCloseBox(screen).contains(in.pointer(i).pixel)) close = true;
        in.endFrame();
        if (close) adverts.closeByUser();
        if (auto* renderer = world_->service<WebRenderer>(); renderer && adverts.covering())
            renderer->drawAdvert(local, screen);
    }

    // An advert has just come up or gone: held keys and fingers are let go, the sound waits.
    void silence(bool covered) {
        if (covered == covered_) return;
        covered_ = covered;
        input_.releaseAll(world_->input());
        if (auto* audio = world_->service<AudioSystem>()) audio->setPaused(background_ || covered_);
    }

    // The page has its fonts: the first scene loads (its pictures are decoded as they are first drawn).
    bool start() {
        if (!tint_web_ready()) return false;
        started_ = true;
        updateScreen();
        if (options_.sceneFile)
            world_->scenes().loadFile(*options_.sceneFile);
        else
            world_->scenes().load(options_.scene);
        // A page asked for a scene that cannot be loaded still opens, on the start menu.
        if (!world_->applyPendingLoad()) {
            Log::error("the scene asked for cannot be loaded; the start menu opens instead");
            world_->scenes().load(0);
            world_->applyPendingLoad();
        }
        last_ = emscripten_get_now() / 1000.0;
        return true;
    }

    void firstFrameDrawn() {
        if (auto* audio = world_->service<AudioSystem>(); audio && audio->openDevice(std::make_unique<WebSoundOutput>()))
            audio->startPlaying(*world_);
    }

    void finish() {
        world_->appQuit();
        prefs_->flush();
        emscripten_cancel_main_loop();
        EM_ASM({
            if (Module['onScriptEnd']) Module['onScriptEnd']();
        });
    }

    void updateScreen() {
        struct {
            int width, height;
            float ratio;
        } size{};
        tint_web_canvas_size(&size);
        if (auto* screen = world_->service<ScreenSize>()) screen->set(size.width, size.height);
        input_.setPixelRatio(size.ratio);
        ratio_ = size.ratio;
    }

    // F11, Alt+Enter and the settings' switch ask through the display mode; the page asks the browser.
    void applyDisplayMode() {
        auto* display = world_->service<DisplayMode>();
        if (!display) return;
        if (input_.takeFullscreenToggle()) display->requestFullscreen(!display->fullscreen());
        if (auto wanted = display->takeRequest()) tint_web_fullscreen(*wanted ? 1 : 0);
        display->setState(tint_web_is_fullscreen() != 0);
    }

    WebOptions options_;
    std::optional<WebStore> store_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<World> world_;
    std::optional<InputScript> script_;
    WebInput input_;
    std::string dump_;
    float ratio_ = 1;
    double last_ = 0;
    int frames_ = 0;
    bool started_ = false;
    bool background_ = false;
    bool covered_ = false;
};

// The page's one game, which the browser's callbacks reach.
std::unique_ptr<WebGame>& running() {
    static std::unique_ptr<WebGame> game;
    return game;
}

void frameCallback() {
    running()->frame();
}
}  // namespace

void startWebGame(const WebOptions& options) {
    Log::setSink(logToConsole);
    tint_web_set_up(SoundOutput::kChannels, SoundOutput::kMusicChannels);
    running() = std::make_unique<WebGame>(options);
    emscripten_set_main_loop(frameCallback, 0, 0);
}

}  // namespace tint

// Called by the page.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* tint_web_dump() {
    auto& game = tint::running();
    return game ? game->dump().c_str() : "";
}

// out: x, y, width, height in CSS pixels; 0 when the object is not on a canvas.
EMSCRIPTEN_KEEPALIVE int tint_web_box(const char* path, float* out) {
    auto& game = tint::running();
    return game && game->boxOf(path, out) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tint_web_touch(int what, long finger, float x, float y) {
    if (auto& game = tint::running()) game->input().touch(static_cast<tint::WebInput::Touch>(what), finger, {x, y});
}

EMSCRIPTEN_KEEPALIVE void tint_web_visibility(int hidden) {
    if (auto& game = tint::running()) game->setBackground(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void tint_web_page_hide() {
    if (auto& game = tint::running()) game->pageHidden();
}
}

#include "platform/sdl/WindowGame.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

#include "platform/ads/AdvertSetup.h"
#include "platform/ads/Adverts.h"
#include "platform/ads/LocalAdverts.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/StopSignal.h"
#include "platform/core/SystemLanguage.h"
#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"
#include "platform/headless/InputRecorder.h"
#include "platform/headless/InputScript.h"
#include "platform/prefs/PrefStore.h"
#include "platform/sdl/AdvertOverlay.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SpriteDiskCache.h"
#include "platform/sdl/Window.h"
#include "platform/view/DisplayMode.h"
#include "platform/view/ScreenSize.h"

namespace tint {

namespace {
namespace fs = std::filesystem;

// The name is exact to the second, so two screenshots within one second get the same file name.
std::filesystem::path screenshotName(const fs::path& prefsFile) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    return prefsFile.parent_path() / "screenshots" / (std::string("tintmaze-") + stamp + ".png");
}

std::unique_ptr<World> makeWorld(const WindowOptions& options, PrefStore& prefs) {
    ClassVariables::instance().resetAll();
    auto world = std::make_unique<World>(Assets(options.assets), prefs);
    world->random().seed(options.seed);
    world->addService(std::make_unique<SystemLanguage>(SystemLanguage::fromEnvironment({"en", "ru"})));
    fs::path buildList = options.assets / "scenes.json";
    if (fs::exists(buildList)) {
        try {
            world->scenes().loadBuildList(buildList);
        } catch (const SceneError& e) {
            Log::error(e.what());
        }
    }
    WorldSetup::apply(*world);
    return world;
}

// Must make the same choice as loadFirstScene(), where a scene file wins over the number, or a
// recording would name another scene than the one played.
std::string firstSceneFlag(const WindowOptions& options) {
    if (options.sceneFile) return "--scene-file " + options.sceneFile->string();
    return "--scene " + std::to_string(options.scene);
}

bool loadFirstScene(World& world, const WindowOptions& options) {
    if (options.beforeFirstScene) options.beforeFirstScene();
    if (options.sceneFile)
        world.scenes().loadFile(*options.sceneFile);
    else
        world.scenes().load(options.scene);
    return world.applyPendingLoad();
}

// One run of the loop: events in, a frame, the picture out, and the wait for the frame rate.
class WindowLoop {
  public:
    WindowLoop(const WindowOptions& options, Window& window, World& world, fs::path prefsFile)
        : options_(options),
          window_(window),
          world_(world),
          prefsFile_(std::move(prefsFile)),
          adverts_(world.service<Adverts>()),
          overlay_(window.renderer(), world.assets()) {
        if (options.record)
            recorder_.emplace(*options.record, options.seed, firstSceneFlag(options), prefsFile_);
        if (options.watch) script_.emplace(InputScript::load(*options.watch));
    }

    int run() {
        Uint64 last = SDL_GetPerformanceCounter();
        double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        double dt = 1.0 / 60;
        for (int frame = 0;; ++frame) {
            Uint64 start = SDL_GetPerformanceCounter();
            if (!pollEvents() || StopSignal::requested()) break;
            updateScreen();
            if (covered())
                advertFrame(dt);
            else
                gameFrame(dt);
            bool last_frame = options_.frames && frame + 1 >= *options_.frames;
            if (wantShot_) {
                fs::path file = screenshotName(prefsFile_);
                if (window_.saveScreenshot(file)) Log::info("screenshot saved: " + file.string());
                wantShot_ = false;
            }
            if (last_frame && options_.screenshot && !window_.saveScreenshot(*options_.screenshot))
                failed_ = true;
            SDL_RenderPresent(window_.renderer());
            if (frame == 0) firstFramePresented();
            if (last_frame) break;
            pace(start, frequency, watchedSeconds_);
            Uint64 now = SDL_GetPerformanceCounter();
            dt = static_cast<double>(now - last) / frequency;
            last = now;
        }
        if (recorder_) recorder_->quit(gameFrames_);
        world_.appQuit();
        return failed_ ? 1 : 0;
    }

  private:
    // Opening the sound device probes the sound servers, which can take a tenth of a second, and
    // finding game controllers scans the input devices: both wait until the player sees the first
    // picture.
    void firstFramePresented() {
        if (options_.reportFirstFrame) {
            auto since = std::chrono::steady_clock::now().time_since_epoch();
            long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
            std::printf("first frame presented at %lld ns\n", ns);
            std::fflush(stdout);
        }
        SdlSession::startControllers();
        if (auto* audio = world_.service<AudioSystem>(); audio && audio->openDevice()) {
            audio->startPlaying(world_);
            silence();
        }
    }

    bool covered() const { return adverts_ && adverts_->covering(); }

    bool watching() const { return script_.has_value(); }

    // The script's commands of this frame; at its end the player takes over.
    void watchFrame() {
        if (script_->apply(world_, gameFrames_) && !script_->commands().empty() &&
            gameFrames_ <= script_->commands().back().frame) {
            followScriptScreen();
            return;
        }
        Log::info("the watched script has ended; the game is the player's from here");
        script_.reset();
        world_.input().setAxesOverride(false);
    }

    // Pointer commands are in the recorded window's pixels: the window takes the recorded size.
    void followScriptScreen() {
        auto* screen = world_.service<ScreenSize>();
        Vec2 size = window_.drawableSize();
        if (screen && (screen->width() != static_cast<int>(size.x) || screen->height() != static_cast<int>(size.y)))
            window_.setDrawableSize(screen->width(), screen->height());
    }

    void gameFrame(double dt) {
        watchedSeconds_ = 0;
        if (watching()) watchFrame();
        // A watched script runs the frames it was recorded with, however long drawing takes.
        if (watching()) dt = watchedSeconds_ = script_->frameSeconds(1.0 / 60);
        if (!watching()) {
            world_.input().setAxes(input_.axes());
            world_.input().setAxesFromKeys(input_.axesFromKeys());
        }
        if (recorder_) recorder_->frame(gameFrames_, dt, world_.input());
        world_.frame(dt);
        ++gameFrames_;
        if (covered()) {
            // An advert has just come up: the game stands still and silent behind it.
            input_.releaseAll();
            silence();
        }
    }

    // The game is frozen: no game frame, only the advert's clock and picture.
    void advertFrame(double dt) {
        adverts_->provider().update(dt);
        // Only local adverts are drawn by the overlay; for another provider just the clock runs.
        if (auto* local = dynamic_cast<LocalAdverts*>(&adverts_->provider())) overlay_.draw(*local);
        if (!covered()) silence();
    }

    void silence() {
        // Worked out anew from both causes, so an advert that closes while the game is in the
        // background does not bring the sound back.
        if (auto* audio = world_.service<AudioSystem>()) audio->setPaused(background_ || covered());
    }

    bool pollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (covered() && overlay_.handle(e, *adverts_)) continue;
            // While a script is watched the player's keys and clicks go nowhere; closing still works.
            Input ignored;
            switch (input_.handle(e, watching() ? ignored : world_.input())) {
                case SdlInput::Action::Quit:
                    return false;
                case SdlInput::Action::ToggleFullscreen:
                    if (auto* display = world_.service<DisplayMode>())
                        display->requestFullscreen(!window_.fullscreen());
                    break;
                case SdlInput::Action::Screenshot:
                    wantShot_ = true;
                    break;
                case SdlInput::Action::Background:
                    setBackground(true);
                    break;
                case SdlInput::Action::Foreground:
                    setBackground(false);
                    break;
                case SdlInput::Action::None:
                    break;
            }
        }
        return true;
    }

    // The pause hooks save progress; they run when the game goes away and when it comes back.
    void setBackground(bool away) {
        // Repeated events for the same state are dropped, so the pause hooks run once for each
        // real change.
        if (away == background_) return;
        background_ = away;
        if (recorder_) recorder_->background(gameFrames_, away);
        // Key releases may go to another window while the game is away, so held keys are let go
        // now.
        if (away) input_.releaseAll();
        silence();
        world_.appPause();
    }

    // F11, Alt+Enter and the settings' switch all ask through the display mode; the window follows
    // here, between frames, and the store keeps the choice for the next start.
    void applyDisplayMode() {
        auto* display = world_.service<DisplayMode>();
        if (!display) return;
        if (auto wanted = display->takeRequest()) {
            window_.setFullscreen(*wanted);
            display->fullscreenChosen(window_.fullscreen());
        }
        display->setState(window_.fullscreen());
        display->reportPlace(window_.place());
    }

    // The display mode comes first, so the size measured next is the one after a switch. The
    // world, recorder, input and overlay then all get the same size for this turn.
    void updateScreen() {
        applyDisplayMode();
        Vec2 size = window_.drawableSize();
        if (auto* screen = world_.service<ScreenSize>())
            screen->set(static_cast<int>(size.x), static_cast<int>(size.y));
        if (recorder_) recorder_->screen(gameFrames_, static_cast<int>(size.x), static_cast<int>(size.y));
        input_.setScreen(size, window_.pixelScale());
        overlay_.setScreen(size, window_.pixelScale());
    }

    // Waits out the frame: the game's frame rate, or `seconds` when given (a watched frame's length).
    void pace(Uint64 start, double frequency, double seconds) {
        int fps = world_.time().wantedFrameRate();
        if (seconds <= 0 && fps <= 0) return;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        double rest = (seconds > 0 ? seconds : 1.0 / fps) - spent;
        // Vsync already waits for the screen; only top up to the game's own frame rate.
        if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
    }

    const WindowOptions& options_;
    Window& window_;
    World& world_;
    fs::path prefsFile_;
    SdlInput input_;
    Adverts* adverts_;
    AdvertOverlay overlay_;
    std::optional<InputRecorder> recorder_;
    std::optional<InputScript> script_;
    double watchedSeconds_ = 0;  // the length of a watched frame, which the pace keeps to
    int gameFrames_ = 0;  // frames the world ran, which a replay counts
    bool wantShot_ = false;
    bool background_ = false;
    bool failed_ = false;
};
}  // namespace

int runWindowGame(const WindowOptions& options) {
    SdlSession sdl;
    if (!sdl.ok()) {
        Log::error(sdl.error());
        return 1;
    }
    fs::path prefsFile = options.prefsFile ? *options.prefsFile : PrefStore::defaultPath();
    // A watched script plays from a fresh start and moves none of the player's own progress.
    auto prefs = options.watch && !options.prefsFile ? PrefStore::inMemory() : PrefStore::open(prefsFile);
    prefs->writeInBackground();  // a frame never waits for the disk
    auto world = makeWorld(options, *prefs);
    DisplayMode& display = DisplayMode::of(*world);
    Window window;
    std::string error;
    if (!window.open(options.fullscreen || display.rememberedFullscreen(), display.rememberedPlace(), error)) {
        Log::error(error);
        return 1;
    }
    useWindowAdverts(*world);
    display.developer = options.developer;
    display.setState(window.fullscreen());
    world->addService(std::make_unique<Renderer>(window.renderer(), world->assets()))
        .useSpriteDiskCache(SpriteDiskCache::defaultFolder());
    // Creation hooks of the first scene measure the screen already.
    Vec2 size = window.drawableSize();
    world->service<ScreenSize>()->set(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!loadFirstScene(*world, options)) {
        world.reset();  // its textures go while the window's renderer is still there
        return 1;
    }
    int status = WindowLoop(options, window, *world, prefsFile).run();
    world.reset();  // textures and sounds go before the renderer and SDL
    prefs->flush();
    return status;
}

}  // namespace tint

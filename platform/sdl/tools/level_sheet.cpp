// Draws every level of a folder (a series: assets/levels/classic, ...) into one contact-sheet PNG,
// each level as the game's window shows it, with its number and goal underneath.
//
//   tint_level_sheet FOLDER OUT.png [--game PATH] [--columns N]
//
// Each level is drawn by the game itself (`tintmaze --scene-file LEVEL --frames 3 --screenshot`)
// with SDL's dummy video driver and the software renderer, so no display is needed; the runs use a
// scratch preference file and never touch the player's progress. Exit 1 with the reason when a
// level cannot be drawn.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kThumbWidth = 320;
constexpr int kThumbHeight = 166;  // the screenshot without its caption band, scaled
constexpr int kCaptionBand = 56;   // pixels of the 720-pixel screenshot above the maze (level caption)
constexpr int kLabelHeight = 30;
constexpr int kGap = 12;
constexpr int kTitleHeight = 48;
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Options {
    fs::path folder, out, game;
    int columns = 4;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// "goal = candies 5" or "goal = 1 5" in the [level] section, as the label reads it.
std::string goalOf(const fs::path& level) {
    static const char* const kNames[] = {"exit", "candies", "doors", "minions", "clones"};
    std::ifstream in(level);
    std::string section;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '[') section = line.substr(0, line.find(']') + 1);
        if (section != "[level]" || line.rfind("goal", 0) != 0) continue;
        std::istringstream words(line.substr(line.find('=') + 1));
        std::string kind, count;
        words >> kind >> count;
        if (count.rfind('#', 0) == 0) count.clear();
        if (kind.size() == 1 && kind[0] >= '0' && kind[0] <= '4') kind = kNames[kind[0] - '0'];
        if (kind == "exit") return "exit";
        return kind + " " + count;
    }
    return "exit";
}

// The game draws the level and saves its last frame. It is started directly, without a shell, so
// no file name can turn into a command.
// A store as a player's missions run leaves it at a stage's start: a full clock and three lives, so
// a missions stage is drawn in play rather than under its "time is up" panel.
void freshStore(const fs::path& prefs) {
    std::ofstream(prefs, std::ios::trunc) << "{\n    \"lives\": 3,\n    \"timeLeft\": 75.0\n}\n";
}

bool screenshot(const Options& o, const fs::path& level, const fs::path& png, const fs::path& prefs) {
    freshStore(prefs);
    std::vector<std::string> args = {o.game.string(),
                                     "--scene-file",
                                     level.string(),
                                     "--prefs",
                                     prefs.string(),
                                     "--frames",
                                     "3",
                                     "--seed",
                                     "1",
                                     "--screenshot",
                                     png.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int started = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    if (started != 0 || waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && fs::exists(png);
}

void drawText(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour) {
    Surface label(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
    if (!label) return;
    SDL_Rect at{x, y, label->w, label->h};
    SDL_BlitSurface(label.get(), nullptr, sheet, &at);
}

bool parse(int argc, char** argv, Options& o) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--game" && i + 1 < args.size())
            o.game = args[++i];
        else if (args[i] == "--columns" && i + 1 < args.size())
            o.columns = std::clamp(std::atoi(args[++i].c_str()), 1, 12);
        else
            positional.push_back(args[i]);
    }
    if (positional.size() != 2) return false;
    o.folder = positional[0];
    o.out = positional[1];
    if (o.game.empty()) o.game = fs::path(argv[0]).parent_path() / "tintmaze";
    return true;
}

int fail(const std::string& problem) {
    std::fprintf(stderr, "tint_level_sheet: %s\n", problem.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    // The game's runs below draw without a display and without sound.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    if (!parse(argc, argv, o)) {
        std::fputs("usage: tint_level_sheet FOLDER OUT.png [--game PATH] [--columns N]\n", stderr);
        return 2;
    }
    std::vector<fs::path> levels;
    std::error_code error;
    for (auto& entry : fs::directory_iterator(o.folder, error))
        if (entry.path().extension() == ".level") levels.push_back(entry.path());
    if (error) return fail("cannot read the folder " + o.folder.string() + ": " + error.message());
    if (levels.empty()) return fail("no .level files in " + o.folder.string());
    std::sort(levels.begin(), levels.end());

    fs::path scratch = fs::temp_directory_path() / ("tint-sheet-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    struct Cleanup {
        fs::path dir;
        ~Cleanup() { fs::remove_all(dir); }
    } cleanup{scratch};

    if (SDL_Init(0) != 0 || TTF_Init() != 0) return fail(std::string("SDL: ") + SDL_GetError());
    TTF_Font* font = TTF_OpenFont(kFont, 18);
    TTF_Font* title = TTF_OpenFont(kFont, 26);
    if (!font || !title) return fail(std::string("cannot open the font ") + kFont);

    int rows = (static_cast<int>(levels.size()) + o.columns - 1) / o.columns;
    int cellWidth = kThumbWidth + kGap, cellHeight = kThumbHeight + kLabelHeight + kGap;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, kGap + o.columns * cellWidth,
                                                 kTitleHeight + kGap + rows * cellHeight, 32,
                                                 SDL_PIXELFORMAT_RGBA32));
    if (!sheet) return fail(std::string("SDL: ") + SDL_GetError());
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0x2a, 0x2f, 0x3d));
    std::string heading = o.folder.filename().string();
    if (heading.empty()) heading = o.folder.parent_path().filename().string();
    drawText(sheet.get(), title, heading + ": " + std::to_string(levels.size()) + " levels", kGap, 10,
             {0xff, 0xff, 0xff, 0xff});

    for (std::size_t i = 0; i < levels.size(); ++i) {
        fs::path png = scratch / (std::to_string(i) + ".png");
        if (!screenshot(o, levels[i], png, scratch / "prefs.json"))
            return fail("the game could not draw " + levels[i].string() + " (try: " + o.game.string() +
                        " --scene-file " + levels[i].string() + ")");
        Surface shot(IMG_Load(png.c_str()));
        if (!shot) return fail("cannot read the screenshot of " + levels[i].string() + ": " + IMG_GetError());
        int band = kCaptionBand * shot->h / 720;
        SDL_Rect from{0, band, shot->w, shot->h - band};
        int x = kGap + static_cast<int>(i) % o.columns * cellWidth;
        int y = kTitleHeight + kGap + static_cast<int>(i) / o.columns * cellHeight;
        SDL_Rect to{x, y, kThumbWidth, kThumbHeight};
        SDL_BlitScaled(shot.get(), &from, sheet.get(), &to);
        drawText(sheet.get(), font, levels[i].stem().string() + "   " + goalOf(levels[i]), x + 4,
                 y + kThumbHeight + 4, {0xf0, 0xf0, 0xf0, 0xff});
    }
    if (IMG_SavePNG(sheet.get(), o.out.c_str()) != 0)
        return fail("cannot write " + o.out.string() + ": " + IMG_GetError());
    std::printf("%s: %zu levels\n", o.out.c_str(), levels.size());
    TTF_CloseFont(font);
    TTF_CloseFont(title);
    TTF_Quit();
    SDL_Quit();
    return 0;
}

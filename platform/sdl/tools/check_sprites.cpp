// Loads every SVG sprite through SDL2_image (nanosvg, the same loader the game uses) and fails when one
// does not load, draws nothing, or uses SVG features nanosvg ignores.
//
// Built as the target tint_check_sprites; ctest runs it over assets/sprites (sprites_check).
// Run:   ./check_sprites [sprite dir] [--png out_dir]   (--png also writes each rendering as PNG)

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kSize = 128;

// nanosvg skips these silently, so a sprite using them would look different in the game.
const std::vector<std::string> kUnsupported = {"<text", "<filter", "<mask",  "<clipPath", "<style",
                                               "<use",  "href=",   "<image", "<pattern",  "<symbol"};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string FindUnsupported(const std::string& text) {
    for (const auto& tag : kUnsupported) {
        if (text.find(tag) != std::string::npos) return tag;
    }
    return {};
}

// Share of pixels with any opacity; 0 means the sprite draws nothing.
double CoveredShare(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return 0.0;
    long covered = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] != 0) ++covered;
        }
    }
    const double share = static_cast<double>(covered) / (rgba->w * rgba->h);
    SDL_FreeSurface(rgba);
    return share;
}

bool CheckSprite(const fs::path& file, const fs::path& png_dir) {
    const std::string name = file.filename().string();
    const std::string bad = FindUnsupported(ReadFile(file));
    if (!bad.empty()) {
        std::printf("FAIL %s: uses %s, which the game's SVG loader ignores\n", name.c_str(), bad.c_str());
        return false;
    }
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (rw == nullptr) {
        std::printf("FAIL %s: cannot open: %s\n", name.c_str(), SDL_GetError());
        return false;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, kSize, kSize);
    SDL_RWclose(rw);
    if (surface == nullptr) {
        std::printf("FAIL %s: does not load: %s\n", name.c_str(), IMG_GetError());
        return false;
    }
    const double share = CoveredShare(surface);
    bool ok = surface->w == kSize && surface->h == kSize && share > 0.0;
    if (!ok) {
        std::printf("FAIL %s: %dx%d, %.1f%% covered\n", name.c_str(), surface->w, surface->h, share * 100);
    } else {
        std::printf("ok   %s (%.0f%% covered)\n", name.c_str(), share * 100);
    }
    if (ok && !png_dir.empty()) {
        const fs::path out = png_dir / (file.stem().string() + ".png");
        if (IMG_SavePNG(surface, out.string().c_str()) != 0) {
            std::printf("FAIL %s: cannot write %s\n", name.c_str(), out.string().c_str());
            ok = false;
        }
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dir = "assets/sprites";
    fs::path png_dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--png" && i + 1 < argc) {
            png_dir = argv[++i];
        } else {
            dir = arg;
        }
    }
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        std::printf("FAIL %s: not a directory\n", dir.string().c_str());
        return 1;
    }
    if (!png_dir.empty()) fs::create_directories(png_dir, error);

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::printf("FAIL %s: no SVG files\n", dir.string().c_str());
        return 1;
    }

    SDL_Init(0);
    int failed = 0;
    for (const auto& file : files) {
        if (!CheckSprite(file, png_dir)) ++failed;
    }
    SDL_Quit();
    std::printf("%zu sprites, %d failed\n", files.size(), failed);
    return failed == 0 ? 0 : 1;
}

// Makes the desktop icon from the game's own art: the menu background with the character on it,
// as a scalable SVG and as PNGs at the sizes desktops look for, drawn by the game's SVG loader.
//
//   tint_make_icons BACKGROUND.svg CHARACTER.svg OUT_DIR
//
// Writes OUT_DIR/scalable/apps/tintmaze.svg and OUT_DIR/NxN/apps/tintmaze.png (the layout of an icon
// theme); exit 1 with the reason on failure.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What lies between a sprite's <svg ...> and </svg>.
std::string inner(const std::string& svg) {
    auto open = svg.find('>', svg.find("<svg"));
    auto close = svg.rfind("</svg>");
    if (open == std::string::npos || close == std::string::npos || close < open) return {};
    return svg.substr(open + 1, close - open - 1);
}

// The background with rounded corners, the character a little smaller in front of it.
std::string compose(const std::string& background, const std::string& character) {
    std::string back = inner(background);
    if (auto at = back.find("rx=\"0\" ry=\"0\""); at != std::string::npos) back.replace(at, 13, "rx=\"26\" ry=\"26\"");
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 128\">" +
           back + "<g transform=\"translate(14.08 11.52) scale(0.78)\">" + inner(character) + "</g></svg>\n";
}

bool writePng(const std::string& svg, int size, const fs::path& file) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* picture = source ? IMG_LoadSizedSVG_RW(source, size, size) : nullptr;
    if (source) SDL_RWclose(source);
    bool ok = picture && picture->w == size && picture->h == size;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    ok = ok && IMG_SavePNG(picture, file.string().c_str()) == 0;
    if (!ok) std::fprintf(stderr, "tint_make_icons: cannot write %s: %s\n", file.c_str(), SDL_GetError());
    if (picture) SDL_FreeSurface(picture);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: tint_make_icons BACKGROUND.svg CHARACTER.svg OUT_DIR\n", stderr);
        return 2;
    }
    std::string background = readFile(argv[1]), character = readFile(argv[2]);
    if (inner(background).empty() || inner(character).empty()) {
        std::fprintf(stderr, "tint_make_icons: %s or %s is not an SVG picture\n", argv[1], argv[2]);
        return 1;
    }
    std::string svg = compose(background, character);
    fs::path out = argv[3];
    std::error_code ec;
    fs::path scalable = out / "scalable" / "apps" / "tintmaze.svg";
    fs::create_directories(scalable.parent_path(), ec);
    std::ofstream(scalable, std::ios::binary) << svg;
    bool ok = static_cast<bool>(std::ifstream(scalable));
    for (int size : kSizes) {
        std::string name = std::to_string(size) + "x" + std::to_string(size);
        ok = writePng(svg, size, out / name / "apps" / "tintmaze.png") && ok;
    }
    return ok ? 0 : 1;
}

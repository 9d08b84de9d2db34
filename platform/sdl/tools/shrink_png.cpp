// Shrinks a screenshot for the docs: reads a PNG, scales it smoothly by a factor and writes it.
//
//   tint_shrink_png IN.png OUT.png FACTOR      (FACTOR between 0.05 and 1)

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Returns the exit code 1, so a caller can report and leave in one statement; a usage error ends
// the same way.
int fail(const std::string& what) {
    std::fprintf(stderr, "tint_shrink_png: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: tint_shrink_png IN.png OUT.png FACTOR");
    char* end = nullptr;
    double factor = std::strtod(argv[3], &end);
    // A trailing character, as in "0.5x", leaves end short of the terminator and is refused. Empty
    // text parses as 0 and falls below the range. The range test is negated so that NaN, which
    // fails both comparisons, is refused too.
    if (!end || *end || !(factor >= 0.05 && factor <= 1)) return fail("FACTOR must be a number from 0.05 to 1");
    if (SDL_Init(0) != 0 || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) return fail(SDL_GetError());
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) return fail(std::string(argv[1]) + ": " + IMG_GetError());
    // SDL_SoftStretchLinear needs two 32-bit surfaces of one format, so palette or 24-bit pictures
    // are converted first.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!source) return fail(SDL_GetError());
    // Adding 0.5 rounds to the nearest pixel: 1001 * 0.5 gives 501. A 5-pixel side at 0.05 would
    // round to 0, so max keeps it at 1.
    int w = std::max(1, static_cast<int>(source->w * factor + 0.5));
    int h = std::max(1, static_cast<int>(source->h * factor + 0.5));
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    int status = 0;
    if (!small || SDL_SoftStretchLinear(source, nullptr, small, nullptr) != 0)
        status = fail(SDL_GetError());
    else if (IMG_SavePNG(small, argv[2]) != 0)
        status = fail(std::string(argv[2]) + ": " + IMG_GetError());
    // Failures after the allocation only set status and still come through here; SDL_FreeSurface
    // accepts the null left by a failed creation.
    SDL_FreeSurface(small);
    SDL_FreeSurface(source);
    IMG_Quit();
    SDL_Quit();
    return status;
}

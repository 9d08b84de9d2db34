/*
 * Turns text requests into textures and keeps the most recently used ones. On a miss, get calls
 * render, which takes a font from font; that in turn tries the files listed by fontFiles with open
 * until one works. order_ holds the labels, newest use first, and labels_ points into it, so the
 * two must change together. File bytes and opened fonts are kept apart from the labels, so
 * dropping a label closes no font.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"

namespace tint {

namespace {
const char* const kSystemFonts = "/usr/share/fonts/truetype/dejavu/";
const char* const kFallbackFont = "DejaVuSans";
constexpr std::size_t kMaxFonts = 48;
constexpr std::uintmax_t kMaxFontBytes = 64u << 20;  // room for the largest families

// A slash or ".." could lead out of the font folders, so fontFiles joins no such name to a path
// and goes on to the fallback.
bool plainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

TextCache::Key::Key(const Request& r)
    : text(r.text),
      font(r.font),
      pixelSize(r.pixelSize),
      r(r.r),
      g(r.g),
      b(r.b),
      wrapWidth(r.wrapWidth),
      align(r.align) {}

TextCache::Request TextCache::Key::view() const {
    return {text, font, pixelSize, r, g, b, wrapWidth, align};
}

// A field added to Request belongs both here and in KeyEqual::same: left out of same, two
// different labels would share one texture; left out here, they would only collide more often.
std::size_t TextCache::KeyHash::operator()(const Request& r) const {
    std::size_t h = std::hash<std::string_view>()(r.text);
    auto mixIn = [&](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mixIn(std::hash<std::string_view>()(r.font));
    mixIn(static_cast<std::size_t>(r.pixelSize));
    mixIn((static_cast<std::size_t>(r.r) << 16) | (static_cast<std::size_t>(r.g) << 8) | r.b);
    mixIn(static_cast<std::size_t>(r.wrapWidth));
    mixIn(static_cast<std::size_t>(r.align));
    return h;
}

bool TextCache::KeyEqual::same(const Request& a, const Request& b) {
    return a.text == b.text && a.font == b.font && a.pixelSize == b.pixelSize && a.r == b.r && a.g == b.g &&
           a.b == b.b && a.wrapWidth == b.wrapWidth && a.align == b.align;
}

// Must run while the renderer and SDL_ttf are still up. Fonts are closed here in the body, before
// the members, and with them the bytes the fonts read from, are destroyed.
TextCache::~TextCache() {
    for (auto& slot : order_)
        if (slot.label.texture) SDL_DestroyTexture(slot.label.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

// The game's own fonts folder first, then the system's DejaVu fonts, then plain DejaVu Sans: a file
// there that will not open (a broken copy) falls through to the next, as a missing one does.
std::vector<std::string> TextCache::fontFiles(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> files;
    if (plainName(name)) {
        fs::path own = assets_.file("fonts/" + name + ".ttf");
        if (fs::is_regular_file(own, ec)) files.push_back(own.string());
        fs::path system = fs::path(kSystemFonts) / (name + ".ttf");
        if (fs::is_regular_file(system, ec)) files.push_back(system.string());
    }
    // The insert succeeds only the first time, so each name is warned about once; the prefix keeps
    // these entries apart from the "open:" ones.
    if (files.empty() && reported_.insert("font:" + name).second)
        Log::warning("font '" + name + "' not found; using " + kFallbackFont);
    std::string fallback = std::string(kSystemFonts) + kFallbackFont + ".ttf";
    // When DejaVuSans itself was asked for and found, the fallback is already listed and is not
    // tried twice.
    if (std::find(files.begin(), files.end(), fallback) == files.end()) files.push_back(fallback);
    return files;
}

TTF_Font* TextCache::open(const std::string& file, int pixelSize, std::string& problem) {
    auto bytes = fontBytes_.find(file);
    if (bytes == fontBytes_.end())
        if (std::optional<std::string> read = DataFile::read(file, problem, kMaxFontBytes))
            bytes = fontBytes_.emplace(file, std::move(*read)).first;
    // SDL copies nothing here: the font goes on reading from the entry in fontBytes_, which must
    // therefore outlive it. Adding other files to the map does not move it.
    SDL_RWops* rw = bytes == fontBytes_.end()
                        ? nullptr
                        : SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!f && problem.empty()) problem = TTF_GetError();
    return f;
}

// The cache owns the result. Callers should use it at once and not store it: a later call for a
// new font closes them all when kMaxFonts are open.
TTF_Font* TextCache::font(const std::string& name, int pixelSize) {
    auto key = std::make_pair(name, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxFonts) {
        // Labels keep only textures, never fonts, so closing every font here is safe.
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* f = nullptr;
    std::vector<std::string> files = fontFiles(name);
    for (std::size_t i = 0; i < files.size() && !f; ++i) {
        std::string problem;
        f = open(files[i], pixelSize, problem);
        if (!f && reported_.insert("open:" + files[i]).second)
            Log::warning("cannot open font " + files[i] + ": " + problem +
                         (i + 1 < files.size() ? "; using " + files[i + 1] : "; texts in it are not drawn"));
    }
    if (!f) return nullptr;
    fonts_[key] = f;
    return f;
}

TextCache::Label TextCache::render(const Request& r) {
    TTF_Font* f = font(std::string(r.font), r.pixelSize);
    if (!f) return {};
    static const int aligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(f, aligns[r.align < 0 || r.align > 2 ? 1 : r.align]);
    SDL_Color color{r.r, r.g, r.b, 255};
    std::string text(r.text);  // SDL_ttf wants it ended by a zero
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), color, static_cast<Uint32>(r.wrapWidth));
    if (!surface) return {};
    Label label{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (label.texture) SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    return label;
}

TextCache::Label TextCache::get(const Request& request) {
    if (request.text.empty() || request.pixelSize <= 0) return {};
    if (auto it = labels_.find(request); it != labels_.end()) {
        order_.splice(order_.begin(), order_, it->second);
        return it->second->label;
    }
    Label label = render(request);
    // The Key copies the strings, as the request's views may not outlive this call. An empty label
    // from a failed render is stored too, so the failure is not repeated on every frame.
    order_.push_front({Key(request), label});
    labels_.emplace(order_.front().key, order_.begin());
    while (order_.size() > kMaxTexts) {
        // The map entry has to go before the slot, because last.key lives in the slot that
        // pop_back destroys.
        Slot& last = order_.back();
        if (last.label.texture) SDL_DestroyTexture(last.label.texture);
        labels_.erase(last.key);
        order_.pop_back();
    }
    return label;
}

}  // namespace tint

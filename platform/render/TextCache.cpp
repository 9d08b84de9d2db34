/*
 * Renders text into SDL textures and keeps them for reuse. get() looks a request up by a key
 * joined from its fields; on a miss, render() draws it with a font opened for that name and pixel
 * size. Labels sit in order_ from most to least recently used, with labels_ pointing into that
 * list, and the tail is dropped past the limit. Open fonts are kept separately in fonts_.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace tint {

namespace {
const char* const kSystemFonts = "/usr/share/fonts/truetype/dejavu/";
const char* const kFallbackFont = "DejaVuSans";
constexpr std::size_t kMaxFonts = 48;

// Refuses names that could lead out of the font folders; fontFile() then goes straight to the
// fallback.
bool plainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

// The separators keep neighbouring fields apart: without them font "A1" at size 2 and font "A" at
// size 12 would both read "A12".
std::string keyOf(const TextCache::Request& r) {
    return r.text + '\x1f' + r.font + '\x1f' + std::to_string(r.pixelSize) + '\x1f' + std::to_string(r.r) +
           ',' + std::to_string(r.g) + ',' + std::to_string(r.b) + '\x1f' + std::to_string(r.wrapWidth) +
           '\x1f' + std::to_string(r.align);
}
}  // namespace

TextCache::~TextCache() {
    for (auto& slot : order_)
        if (slot.label.texture) SDL_DestroyTexture(slot.label.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

// The game's own fonts folder first, then the system's DejaVu fonts, then plain DejaVu Sans.
std::string TextCache::fontFile(const std::string& name) {
    namespace fs = std::filesystem;
    // Passing an error code keeps the file checks from throwing.
    std::error_code ec;
    if (plainName(name)) {
        fs::path own = assets_.file("fonts/" + name + ".ttf");
        if (fs::is_regular_file(own, ec)) return own.string();
        fs::path system = fs::path(kSystemFonts) / (name + ".ttf");
        if (fs::is_regular_file(system, ec)) return system.string();
    }
    if (reported_.insert("font:" + name).second)
        Log::warning("font '" + name + "' not found; using " + kFallbackFont);
    return std::string(kSystemFonts) + kFallbackFont + ".ttf";
}

// The pointer is good only until the next call, which may close every font to make room.
TTF_Font* TextCache::font(const std::string& name, int pixelSize) {
    auto key = std::make_pair(name, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxFonts) {
        // Labels keep only textures, never fonts, so closing every font here is safe.
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    std::string file = fontFile(name);
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        if (reported_.insert("open:" + file).second)
            Log::warning("cannot open font " + file + ": " + TTF_GetError() + "; texts in it are not drawn");
        return nullptr;
    }
    fonts_[key] = f;
    return f;
}

TextCache::Label TextCache::render(const Request& r) {
    TTF_Font* f = font(r.font, r.pixelSize);
    if (!f) return {};
    static const int aligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    // Set for each render, because a cached font keeps the alignment of its last text. Values
    // outside 0 to 2 are centred.
    TTF_SetFontWrappedAlign(f, aligns[r.align < 0 || r.align > 2 ? 1 : r.align]);
    SDL_Color color{r.r, r.g, r.b, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(f, r.text.c_str(), color, static_cast<Uint32>(r.wrapWidth));
    if (!surface) return {};
    Label label{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (label.texture) SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    return label;
}

TextCache::Label TextCache::get(const Request& request) {
    if (request.text.empty() || request.pixelSize <= 0) return {};
    std::string key = keyOf(request);
    if (auto it = labels_.find(key); it != labels_.end()) {
        // Splicing moves the slot to the front without invalidating the iterators held in labels_.
        order_.splice(order_.begin(), order_, it->second);
        return it->second->label;
    }
    Label label = render(request);
    // A failed render is stored as well, so it is not tried again every frame.
    order_.push_front({key, label});
    labels_[key] = order_.begin();
    while (order_.size() > kMaxTexts) {
        Slot& last = order_.back();
        // The cache owns the textures, so a label handed out earlier loses its texture when its
        // slot is dropped.
        if (last.label.texture) SDL_DestroyTexture(last.label.texture);
        labels_.erase(last.key);
        order_.pop_back();
    }
    return label;
}

}  // namespace tint

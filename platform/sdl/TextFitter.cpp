/*
 * Finds the largest size, up to the one asked for, at which a text wraps into its box. fit looks
 * up the owner's stored result and calls measure only when an input differs; measure wraps the
 * text with the font of the asked size and scales the numbers for smaller sizes, so no other font
 * is opened. The result carries its own line breaks and the size to draw it at.
 */
#include "platform/sdl/TextFitter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/TextCache.h"

namespace tint {

namespace {

// Glyph widths do not scale exactly with the size (hinting): a little room keeps the estimate safe.
constexpr float kSafety = 0.97f;

float widthOf(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

std::vector<std::string> wordsOf(std::string_view paragraph) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < paragraph.size()) {
        std::size_t end = paragraph.find(' ', at);
        if (end == std::string_view::npos) end = paragraph.size();
        if (end > at) words.emplace_back(paragraph.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

struct Wrapped {
    std::string lines;
    int count = 0;
    float widest = 0;
};

// Greedy word wrap of `text` at `limit` pixels of the measuring font.
Wrapped wrap(TTF_Font* f, std::string_view text, float limit) {
    Wrapped out;
    std::size_t at = 0;
    // The "<=" lets a text ending in '\n' give a last empty line: "a\n" counts as two lines.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string line;
        auto finish = [&] {
            if (out.count++) out.lines += '\n';
            out.lines += line;
            out.widest = std::max(out.widest, widthOf(f, line));
            line.clear();
        };
        for (const std::string& word : wordsOf(text.substr(at, end - at))) {
            std::string longer = line.empty() ? word : line + " " + word;
            // A word wider than the limit still gets a line of its own and is never split; widest
            // then exceeds the limit, which makes measure try a smaller size.
            if (!line.empty() && widthOf(f, longer) > limit) {
                finish();
                line = word;
            } else {
                line = std::move(longer);
            }
        }
        finish();
        at = end + 1;
    }
    return out;
}

}  // namespace

FittedText TextFitter::measure(std::string_view text, const std::string& font, int pixelSize, float boxWidth,
                               float boxHeight) {
    FittedText best{std::string(text), pixelSize, 0, 0, true};
    TTF_Font* f = pixelSize > 0 ? fonts_.font(font, pixelSize) : nullptr;
    if (!f || text.empty()) return best;
    const float lineSkip = static_cast<float>(TTF_FontLineSkip(f));
    const float ascentRoom = static_cast<float>(TTF_FontHeight(f)) - lineSkip;
    // Measured once with the asked size's font; a size s scales every width and height by s / asked.
    auto tryAt = [&](int size, FittedText& out) {
        // Asked 24, trying 12: k is 0.5, so a box 200 wide allows 200 * 0.97 / 0.5 = 388 pixels in
        // the measuring font, which scale back to 194.
        float k = static_cast<float>(size) / static_cast<float>(pixelSize);
        Wrapped w = wrap(f, text, boxWidth * kSafety / k);
        out.lines = std::move(w.lines);
        out.pixelSize = size;
        out.width = w.widest * k;
        out.height = (lineSkip * static_cast<float>(w.count) + std::max(0.0f, ascentRoom)) * k;
        out.fits = out.width <= boxWidth * kSafety + 0.5f && out.height <= boxHeight + 0.5f;
        return out.fits;
    };
    if (tryAt(pixelSize, best)) return best;
    // Asked for less than kSmallestSize, low is the asked size itself, so the text is never
    // enlarged.
    int low = std::min(kSmallestSize, pixelSize), high = pixelSize - 1;
    FittedText candidate;
    if (!tryAt(low, candidate)) return candidate;
    best = candidate;
    while (low < high) {
        // best is always the result at low, which fits. Rounding up makes the search end: with low
        // 6 and high 7, mid is 7, while rounding down would give 6 and leave low where it was for
        // ever.
        int mid = (low + high + 1) / 2;
        if (tryAt(mid, candidate)) {
            best = candidate;
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

const FittedText& TextFitter::fit(const void* owner, std::string_view text, const std::string& font,
                                  int pixelSize, float boxWidth, float boxHeight) {
    auto it = entries_.find(owner);
    if (it != entries_.end()) {
        const Entry& e = it->second;
        if (e.text == text && e.font == font && e.pixelSize == pixelSize && e.boxWidth == boxWidth &&
            e.boxHeight == boxHeight)
            return e.result;
    } else {
        // Owners are never reported as gone, so the map is emptied when full. That ends every
        // reference handed out before; use a result before fitting another label.
        if (entries_.size() >= kMaxEntries) entries_.clear();
        it = entries_.emplace(owner, Entry{}).first;
    }
    Entry& e = it->second;
    e.text.assign(text);
    e.font = font;
    e.pixelSize = pixelSize;
    e.boxWidth = boxWidth;
    e.boxHeight = boxHeight;
    e.result = measure(text, font, pixelSize, boxWidth, boxHeight);
    return e.result;
}

}  // namespace tint

#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace tint {

class TextCache;

// A label's text made to fit its box: wrapped at word boundaries (and at '\n') and, where that is
// not enough, drawn smaller than asked, never larger.
struct FittedText {
    std::string lines;  // the text with its line breaks, to draw without further wrapping
    int pixelSize = 0;
    float width = 0, height = 0;  // of the lines at pixelSize (estimated from the asked size's metrics)
    bool fits = true;             // false when even the smallest size overflows the box
};

class TextFitter {
  public:
    static constexpr int kSmallestSize = 6;

    explicit TextFitter(TextCache& fonts) : fonts_(fonts) {}

    // Kept per `owner` (a label) until its inputs change, so a frame that changes nothing measures
    // nothing and allocates nothing.
    const FittedText& fit(const void* owner, std::string_view text, const std::string& font, int pixelSize,
                          float boxWidth, float boxHeight);
    // The same without keeping it.
    FittedText measure(std::string_view text, const std::string& font, int pixelSize, float boxWidth,
                       float boxHeight);

  private:
    struct Entry {
        std::string text, font;
        int pixelSize = 0;
        float boxWidth = 0, boxHeight = 0;
        FittedText result;
    };
    static constexpr std::size_t kMaxEntries = 4096;

    TextCache& fonts_;
    std::unordered_map<const void*, Entry> entries_;
};

}  // namespace tint

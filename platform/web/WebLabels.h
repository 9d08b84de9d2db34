#pragma once

#include <list>
#include <string>
#include <unordered_map>

namespace tint {

// Labels rendered by the browser by (text, font, pixel size, colour, wrap width, alignment), the
// least recently drawn let go past 256, so changing counters cannot fill memory.
class WebLabels {
  public:
    struct Label {
        int id = 0;  // 0: nothing to draw
        int width = 0, height = 0;
    };
    struct Request {
        const std::string* text;
        const std::string* font;
        int pixelSize;
        int r, g, b;
        int wrapWidth;
        int align;
    };

    static constexpr std::size_t kCapacity = 256;

    ~WebLabels();
    Label get(const Request& request);

  private:
    struct Slot {
        std::string key;
        Label label;
    };
    void makeKey(const Request& r);

    std::string key_;  // reused, so a label already made costs no allocation
    std::list<Slot> order_;  // most recently drawn first
    std::unordered_map<std::string, std::list<Slot>::iterator> index_;
};

}  // namespace tint

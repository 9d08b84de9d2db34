#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tint {

class Assets;

// Rendered labels by (text, font, pixel size, colour, wrap width, alignment), least recently
// used dropped first, so changing texts (clocks, counters) cannot fill the memory.
class TextCache {
  public:
    static constexpr std::size_t kMaxTexts = 256;

    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // Views into the label's own strings: asking for a cached label copies nothing.
    struct Request {
        std::string_view text, font;
        int pixelSize = 0;
        unsigned char r = 0, g = 0, b = 0;
        int wrapWidth = 0;  // 0: lines break only at '\n'
        int align = 0;      // 0 left, 1 centre, 2 right
    };

    TextCache(SDL_Renderer* renderer, const Assets& assets) : renderer_(renderer), assets_(assets) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // An empty label when the text is empty or cannot be drawn (logged once per font).
    Label get(const Request& request);
    std::size_t size() const { return labels_.size(); }
    // The font of that name at that size, kept by the cache; none when it cannot be opened (logged).
    TTF_Font* font(const std::string& name, int pixelSize);

  private:
    struct Key {
        std::string text, font;
        int pixelSize = 0;
        unsigned char r = 0, g = 0, b = 0;
        int wrapWidth = 0, align = 0;
        explicit Key(const Request& r);
        Request view() const;
    };
    // Looks up by a Request as well as by a Key.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const Request& r) const;
        std::size_t operator()(const Key& k) const { return (*this)(k.view()); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static bool same(const Request& a, const Request& b);
        bool operator()(const Key& a, const Key& b) const { return same(a.view(), b.view()); }
        bool operator()(const Request& a, const Key& b) const { return same(a, b.view()); }
        bool operator()(const Key& a, const Request& b) const { return same(a.view(), b); }
    };
    struct Slot {
        Key key;
        Label label;
    };
    std::vector<std::string> fontFiles(const std::string& name);
    TTF_Font* open(const std::string& file, int pixelSize, std::string& problem);
    Label render(const Request& request);

    SDL_Renderer* renderer_;
    const Assets& assets_;
    std::list<Slot> order_;  // most recent first
    std::unordered_map<Key, std::list<Slot>::iterator, KeyHash, KeyEqual> labels_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    // Each font file, read whole once: its fonts of every size read from here, not from the disk.
    std::map<std::string, std::string> fontBytes_;
    std::set<std::string> reported_;
};

}  // namespace tint

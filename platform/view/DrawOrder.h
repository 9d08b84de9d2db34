#pragma once

#include <cstddef>
#include <vector>

namespace tint {

class SpriteDisplay;
class World;

// The switched-on sprites of active objects, lowest `order` first and in creation order among
// equals: the order a frame draws them in. The list is kept between frames, so sorting allocates
// nothing once it has grown.
class DrawOrder {
  public:
    struct Entry {
        int order;
        std::size_t sequence;  // creation order among equal orders
        const SpriteDisplay* sprite;
    };

    const std::vector<Entry>& of(const World& world);

  private:
    std::vector<Entry> entries_;
};

}  // namespace tint

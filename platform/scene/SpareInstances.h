#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tint {

class SceneObject;
class World;
struct ObjectDesc;

// Instances of the templates a scene names, built with the scene, so that a spawn in play takes
// one ready (fields read, references resolved) instead of building it in the frame. An instance
// is built ahead only when every reference inside it stays within it; others are built when
// spawned, as is any spawn past the spares.
class SpareInstances {
  public:
    using Batch = std::vector<std::shared_ptr<SceneObject>>;  // the root first

    // One spare per naming of a template (a candy names its sparkle once) and kExtra more for
    // what spawns again (an exit's locks come back with each key), at most kMaxPerTemplate.
    void prepare(World& world, const std::vector<std::shared_ptr<const ObjectDesc>>& named);
    // A component that spawns one template many times says how many, as it is built.
    void expect(const std::shared_ptr<const ObjectDesc>& templ, std::size_t count);
    Batch* take(const ObjectDesc& templ);  // null when none is left
    void clear() { stocks_.clear(); }
    std::size_t objectCount() const;
    Batch objects() const;  // every spare object, of every batch
    std::size_t componentCount() const;

    static constexpr std::size_t kExtra = 3;
    static constexpr std::size_t kMaxPerTemplate = 64;

  private:
    struct Stock {
        std::shared_ptr<const ObjectDesc> templ;
        std::size_t wanted = 0;
        std::vector<Batch> batches;
        std::size_t taken = 0;
    };
    static bool build(World& world, Stock& stock);
    Stock& stockOf(std::vector<Stock>& stocks, const std::shared_ptr<const ObjectDesc>& templ);
    std::vector<Stock> stocks_;
    std::vector<Stock> expected_;  // said while the next scene was built
    bool preparing_ = false;
};

}  // namespace tint

#pragma once

#include <cstdint>
#include <random>

namespace tint {

// The one random source of a run; seeded from --seed so headless runs repeat exactly.
class Random {
  public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void seed(std::uint32_t s) { engine_.seed(s); }
    // Uniform in [lo, hi); lo when the range is empty.
    int range(int lo, int hi);
    // Uniform in [lo, hi], both ends included.
    float range(float lo, float hi);

  private:
    std::mt19937 engine_;
};

}  // namespace tint

/*
 * Keeps the registered steps in a function-local static, created on first use, so registration
 * during static initialisation works.
 */
#include "platform/core/WorldSetup.h"

namespace tint {

std::vector<WorldSetup::Step>& WorldSetup::steps() {
    static std::vector<Step> all;
    return all;
}

bool WorldSetup::add(Step step) {
    steps().push_back(std::move(step));
    return true;
}

void WorldSetup::apply(World& world) {
    for (auto& step : steps()) step(world);
}

}  // namespace tint

/*
 * Forwards each reported change to a single registered keeper and drops it while none is set.
 */
#include "platform/prefs/StateChanges.h"

namespace tint {

StateChanges::Keeper* StateChanges::keeper_ = nullptr;

// A later call replaces the keeper; the bool result lets a static's initialiser make the call.
bool StateChanges::setKeeper(Keeper& keeper) {
    keeper_ = &keeper;
    return true;
}

void StateChanges::changed(World& world, const void* variable) {
    if (keeper_) keeper_->changed(world, variable);
}

void StateChanges::changed(World& world, std::string_view name, int value) {
    if (keeper_) keeper_->changed(world, name, value);
}

void StateChanges::changed(World& world, std::string_view name, float value) {
    if (keeper_) keeper_->changed(world, name, value);
}

}  // namespace tint

#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdvertProvider.h"

namespace tint {

class World;

// The provider a setting names. Headless runs have no screen for the local cards, so there
// "local" means the scripted adverts; in the window "script" has no script and means the local ones.
std::unique_ptr<AdvertProvider> makeAdvertProvider(const std::string& setting, bool window);

// Puts the window's provider in place of the headless one, before the first scene loads.
void useWindowAdverts(World& world);

}  // namespace tint

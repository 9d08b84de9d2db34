#pragma once

#include <filesystem>

namespace tint {

// Loads every scene of the build list (both lanes) and spawns every template, logging each problem.
bool checkScenes(const std::filesystem::path& assets);

}  // namespace tint

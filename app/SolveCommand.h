#pragma once

#include <filesystem>

namespace tint {
struct CommandLine;

// `tintmaze --solve`: wins the level, prints the input script on standard output and the figures on
// standard error; 0 when won and checked by a replay, 1 with the reason when it cannot be won.
int solveLevel(const CommandLine& cli, const std::filesystem::path& assets);
}  // namespace tint

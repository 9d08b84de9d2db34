#pragma once

#include <filesystem>

namespace tint {
struct CommandLine;

// `tintmaze` without --headless: plays in a window until it is closed; the exit code.
int runWindow(const CommandLine& cli, const std::filesystem::path& assets);
}  // namespace tint

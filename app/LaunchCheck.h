#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tint {
struct CommandLine;

// What is wrong with the command line given the files it names, before anything runs or is
// written: a data folder without a build list, a scene index it does not hold, a file to write
// into a folder that does not exist, an input script that does not parse. None when all is well.
std::optional<std::string> launchProblem(const CommandLine& cli, const std::filesystem::path& assets);

// Where the README and the other documents are: installed beside the data, or the source tree.
std::filesystem::path docsFolder();
}  // namespace tint

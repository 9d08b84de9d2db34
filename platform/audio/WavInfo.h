#pragma once

#include <filesystem>
#include <optional>

namespace tint {

// The playing time of a RIFF/WAVE file from its header: data bytes / bytes per second. None when
// the file cannot be read or is not a WAV file.
std::optional<double> wavSeconds(const std::filesystem::path& file);

}  // namespace tint

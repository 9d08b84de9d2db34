#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tint {

// Replaces a file so that a crash at any moment leaves either the old or the new content:
// write a temporary file in the same folder, fsync it, rename it over the target, fsync the folder.
class AtomicFile {
  public:
    // Returns an empty string on success, else what failed and why.
    static std::string replace(const std::filesystem::path& file, std::string_view content);

    static std::filesystem::path temporaryFor(const std::filesystem::path& file);
};

}  // namespace tint

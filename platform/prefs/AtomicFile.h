#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tint {

// Replaces a file so that a crash at any moment leaves either the old or the new content:
// write a temporary file in the same folder, fsync it, rename it over the target, fsync the folder.
class AtomicFile {
  public:
    // Returns an empty string on success, else what failed and why. Only a regular file (or
    // nothing) at `file` is replaced; a folder, a link or a device there is left as it is.
    static std::string replace(const std::filesystem::path& file, std::string_view content);
    // Removes what a killed write (or anything else) left under the temporary's name, never
    // following it: a file, a link or a pipe by name, a folder only if it is empty.
    static void removeStale(const std::filesystem::path& temp);

    static std::filesystem::path temporaryFor(const std::filesystem::path& file);
};

}  // namespace tint

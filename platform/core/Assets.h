#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tint {

// Where the game's data lives and how an asset name becomes a file.
class Assets {
  public:
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}
    // $TINTMAZE_ASSETS, the installed data folder next to the program, or the source tree.
    static std::filesystem::path locate(const char* argv0);

    const std::filesystem::path& root() const { return root_; }
    std::optional<std::filesystem::path> sprite(const std::string& name) const;
    std::optional<std::filesystem::path> sound(const std::string& name) const;
    std::optional<std::filesystem::path> templateFile(const std::string& name) const;
    std::filesystem::path file(const std::string& relative) const { return root_ / relative; }

  private:
    std::optional<std::filesystem::path> first(const std::string& folder, const std::string& name,
                                               std::initializer_list<const char*> extensions) const;
    std::filesystem::path root_;
};

}  // namespace tint

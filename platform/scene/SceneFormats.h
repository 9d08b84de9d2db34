#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tint {

class Assets;

// Scene files other than JSON scenes (compact level files) turn into a JSON scene document here.
class SceneFormats {
  public:
    using Expander = std::function<nlohmann::json(const std::filesystem::path& file, const Assets& assets)>;
    static SceneFormats& instance();
    bool add(const std::string& extension, Expander expander);
    const Expander* find(const std::string& extension) const;

  private:
    std::map<std::string, Expander> expanders_;
};

}  // namespace tint

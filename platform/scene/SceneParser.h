#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/ObjectDesc.h"

namespace tint {

class TemplateCache;

// Reads scene and template files. Every failure is a SceneError whose message names the file,
// the object and the field.
class SceneParser {
  public:
    explicit SceneParser(TemplateCache& templates) : templates_(templates) {}

    SceneDesc parseSceneFile(const std::filesystem::path& file);
    SceneDesc parseScene(const nlohmann::json& doc, const std::string& file);
    ObjectDesc parseObject(const nlohmann::json& v, const std::string& file, const std::string& parentPath);

  private:
    void parseTransform(ObjectDesc& d, const nlohmann::json& v);
    void parseComponents(ObjectDesc& d, const nlohmann::json& list);
    void parseOverrides(ObjectDesc& d, const nlohmann::json& set);

    TemplateCache& templates_;
    int depth_ = 0;  // objects being parsed, one inside the other
};

}  // namespace tint

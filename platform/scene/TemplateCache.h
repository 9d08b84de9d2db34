#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tint {

class Assets;
struct ObjectDesc;

// Object templates by name, each parsed once.
class TemplateCache {
  public:
    explicit TemplateCache(const Assets& assets) : assets_(assets) {}
    // Throws SceneError naming `usedBy` when the template is missing or broken.
    std::shared_ptr<const ObjectDesc> get(const std::string& name, const std::string& usedBy);
    void clear() { cache_.clear(); }

    // Templates holding templates: enough for any design, few enough that a chain of thousands of
    // files cannot exhaust the stack.
    static constexpr std::size_t kMaxNesting = 8;

  private:
    const Assets& assets_;
    std::map<std::string, std::shared_ptr<const ObjectDesc>, std::less<>> cache_;
    std::vector<std::string> loading_;  // guards against a template that contains itself
};

}  // namespace tint

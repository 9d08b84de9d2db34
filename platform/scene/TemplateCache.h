#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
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
    void clear() {
        cache_.clear();
        found_.clear();
    }
    // Whether the asset `name` of `folder` exists, asking `look` only until it has once: a template
    // spawned again does not search the disk for its sprites and sounds again.
    template <class Look>
    bool assetFound(std::string_view folder, const std::string& name, Look&& look) {
        auto it = found_.find(folder);
        if (it == found_.end())
            it = found_.emplace(std::string(folder), std::set<std::string, std::less<>>()).first;
        auto& names = it->second;
        if (names.contains(name)) return true;
        if (!look()) return false;
        names.insert(name);
        return true;
    }

    // A sprite or sound that a field names but the assets lack: the game plays on without it (a
    // placeholder, silence), so it is only told, once per asset, and counted for --check.
    void missingAsset(std::string_view folder, const std::string& name, const std::string& message);
    std::size_t missingAssets() const { return missing_.size(); }
    void silenceMissingAssets() { silent_ = true; }  // for scratch loads whose scene will tell

    // Templates holding templates: enough for any design, few enough that a chain of thousands of
    // files cannot exhaust the stack.
    static constexpr std::size_t kMaxNesting = 8;

  private:
    const Assets& assets_;
    std::map<std::string, std::shared_ptr<const ObjectDesc>, std::less<>> cache_;
    std::vector<std::string> loading_;
    std::set<std::string, std::less<>> missing_;
    bool silent_ = false;
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>>
        found_;  // guards against a template that contains itself
};

}  // namespace tint

/*
 * Loads each object template on first use and then shares the one parsed description with everyone
 * who asks. Templates inside templates come back into get() through the parser, so the names being
 * loaded form a stack that reveals cycles and limits nesting.
 */
#include "platform/scene/TemplateCache.h"

#include <algorithm>

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/scene/SceneParser.h"

namespace tint {

void TemplateCache::missingAsset(std::string_view folder, const std::string& name, const std::string& message) {
    // In silent mode nothing is recorded either, so the same asset can still be reported later.
    if (!silent_ && missing_.insert(std::string(folder) + "/" + name).second) Log::warning(message);
}

std::shared_ptr<const ObjectDesc> TemplateCache::get(const std::string& name, const std::string& usedBy) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    auto file = assets_.templateFile(name);
    if (!file) throw SceneError(usedBy + ": no object template named '" + name + "' in templates/");
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end())
        throw SceneError(file->string() + ": the template contains itself");
    if (loading_.size() >= kMaxNesting)
        throw SceneError(file->string() + ": templates nest more than " + std::to_string(kMaxNesting) +
                         " deep (used by " + usedBy + ")");
    loading_.push_back(name);
    // Pops the name on a throw too; otherwise a later try at a broken template would be reported
    // as containing itself.
    struct Done {
        std::vector<std::string>& list;
        ~Done() { list.pop_back(); }
    } done{loading_};
    SceneParser parser(*this);
    auto desc = std::make_shared<ObjectDesc>(
        parser.parseObject(DataFile::readJson(*file), file->string(), ""));
    // Stored only after parsing succeeds, so a failed template is read again next time.
    cache_[name] = desc;
    return desc;
}

}  // namespace tint

/*
 * Keeps one shared table from file extension to the function that expands such a file into a JSON
 * scene; adding an extension again replaces its function.
 */
#include "platform/scene/SceneFormats.h"

namespace tint {

SceneFormats& SceneFormats::instance() {
    static SceneFormats formats;
    return formats;
}

bool SceneFormats::add(const std::string& extension, Expander expander) {
    expanders_[extension] = std::move(expander);
    return true;
}

const SceneFormats::Expander* SceneFormats::find(const std::string& extension) const {
    auto it = expanders_.find(extension);
    return it == expanders_.end() ? nullptr : &it->second;
}

}  // namespace tint

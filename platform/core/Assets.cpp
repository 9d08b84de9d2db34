/*
 * Finds the data folder and turns asset names into files below it. The three lookups differ only
 * in subfolder and extensions; they share first(), which checks the name before it touches the
 * disk.
 */
#include "platform/core/Assets.h"

#include <cstdlib>
#include <system_error>

namespace tint {

namespace fs = std::filesystem;

namespace {
bool isAssetFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p / "scenes.json", ec);
}

// Names come from data files; keep them inside the assets folder.
bool safeName(const std::string& name) {
    // Joining a path that starts with '/' would drop root_ and the folder in front of it.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
    for (auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}
}  // namespace

fs::path Assets::locate(const char* argv0) {
    // A non-empty variable wins over every other place and is returned without a look at the
    // folder.
    if (const char* env = std::getenv("TINTMAZE_ASSETS"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    if (!exe.empty()) {
        // A program at /opt/x/bin/game looks in /opt/x/share/tintmaze, then in /opt/x/bin/assets.
        fs::path installed = exe.parent_path().parent_path() / "share" / "tintmaze";
        if (isAssetFolder(installed)) return installed;
        if (isAssetFolder(exe.parent_path() / "assets")) return exe.parent_path() / "assets";
    }
    return TINT_SOURCE_ASSETS;
}

std::optional<fs::path> Assets::first(const std::string& folder, const std::string& name,
                                      std::initializer_list<const char*> extensions) const {
    if (!safeName(name)) return std::nullopt;
    std::error_code ec;
    for (const char* ext : extensions) {
        // The extension is appended, so "door.v2" becomes "door.v2.svg". The first extension in
        // the list that has a file wins.
        fs::path p = root_ / folder / (name + ext);
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<fs::path> Assets::sprite(const std::string& name) const {
    return first("sprites", name, {".svg", ".png"});
}

std::optional<fs::path> Assets::sound(const std::string& name) const {
    return first("sounds", name, {".wav", ".ogg"});
}

std::optional<fs::path> Assets::templateFile(const std::string& name) const {
    return first("templates", name, {".json"});
}

}  // namespace tint

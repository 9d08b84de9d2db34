/*
 * Gives fuzz targets a temporary folder to write their inputs to. The first call to scratch()
 * makes the folder and silences the log; the folder goes away when the program exits normally.
 * Both other functions build their paths under it.
 */
#include "fuzz/FuzzFiles.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "platform/core/Log.h"

namespace tint::fuzz {

namespace fs = std::filesystem;

namespace {
struct Scratch {
    fs::path folder;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "tint-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        // mkdtemp has replaced the X's in pattern with the real name by now.
        folder = pattern;
        Log::setSink([](LogLevel, const std::string&) {});
    }
    ~Scratch() {
        std::error_code ec;
        // The error code overload keeps a failure from throwing out of the destructor. Links are
        // removed without being followed, so the game's assets stay.
        fs::remove_all(folder, ec);
    }
};
}  // namespace

const fs::path& scratch() {
    static Scratch s;
    return s.folder;
}

fs::path writeInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    fs::path file = scratch() / name;
    // The name may hold subfolders.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

fs::path assetsWithFuzzTemplate() {
    const fs::path game = TINT_SOURCE_ASSETS;
    fs::path assets = scratch() / "assets";
    if (!fs::exists(assets)) {
        // templates is a real folder of single links, so fuzz.json can be added without touching
        // the game's own folder.
        fs::create_directories(assets / "templates");
        for (const char* part : {"scenes.json", "scenes", "levels", "sprites", "sounds"})
            fs::create_symlink(game / part, assets / part);
        for (auto& t : fs::directory_iterator(game / "templates"))
            fs::create_symlink(t.path(), assets / "templates" / t.path().filename());
    }
    // Just the path: the caller has to write the file.
    return assets / "templates" / "fuzz.json";
}

}  // namespace tint::fuzz

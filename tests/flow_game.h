/*
 * Provides a test fixture that runs the game on the real scenes and art but with its own build
 * list and store. SetUp makes a temporary asset folder that links to the real one; a test then
 * adds levels and writes a store, calls makeGame(), loads a scene by index and runs frames. The
 * order matters, because makeGame() writes the build list out and opens the store. A separate
 * scope object gathers log lines.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"
#include "tests/TempFolder.h"

// A game over the real scenes, templates and art, with a build list of the test's own: the real menus
// plus small level files at the indices a test needs, and a store file prepared before the start.
class FlowGame : public ::testing::Test {
  protected:
    void SetUp() override {
        temp = std::make_unique<TempFolder>("tint-flow");  // each call a fresh folder
        folder = temp->path();
        assets = folder / "assets";
        // A real folder, unlike the links below, so level files written by a test never land in
        // the source assets.
        std::filesystem::create_directories(assets / "levels");
        const std::filesystem::path real = TINT_SOURCE_ASSETS;
        // Folders that the source assets do not have are skipped, as a link to nothing would only
        // fail later.
        for (const char* sub : {"scenes", "templates", "sprites", "sounds", "fonts"})
            if (std::filesystem::exists(real / sub))
                std::filesystem::create_directory_symlink(real / sub, assets / sub);
        std::filesystem::create_symlink(real / "adverts.json", assets / "adverts.json");
        // Index 3 is left out, so loading it has no scene to find. The indices are the ones tests
        // pass to load().
        for (auto [index, name, file] : {std::tuple{0, "Start", "scenes/start.json"},
                                         {1, "Level Menu", "scenes/menu_classic.json"},
                                         {2, "Harder Menu", "scenes/menu_harder.json"},
                                         {4, "Shop", "scenes/shop.json"},
                                         {5, "Settings", "scenes/settings.json"},
                                         {6, "Help", "scenes/help.json"}})
            buildList["scenes"].push_back({{"index", index}, {"name", name}, {"file", file}});
        buildList["lanes"] = nlohmann::json::array();
        // Only the path is set here. No file exists until writeStore() or the game makes one.
        storeFile = folder / "prefs.json";
    }
    void TearDown() override {
        // Ends the game while its folder still exists. The folder itself goes later, with the
        // fixture or when the next SetUp() replaces it.
        game.reset();
    }

    // An empty level at `index` on the given level template scene.
    void addLevel(int index, const std::string& base = "level_base", const std::string& extra = "") {
        std::string file = "levels/" + std::to_string(index) + ".level";
        // `extra` lands straight after the base line, so it can add keys to [level] or open
        // sections of its own.
        std::ofstream(assets / file) << "[level]\nbase = " << base << "\n" << extra << "\n[grid]\n...\n";
        // This changes the list in memory only; a level added after makeGame() is unknown to the
        // running game.
        buildList["scenes"].push_back(
            {{"index", index}, {"name", "Level " + std::to_string(index)}, {"file", file}});
    }
    void addMissionStages(int count) {
        // The lane starts at 222, so its stages follow from there: the first is 222 and the third
        // 224.
        nlohmann::json lane = {{"name", "missions"}, {"first", 222}, {"scenes", nlohmann::json::array()}};
        for (int n = 1; n <= count; ++n) {
            std::string file = "levels/mission" + std::to_string(n) + ".level";
            std::ofstream(assets / file) << "[level]\nbase = level_missions\n[grid]\n...\n";
            lane["scenes"].push_back({{"name", "Mission " + std::to_string(n)}, {"file", file}});
        }
        // Appends a whole lane, so one call should add all the stages a test needs; a second would
        // add another lane of the same name.
        buildList["lanes"].push_back(lane);
    }
    // Replaces the whole file, so the values of an earlier call do not survive.
    void writeStore(const nlohmann::json& values) { std::ofstream(storeFile) << values.dump(4); }

    // Builds the game; class variables are at their defaults until the test sets them.
    tint::World& makeGame() {
        std::ofstream(assets / "scenes.json") << buildList.dump(1);
        tint::HeadlessGame::Options options;
        options.assets = assets;
        options.prefsFile = storeFile;
        // The new game is built before the old one is released, so to reopen the same store, reset
        // `game` first.
        game = std::make_unique<tint::HeadlessGame>(options);
        return game->world();
    }
    bool load(int index) { return game->loadScene(index); }
    void frames(int n) { game->run(n); }
    tint::World& world() { return game->world(); }
    tint::PrefStore& prefs() { return game->prefs(); }

    tint::SceneObject* find(const std::string& path) { return world().findByPath(path); }
    std::string textAt(const std::string& path) {
        tint::SceneObject* o = find(path);
        auto* t = o ? o->find<tint::Text>() : nullptr;
        // The path goes into the text returned, so a failed comparison names the missing object.
        return t ? t->text : "<no text at " + path + ">";
    }
    bool activeAt(const std::string& path) {
        tint::SceneObject* o = find(path);
        return o && o->activeInTree();
    }
    template <class T>
    T& component(const std::string& path) {
        tint::SceneObject* o = find(path);
        // Throws instead of asserting, since gtest's ASSERT needs a function returning void; the
        // exception ends the test as a failure.
        if (!o) throw std::runtime_error("no object " + path);
        T* c = o->find<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    // The request a button made, taken off the scene manager.
    std::optional<int> requestedIndex() {
        // Taking the request clears it, so asking again gives nothing until another button makes
        // one.
        auto r = world().scenes().takeRequest();
        if (!r) return std::nullopt;
        return r->index;
    }

    // Declared before `game`, so it is destroyed after it and the folder outlives the game.
    std::unique_ptr<TempFolder> temp;
    std::filesystem::path folder, assets, storeFile;
    nlohmann::json buildList = {{"scenes", nlohmann::json::array()}};
    std::unique_ptr<tint::HeadlessGame> game;
};

// Collects log lines for the life of the scope.
class LogCapture {
  public:
    LogCapture() {
        // The sink holds a pointer to this object, so it must stay where it was built. Nested
        // captures have to end in reverse order, as each puts back the sink it found.
        previous_ = tint::Log::setSink([this](tint::LogLevel, const std::string& l) { lines.push_back(l); });
    }
    ~LogCapture() { tint::Log::setSink(previous_); }
    std::vector<std::string> lines;

  private:
    tint::Log::Sink previous_;
};

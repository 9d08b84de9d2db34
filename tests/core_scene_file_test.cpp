/*
 * Writes small scene, template and build-list files to temporary folders, loads them through
 * HeadlessGame or BuildList, and checks refusals as well as successes. Bad input must yield false,
 * one log line that names the file and the place, and a scene left as it was. Good input must
 * yield objects whose references point to the right instance. Tests that read the log swap its
 * sink for a lambda that fills a local vector, and put the former sink back before that vector
 * goes out of scope.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core_probe.h"
#include "platform/core/BuildList.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessGame.h"
#include "tests/TempFolder.h"

using namespace tint;

namespace {
// One broken scene: `name` becomes the file name and the label in failure messages, `text` is
// written out unchanged, and every word of `mustMention` has to occur in the single log line.
struct SceneErrorCase {
    const char* name;
    const char* text;
    std::vector<const char*> mustMention;  // file name is always checked
};

std::filesystem::path writeTemp(const std::string& name, const std::string& text) {
    // The process id in the folder name keeps test processes that run side by side from
    // overwriting each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("tint-scene-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / (name + ".json");
    // The unnamed stream is closed at the end of this statement, so the text is written out before
    // the path is handed to a loader.
    std::ofstream(file) << text;
    return file;
}
}  // namespace

TEST(SceneFileTest, BadFilesFailWithOneClearMessageAndLeaveTheSceneAsItWas) {
    // Each text has one thing wrong, so the log line can be matched to it. In "ambiguous" two
    // objects share the name K that a reference asks for; "child_error" gives 1.5 to a
    // whole-number field of a nested object and expects its path A/B, not just B.
    const SceneErrorCase cases[] = {
        {"syntax", R"({"objects": [ {"name": "A", )", {"not valid JSON"}},
        {"unknown_class",
         R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})",
         {"object 'A'", "NoSuchThing"}},
        {"unknown_field",
         R"({"objects": [{"name": "A", "components": [{"type": "HookProbe", "cuonter": 1}]}]})",
         {"object 'A'", "HookProbe", "cuonter"}},
        {"wrong_type",
         R"({"objects": [{"name": "A", "components": [{"type": "HookProbe", "counter": "x"}]}]})",
         {"object 'A'", "HookProbe", "field 'counter'", "whole number"}},
        {"dangling",
         R"({"objects": [{"name": "A", "components": [{"type": "HookProbe", "other": "Nobody"}]}]})",
         {"object 'A'", "field 'other'", "Nobody"}},
        {"ambiguous",
         R"({"objects": [{"name": "K"}, {"name": "K"},
             {"name": "A", "components": [{"type": "HookProbe", "other": "K"}]}]})",
         {"field 'other'", "2 objects are named 'K'"}},
        {"no_template", R"({"objects": [{"template": "no_such_template"}]})", {"no_such_template"}},
        {"bad_template_field",
         R"({"objects": [{"name": "A", "components": [{"type": "HookProbe", "spawnOnFirstFrame": 3}]}]})",
         {"field 'spawnOnFirstFrame'", "template name"}},
        {"bad_position", R"({"objects": [{"name": "A", "position": [1]}]})", {"object 'A'", "position"}},
        {"unknown_key", R"({"objects": [{"name": "A", "colour": 3}]})", {"object 'A'", "colour"}},
        {"child_error",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "HookProbe", "counter": 1.5}]}]}]})",
         {"object 'A/B'", "field 'counter'"}},
    };
    HeadlessGame game({});
    // A good scene has to be in place first: its B is what shows, after every bad load, that
    // nothing was replaced.
    ASSERT_TRUE(game.loadSceneFile(std::string(TINT_FIXTURES) + "/core_hooks.json"));
    for (const auto& c : cases) {
        auto file = writeTemp(c.name, c.text);
        std::vector<std::string> lines;
        auto previous = Log::setSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
        bool loaded = game.loadSceneFile(file);
        // Restored before the checks, since a failing ASSERT leaves the function while the lambda
        // still refers to this round's `lines`.
        Log::setSink(previous);
        EXPECT_FALSE(loaded) << c.name;
        // Exactly one line: none would hide the failure, and more would mean that an error is
        // reported again on its way up. The ASSERT also guards lines[0] below.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
        for (const char* word : c.mustMention) EXPECT_NE(lines[0].find(word), std::string::npos) << lines[0];
        EXPECT_NE(game.world().findByName("B"), nullptr) << c.name;  // the old scene is still there
    }
}

TEST(SceneFileTest, MissingFileAndMissingIndexLeaveTheGameWhereItIs) {
    HeadlessGame game({});
    std::vector<std::string> lines;
    auto previous = Log::setSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
    EXPECT_FALSE(game.loadSceneFile("/nonexistent/scene.json"));
    // No scene has this index; the refusal must name the number, as the one above names the path.
    EXPECT_FALSE(game.loadScene(99999));
    Log::setSink(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("/nonexistent/scene.json"), std::string::npos);
    EXPECT_NE(lines[1].find("99999"), std::string::npos);
}

TEST(SceneFileTest, TemplatesSpawnWithOverridesAndInnerReferences) {
    auto dir =
        std::filesystem::temp_directory_path() / ("tint-template-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "templates");
    std::ofstream(dir / "scenes.json") << R"({"scenes": []})";
    // Inside the template the reference "Inner" means its own child, whose counter starts at 5.
    std::ofstream(dir / "templates" / "probe_pair.json") << R"({"name": "Pair", "tag": "Pair",
        "components": [{"type": "HookProbe", "other": "Inner"}],
        "children": [{"name": "Inner", "components": [{"type": "HookProbe", "counter": 5}]}]})";
    // The scene has a top-level Inner too, as a decoy for the template's reference. The key under
    // "set" reads as child path, component type and field, so only First's Inner gets 9 instead of
    // 5.
    std::ofstream(dir / "scene.json") << R"({"objects": [
        {"name": "Inner"},
        {"template": "probe_pair", "name": "First", "position": [3, 4], "set": {"Inner/HookProbe.counter": 9}},
        {"name": "Spawner", "components": [{"type": "HookProbe", "spawnOnFirstFrame": "probe_pair"}]}]})";
    HeadlessGame::Options options;
    options.assets = dir;
    HeadlessGame game(options);
    ASSERT_TRUE(game.loadSceneFile(dir / "scene.json"));
    SceneObject* first = game.world().findByName("First");
    ASSERT_NE(first, nullptr);
    // The file gives two numbers only; z stays 0.
    EXPECT_EQ(first->transform().position(), (Vec3{3, 4, 0}));
    auto* probe = first->find<HookProbe>();
    ASSERT_TRUE(probe->other);
    EXPECT_EQ(probe->other->parent(), first);  // its own Inner, not the scene's
    EXPECT_EQ(probe->other->find<HookProbe>()->counter, 9);
    game.run(1);
    auto spawned = game.world().allTagged("Pair");
    // First was renamed but keeps the template's tag, so it counts beside the one that Spawner
    // makes on its first frame.
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[1]->transform().position(), (Vec3{1, 2, 0}));
    // Still 5: the override for First changed that instance and not the template.
    EXPECT_EQ(spawned[1]->find<HookProbe>()->other->find<HookProbe>()->counter, 5);
}

// Spawns in play take instances made with the scene; each must be its own, as a fresh build is:
// references inside point into the instance, one reaching outside finds the live object, spawns
// past the spares still come, and a removed one reads as gone.
TEST(SceneFileTest, SpawnsFromReadyInstancesAreTheirOwn) {
    TempFolder folder("tint-spares");
    folder.write("scenes.json", R"({"scenes": []})");
    folder.write("templates/inner_pair.json", R"({"name": "Pair", "tag": "Pair",
        "components": [{"type": "HookProbe", "other": "Inner"}],
        "children": [{"name": "Inner", "components": [{"type": "HookProbe", "counter": 5}]}]})");
    folder.write("templates/outward.json", R"({"name": "Outward", "tag": "Outward",
        "components": [{"type": "HookProbe", "other": "Outside"}]})");
    std::filesystem::path scene = folder.write("scene.json", R"({"objects": [{"name": "Outside"},
        {"name": "A", "components": [{"type": "HookProbe", "spawnOnFirstFrame": "inner_pair"}]},
        {"name": "B", "components": [{"type": "HookProbe", "label": "b", "spawnOnFirstFrame": "outward"}]}]})");
    HeadlessGame::Options options;
    options.assets = folder.path();
    HeadlessGame game(options);
    ASSERT_TRUE(game.loadSceneFile(scene));
    World& w = game.world();
    // Borrows the reference that the load has already resolved for A, so the loop can spawn the
    // same template directly.
    tint::TemplateRef pair = w.findByName("A")->find<HookProbe>()->spawnOnFirstFrame;
    std::vector<SceneObject*> spawned;
    // Twelve spawns ask for more than a small reserve of ready instances would hold; each gets its
    // own x so that they do not share a place.
    for (int i = 0; i < 12; ++i) spawned.push_back(w.spawn(pair, {float(i), 0, 0}));
    game.run(1);
    for (SceneObject* root : spawned) {
        ASSERT_NE(root, nullptr);
        SceneObject* inner = root->find<HookProbe>()->other.get();
        ASSERT_NE(inner, nullptr);
        // The parent check tells the instances apart: a reference left pointing into another copy
        // would have the right name and counter but the wrong root.
        EXPECT_EQ(inner->parent(), root);
        EXPECT_EQ(inner->find<HookProbe>()->counter, 5);
    }
    EXPECT_EQ(w.allTagged("Pair").size(), 13u);  // with the one spawned on the first frame
    SceneObject* outward = w.firstTagged("Outward");
    ASSERT_NE(outward, nullptr);
    // Outside is not part of the template, so the reference has to reach the live object of the
    // scene.
    EXPECT_EQ(outward->find<HookProbe>()->other.get(), w.findByName("Outside"));

    // Taken before the removal so that they can be asked after it; the frame below carries the
    // removal out and leaves 13 - 1 = 12 pairs.
    tint::ObjRef gone(spawned[0]);
    tint::Ref<HookProbe> goneProbe(spawned[0]->find<HookProbe>());
    w.remove(*spawned[0]);
    game.run(1);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(goneProbe);
    EXPECT_EQ(w.allTagged("Pair").size(), 12u);
}

// A series in a lane with files missing (levels still being written) still finds each file by its
// own index.
TEST(BuildListLanes, ASeriesWithGapsFindsEachSceneByItsIndex) {
    TempFolder folder("tint-lanes");
    // Empty files are enough, since only the resolved paths are compared and no level is loaded.
    folder.write("levels/02.level", "");
    folder.write("levels/05.level", "");
    std::filesystem::path list = folder.write(
        "scenes.json", R"({"scenes": [], "lanes": [{"name": "m", "first": 20, "scenes": [{"series":
        {"first": 20, "count": 6, "name": "M {n}", "file": "levels/{n:02}.level"}}]}]})");
    tint::BuildList scenes;
    scenes.loadBuildList(list);
    // Picks the lane by its name. The plain scene list is empty, so an index can only be answered
    // from lane "m".
    scenes.setLaneSelector([] { return std::string("m"); });
    // The series puts n = 1 at index 20, so 21 is n = 2 and {n:02} makes it "02"; in the same way
    // 24 is n = 5. Counting only the files that exist would give wrong numbers after the gap.
    auto second = scenes.resolve({21, "", ""});
    auto fifth = scenes.resolve({24, "", ""});
    ASSERT_TRUE(second && fifth);
    EXPECT_EQ(second->file, "levels/02.level");
    EXPECT_EQ(fifth->file, "levels/05.level");
    // Index 22 stands for 03.level, which is absent: the answer is empty and does not slide on to
    // the next file.
    EXPECT_FALSE(scenes.resolve({22, "", ""}));
}

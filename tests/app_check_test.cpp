// --check loads every scene of a build list and fails on calls that scene data names but nothing answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/TempFolder.h"

namespace {

// The status is what pclose() returns, an encoded wait status and not the plain exit code. Compare
// it with zero only: zero means a normal exit with code 0.
struct CheckRun {
    int status;
    std::string output;
};

// Runs the real binary through the shell and collects what it prints. popen() captures standard
// output alone, so error output is redirected into it. If the pipe cannot be opened, the status is
// -1 and the output stays empty, which a test expecting success reports as a failure.
CheckRun check(const TempFolder& assets) {
    std::string command = std::string(TINT_BINARY) + " --check --assets " + assets.path().string() + " 2>&1";
    CheckRun run{0, {}};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // The loop above has read to the end of the output first, so the program cannot be left
    // blocked on a full pipe while pclose() waits for it.
    run.status = pipe ? pclose(pipe) : -1;
    return run;
}

TEST(SceneCheck, CallsToMissingClassesOrOperationsFailTheCheck) {
    TempFolder assets("tint-check");
    assets.write("scenes.json",
                 R"({"scenes": [{"index": 0, "name": "Calls", "file": "scenes/calls.json"}]})");
    // One object is wired correctly and the others each break one link: the operation, the class,
    // or the target. The camera's animation event names no class, so its operation is looked for
    // among the object's own components.
    assets.write("scenes/calls.json", R"({"objects": [
      {"name": "Camera", "components": [{"type": "Levels"}, {"type": "Looks", "looks": [
        {"parameter": "can", "value": 1, "events": [{"at": 0, "operation": "NoSuchEvent"}]}]}]},
      {"name": "Ui", "components": [{"type": "Canvas"}], "children": [
        {"name": "Good", "components": [{"type": "UiRect"}, {"type": "Button", "target": "Camera", "component": "Levels", "operation": "GoToLevel"}]},
        {"name": "MissingOperation", "components": [{"type": "UiRect"}, {"type": "Button", "target": "Camera", "component": "Levels", "operation": "Fly"}]},
        {"name": "MissingClass", "components": [{"type": "UiRect"}, {"type": "Button", "target": "Camera", "component": "Levelz", "operation": "GoToLevel"}]},
        {"name": "NoTarget", "components": [{"type": "UiRect"}, {"type": "Scrollbar", "operation": "GoToLevel"}]}]}]})");
    CheckRun run = check(assets);
    EXPECT_NE(run.status, 0) << run.output;
    for (const char* expected :
         {"object 'MissingOperation', button: class Levels has no operation 'Fly'",
          "object 'MissingClass', button: there is no class 'Levelz'",
          "object 'NoTarget', scroll bar: no target object for 'GoToLevel'",
          "object 'Camera', animation event: 'Camera' has no component with 'NoSuchEvent'"})
        EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    // The quoted name must not appear at all, which guards against a check that reports every
    // button.
    EXPECT_EQ(run.output.find("'Good'"), std::string::npos) << run.output;
}

}  // namespace

namespace {

// A series made longer runs into the next one: the first keeps the shared index and the check
// refuses the list, naming both.
TEST(SceneCheck, ABuildListWhoseRangesOverlapFailsTheCheck) {
    TempFolder assets("tint-check-overlap");
    // All the scene files exist and hold no objects, so the index ranges are the only thing that
    // can make the check fail.
    for (const char* name : {"scenes/start.json", "scenes/1.json", "scenes/2.json", "scenes/3.json", "scenes/4.json"})
        assets.write(name, R"({"objects": []})");
    // Start takes index 0, series A runs from 1 to 1 + 3 - 1 = 3, and series B from 3 to 3 + 2 - 1
    // = 4, so both want 3.
    const std::string start = R"({"index": 0, "name": "Start", "file": "scenes/start.json"})";
    const std::string a = R"({"series": {"first": 1, "count": 3, "name": "A {n}", "file": "scenes/{n}.json"}})";
    const std::string b = R"({"series": {"first": 3, "count": 2, "name": "B {n}", "file": "scenes/{n}.json"}})";
    assets.write("scenes.json", "{\"scenes\": [" + start + ", " + a + ", " + b + "]}");
    CheckRun run = check(assets);
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("the series \"A {n}\" (1 to 3) and the series \"B {n}\" (3 to 4) both claim index 3"),
              std::string::npos)
        << run.output;
    // B now covers only index 4, directly after A's last index 3. Ranges that touch without
    // sharing an index must pass, and with nothing else changed this ties the earlier failure to
    // the overlap.
    const std::string shortB = R"({"series": {"first": 4, "count": 1, "name": "B {n}", "file": "scenes/{n}.json"}})";
    assets.write("scenes.json", "{\"scenes\": [" + start + ", " + a + ", " + shortB + "]}");
    run = check(assets);
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace

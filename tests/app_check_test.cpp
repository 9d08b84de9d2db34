// --check loads every scene of a build list and fails on calls that scene data names but nothing answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/TempFolder.h"

namespace {

// The status is what pclose returns, a wait status and not the plain exit code, so compare it only
// with zero. It is -1 if the program could not be started.
struct CheckRun {
    int status;
    std::string output;
};

// Runs the built program through the shell. A pipe opened for reading carries standard output
// only, so 2>&1 is needed to catch messages on the error stream as well.
CheckRun check(const TempFolder& assets) {
    std::string command = std::string(TINT_BINARY) + " --check --assets " + assets.path().string() + " 2>&1";
    CheckRun run{0, {}};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    run.status = pipe ? pclose(pipe) : -1;
    return run;
}

TEST(SceneCheck, CallsToMissingClassesOrOperationsFailTheCheck) {
    TempFolder assets("tint-check");
    assets.write("scenes.json",
                 R"({"scenes": [{"index": 0, "name": "Calls", "file": "scenes/calls.json"}]})");
    // One scene with four broken calls of different kinds, in buttons, a scroll bar and an
    // animation event, next to one button whose call is answered.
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
    // All four messages are expected from a single run, so the check must carry on after the first
    // problem it finds.
    for (const char* expected :
         {"object 'MissingOperation', button: class Levels has no operation 'Fly'",
          "object 'MissingClass', button: there is no class 'Levelz'",
          "object 'NoTarget', scroll bar: no target object for 'GoToLevel'",
          "object 'Camera', animation event: 'Camera' has no component with 'NoSuchEvent'"})
        EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    // The button with a valid target, class and operation must not be reported along with the
    // broken ones.
    EXPECT_EQ(run.output.find("'Good'"), std::string::npos) << run.output;
}

}  // namespace

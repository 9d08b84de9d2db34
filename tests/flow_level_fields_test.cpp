#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "levels/LevelFile.h"
#include "platform/core/Assets.h"
#include "platform/scene/SceneError.h"

// A setting that names a component field is checked when the level file is read, so a mistyped
// class, field or value points at its line and column instead of only at the object.
TEST(LevelFileFields, BadFieldSettingsNameTheFileLineAndColumn) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tint-fields-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "fields.level";
    const tint::Assets assets{TINT_SOURCE_ASSETS};
    struct Case {
        const char* legend;  // the legend line for 'E'
        const char* where;   // LINE:COLUMN
        const char* problem;
    };
    const Case cases[] = {
        {"E = exit_white  Exit.keyStartt=1", "4:17", "component Exit has no field 'keyStartt'"},
        {"E = exit_white  Exti.keyStart=1", "4:17", "unknown component class 'Exti'"},
        {"E = exit_white  Exit.keyStart=\"two\"", "4:31", "Exit.keyStart: expected a whole number"},
        {"E = exit_white  Exit.enabled=1", "4:30", "Exit.enabled must be true or false"},
        {"E = player  Visual/Nope.x=1", "4:13", "unknown component class 'Nope'"},
        {"E = player  Player.deathEffect=\"nothing\"", "4:32", "no object template named 'nothing'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.legend);
        std::ofstream(file) << "[grid]\nE\n[legend]\n" << c.legend << "\n";
        try {
            LevelFile::expand(file, assets);
            ADD_FAILURE() << "no error";
        } catch (const tint::SceneError& e) {
            std::string message = e.what();
            EXPECT_EQ(message.rfind(file.string() + ":" + c.where + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
    // Good settings still pass, on the object and on a child.
    std::ofstream(file) << "[grid]\nE\n[legend]\nE = exit_white  Exit.keyStart=2  Exit.enabled=false\n";
    EXPECT_NO_THROW(LevelFile::expand(file, assets));
    std::filesystem::remove_all(pattern);
}

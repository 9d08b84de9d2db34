/*
 * Converts between level numbers and scene indices by laying the series end to end, the classic
 * levels first, then the harder series in equal blocks. The number functions undo the scene
 * functions, so both must change together. A hook registered at static initialisation picks the
 * missions lane by the current mode.
 */
#include "flow/SceneList.h"

#include <string>

#include "flow/LevelChooserHarder1.h"
#include "flow/LevelChooserHarder2.h"
#include "flow/LevelChooserHarder3.h"
#include "flow/Levels.h"
#include "platform/core/BuildList.h"
#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"

namespace SceneList {

int classicScene(int level) {
    return level + kClassicOffset;
}

int harderScene(int series, int level) {
    // Series 2, level 1 gives 1 + 8 + 160 + 27 = scene 196.
    return level + kClassicOffset + kClassicLevels + (series - 1) * kHarderSlots;
}

int missionsEntry() {
    // 160 + 54 + 8 = 222, one below level 1 of harder series 3.
    return kClassicLevels + 2 * kHarderSlots + kClassicOffset;
}

bool hasNextStage(const tint::BuildList& list, int index) {
    for (const tint::BuildList::Lane& lane : list.lanes())
        if (lane.name == kMissionsLane)
            return index + 1 < lane.firstIndex + static_cast<int>(lane.scenes.size());
    // Without a missions lane no stage can follow.
    return false;
}

int classicNumber(int scene) {
    return scene - kClassicOffset;
}

int harderNumber(int series, int scene) {
    return scene - kClassicOffset - kClassicLevels - (series - 1) * kHarderSlots;
}

int* harderFrontier(int series) {
    switch (series) {
        case 1:
            return &LevelChooserHarder1::LevelHarder1;
        case 2:
            return &LevelChooserHarder2::LevelHarder2;
        case 3:
            return &LevelChooserHarder3::LevelHarder3;
        default:
            return nullptr;
    }
}

}  // namespace SceneList

// Missions stages share indices with the harder series; while missions mode is on, loads resolve
// against the missions lane of the build list.
[[maybe_unused]] static const bool missionsLaneRegistered = tint::WorldSetup::add([](tint::World& world) {
    world.scenes().setLaneSelector([] {
        return Levels::gamamode == SceneList::kMissionsMode ? std::string(SceneList::kMissionsLane) : "";
    });
});

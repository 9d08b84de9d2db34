#include "flow/PanelSummary.h"

#include <algorithm>
#include <cstdio>

#include "flow/Levels.h"
#include "flow/MissionsPlay.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "settings/TranslationTable.h"
#include "skins/SkinShopChoose.h"

TINT_COMPONENT(PanelSummary) {
    b.field("kind", &PanelSummary::kind).field("text", &PanelSummary::text);
}

namespace {

struct LevelSkin {
    int* unlocked;
    int levels;
    float nameKey;
};

// The skins won by classic levels, in the order they come.
std::string nextSkinText() {
    const LevelSkin skins[] = {{&SkinShopChoose::skin1, 20, 8},  {&SkinShopChoose::skin2, 40, 9},
                               {&SkinShopChoose::skin3, 60, 10}, {&SkinShopChoose::skin4, 80, 17},
                               {&SkinShopChoose::skin5, 100, 11}, {&SkinShopChoose::skin6, 130, 24},
                               {&SkinShopChoose::skin7, 160, 25}};
    for (const LevelSkin& s : skins) {
        if (*s.unlocked == 1 || Levels::level >= s.levels) continue;
        std::string word = textInLanguage(PanelSummary::kNextSkinKey), name = textInLanguage(s.nameKey);
        if (word.empty()) return {};
        // Counted as the shop's quest bar counts it.
        return word + " «" + name + "»: " + std::to_string(Levels::level) + "/" + std::to_string(s.levels);
    }
    return {};
}

}  // namespace

std::string PanelSummary::winText(double seconds) {
    std::string word = textInLanguage(kTimeKey);
    if (word.empty()) return {};
    const int whole = static_cast<int>(seconds);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%d:%02d", whole / 60, whole % 60);
    std::string out = word + " " + clock;
    if (std::string skin = nextSkinText(); !skin.empty()) out += "\n" + skin;
    return out;
}

std::string PanelSummary::stagesText(int cleared) {
    std::string word = textInLanguage(kStagesKey);
    return word.empty() ? std::string() : word + ": " + std::to_string(cleared);
}

void PanelSummary::onCreate() {
    startedAt_ = world().time().time();
}

void PanelSummary::onSwitchOn() {
    tint::Text* t = text.get();
    if (!t) return;
    if (kind == 0) t->text = winText(world().time().time() - startedAt_);
    if (kind == 1) t->text = stagesText(std::max(0, MissionsPlay::etap - 1));
}

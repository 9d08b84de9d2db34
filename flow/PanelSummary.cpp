/*
 * Fills a panel's text at the moment the panel switches on. onCreate notes the world clock, and
 * onSwitchOn writes either the time since then with the next skin's progress, or the number of
 * stages cleared. onBuilt reserves room for the longest text in either language beforehand, so the
 * writers, which clear and append in place, need not allocate during play.
 */
#include "flow/PanelSummary.h"

#include <algorithm>
#include <charconv>
#include <cstring>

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

// `unlocked` points at the shop's live flag, so each writing sees its current value.
struct LevelSkin {
    int* unlocked;
    int levels;
    float nameKey;
};

// The skins won by classic levels, in the order they come.
const LevelSkin kLevelSkins[] = {{&SkinShopChoose::skin1, 20, 8},   {&SkinShopChoose::skin2, 40, 9},
                                 {&SkinShopChoose::skin3, 60, 10},  {&SkinShopChoose::skin4, 80, 17},
                                 {&SkinShopChoose::skin5, 100, 11}, {&SkinShopChoose::skin6, 130, 24},
                                 {&SkinShopChoose::skin7, 160, 25}};

constexpr std::size_t kNumberRoom = 12;  // an int in decimal, with its sign

// In bytes, as the string's reserve counts them: a Cyrillic letter takes two in UTF-8. The longer
// language is taken, so the room still fits after a switch.
std::size_t longestText(float key) {
    const Translation* entry = findTranslation(key);
    return entry ? std::max(std::strlen(entry->english), std::strlen(entry->russian)) : 0;
}

// Zeros go in front up to minDigits: 5 with minDigits 2 gives "05". to_chars adds no terminator,
// hence the append by range.
void appendNumber(std::string& out, int value, int minDigits = 1) {
    char digits[kNumberRoom];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (int pad = minDigits - static_cast<int>(end - digits); pad > 0; --pad) out += '0';
    out.append(digits, end);
}

// Counted as the shop's quest bar counts it.
void appendNextSkin(std::string& out) {
    // The first skin neither unlocked nor reached by level is named, so the table must stay in
    // rising order. At level 38 the entry for 20 is passed and 38/40 is written; with none left,
    // nothing is added.
    for (const LevelSkin& s : kLevelSkins) {
        if (*s.unlocked == 1 || Levels::level >= s.levels) continue;
        const char* word = textInLanguage(PanelSummary::kNextSkinKey);
        if (*word == '\0') return;
        out.append("\n").append(word).append(" «").append(textInLanguage(s.nameKey)).append("»: ");
        appendNumber(out, Levels::level);
        out += '/';
        appendNumber(out, s.levels);
        return;
    }
}

std::size_t longestWinText() {
    std::size_t longestName = 0;
    for (const LevelSkin& s : kLevelSkins) longestName = std::max(longestName, longestText(s.nameKey));
    const std::size_t time = longestText(PanelSummary::kTimeKey) + 1 + 2 * kNumberRoom;
    const std::size_t skin = 1 + longestText(PanelSummary::kNextSkinKey) + std::strlen(" «»: /") + longestName;
    return time + skin + 2 * kNumberRoom;
}

}  // namespace

void PanelSummary::writeWinText(double seconds, std::string& out) {
    out.clear();
    const char* word = textInLanguage(kTimeKey);
    if (*word == '\0') return;
    // Fractions are cut: 65.9 seconds become 65, written 1:05.
    const int whole = static_cast<int>(seconds);
    out.append(word).append(" ");
    appendNumber(out, whole / 60);
    out += ':';
    appendNumber(out, whole % 60, 2);
    appendNextSkin(out);
}

void PanelSummary::writeStagesText(int cleared, std::string& out) {
    out.clear();
    const char* word = textInLanguage(kStagesKey);
    if (*word == '\0') return;
    out.append(word).append(": ");
    appendNumber(out, cleared);
}

// The text is written as the panel opens, in a play frame: its room is made here.
void PanelSummary::onBuilt() {
    tint::Text* t = text.get();
    if (!t) return;
    if (kind == 0) t->text.reserve(longestWinText());
    if (kind == 1) t->text.reserve(longestText(kStagesKey) + 2 + kNumberRoom);
}

void PanelSummary::onCreate() {
    startedAt_ = world().time().time();
}

void PanelSummary::onSwitchOn() {
    tint::Text* t = text.get();
    if (!t) return;
    if (kind == 0) writeWinText(world().time().time() - startedAt_, t->text);
    // etap is the stage in play, so at stage 3 two are cleared; the max covers etap 0, its initial
    // value.
    if (kind == 1) writeStagesText(std::max(0, MissionsPlay::etap - 1), t->text);
}

/*
 * Runs one shop quest per object, from a table that ties each quest number to a target, a skin
 * flag and a progress function. Creation unlocks a quest that is already met, the first frame
 * draws the progress of one still locked, and later frames follow the advert and minute quests.
 * The counters are class-level, so all quest objects share them, and this code only reads them.
 * SkinsChange reads the same flags to pick a card's look.
 */
#include "skins/ShopQuest.h"

#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/StateChanges.h"
#include "skins/MenuProgress.h"
#include "skins/SkinShopChoose.h"
#include "skins/SkinsChange.h"

TINT_CLASS_VARIABLE(ShopQuest, Time);
TINT_CLASS_VARIABLE(ShopQuest, mins);
TINT_CLASS_VARIABLE(ShopQuest, GreenCollision);
TINT_CLASS_VARIABLE(ShopQuest, RedCollision);
TINT_CLASS_VARIABLE(ShopQuest, AdsWatched);
TINT_CLASS_VARIABLE(ShopQuest, AdsWatched1);
TINT_CLASS_VARIABLE(ShopQuest, WhatAd);

TINT_COMPONENT(ShopQuest) {
    b.field("quest", &ShopQuest::quest)
        .field("text", &ShopQuest::text)
        .field("skinsChange", &ShopQuest::skinsChange)
        .field("ad", &ShopQuest::ad)
        .field("can", &ShopQuest::can)
        .op("ChangeText", &ShopQuest::ChangeText);
}

namespace {

using S = SkinShopChoose;

// These small functions give the int and float counters one signature, so a table row can hold a
// pointer to any of them. Each call reads the counter as it is then.
float levels() {
    return static_cast<float>(MenuProgress::level());
}
float minutes() {
    return ShopQuest::mins;
}
float redDoors() {
    return static_cast<float>(ShopQuest::RedCollision);
}
float greenDoors() {
    return static_cast<float>(ShopQuest::GreenCollision);
}
float adverts() {
    return static_cast<float>(ShopQuest::AdsWatched);
}
float adverts1() {
    return static_cast<float>(ShopQuest::AdsWatched1);
}

// A full bar is a horizontal scale of about 100: target × factor.
const std::array<ShopQuest::Row, 15> kQuests{{
    {1, 20, 5.0f, &S::skin1, "skin1", levels},
    {2, 40, 2.5f, &S::skin2, "skin2", levels},
    {3, 60, 1.66f, &S::skin3, "skin3", levels},
    {4, 80, 1.25f, &S::skin4, "skin4", levels},
    {5, 100, 1.0f, &S::skin5, "skin5", levels},
    {6, 130, 0.77f, &S::skin6, "skin6", levels},
    {7, 160, 0.625f, &S::skin7, "skin7", levels},
    {100, 60, 1.66f, &S::skin100, "skin100", minutes},
    {101, 180, 0.55f, &S::skin101, "skin101", minutes},
    {102, 300, 0.33f, &S::skin102, "skin102", minutes},
    {103, 600, 0.167f, &S::skin103, "skin103", minutes},
    {200, 400, 0.25f, &S::skin200, "skin200", redDoors},
    {201, 800, 0.125f, &S::skin201, "skin201", greenDoors},
    {300, 3, 28.0f, &S::skin300, "skin300", adverts},
    {301, 3, 28.0f, &S::skin301, "skin301", adverts1},
}};

// Reaching the target is enough: level 20 meets quest 1, level 19 does not.
bool met(const ShopQuest::Row& r) {
    return r.progress() >= static_cast<float>(r.target);
}

bool isMinuteQuest(int quest) {
    return quest >= 100 && quest <= 103;
}

// Counters are whole numbers (minutes too, though held in a float): "12/60", not "12.0/60".
std::string number(float value) {
    // The size limit keeps the cast within the range of long long. Larger or fractional values go
    // through the stream, so 12.5 gives "12.5".
    if (std::floor(value) == value && std::fabs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// The pointer leads into the constant table and stays valid; a number without a row gives null,
// which callers with an arbitrary quest number must test.
const ShopQuest::Row* ShopQuest::row(int quest) {
    for (const Row& r : kQuests)
        if (r.quest == quest) return &r;
    return nullptr;
}

void ShopQuest::onCreate() {
    MenuProgress::indicator() = 0;
    // Done at creation, so the first frame finds the flag already set and draws no progress for a
    // quest met before the shop opened.
    unlockIfMet();
}

// Only this object's own quest; a flag already set (or holding an odd value) is left alone.
void ShopQuest::unlockIfMet() {
    const Row* r = row(quest);
    if (!r || !met(*r) || *r->flag != 0) return;
    *r->flag = 1;
    // Reported after the flag is written, and by its address, which is how the change is
    // identified.
    tint::StateChanges::changed(world(), r->flag);
    if ((quest == 300 || quest == 301) && ad) ad->setActive(false);
}

void ShopQuest::onFirstFrame() {
    if (const Row* r = row(quest); r && *r->flag == 0) showProgress(*r);
}

void ShopQuest::showProgress(const Row& r) {
    const float value = r.progress();
    // Only x is replaced, so the bar keeps its height and depth. Quest 1 at level 7 gets 7 × 5 =
    // 35 and the text "7/20".
    tint::Vec3 scale = transform().ownScale();
    scale.x = value * r.factor;
    transform().setOwnScale(scale);
    if (text) text->text = number(value) + "/" + std::to_string(r.target);
}

// Level and door quests are tested only on creation; adverts and minutes can change while the shop
// is open.
void ShopQuest::onFrame() {
    if (quest == 300) stepAdvertQuest(300, AdsWatched);
    if (quest == 301) stepAdvertQuest(301, AdsWatched1);
    if (const Row* r = row(quest); r && isMinuteQuest(quest)) stepMinuteQuest(*r);
    // With `can` at 0, its default, the card is refreshed each frame, after the quest steps above
    // have updated the flag.
    if (can == 0) refreshCard();
}

void ShopQuest::stepAdvertQuest(int skin, int watched) {
    // Dereferenced without a test because the callers pass only 300 and 301, which both have rows.
    const Row& r = *row(skin);
    if (watched >= r.target) {
        *r.flag = 1;
        if (ad) ad->setActive(false);
    } else if (*r.flag == 0) {
        showProgress(r);
    }
}

void ShopQuest::stepMinuteQuest(const Row& r) {
    // Drawn before the unlock test, so the frame that reaches the target still shows it: quest 100
    // at 60 minutes gives "60/60" and a scale of 99.6. Once the flag is 1, drawing stops.
    if (*r.flag == 0) showProgress(r);
    if (met(r) && *r.flag == 0) {
        *r.flag = 1;
        tint::StateChanges::changed(world(), r.flag);
    }
}

void ShopQuest::ChangeText() {
    if (quest == 300) {
        const Row& r = *row(300);
        if (AdsWatched >= r.target) {
            *r.flag = 1;
            tint::StateChanges::changed(world(), r.flag);
            if (ad) ad->setActive(false);
        } else if (*r.flag == 0) {
            showProgress(r);
        }
    }
    // Comes after the flag is settled, since the card's routine reads it to choose between the
    // locked and available looks.
    refreshCard();
}

void ShopQuest::refreshCard() {
    if (skinsChange) skinsChange->Change();
}

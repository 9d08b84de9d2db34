#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

class SkinsChange;

// One skin quest in the shop: unlocks its skin when the quest is met and shows the progress on its
// own object (the bar, by its horizontal scale) and in a text such as "7/20".
class ShopQuest : public tint::Component {
  public:
    static inline float Time = 0.0f;
    static inline float mins = 0.0f;
    static inline int GreenCollision = 0;
    static inline int RedCollision = 0;
    static inline int AdsWatched = 0;
    static inline int AdsWatched1 = 0;
    static inline int WhatAd = 0;

    int quest = 0;
    tint::Ref<tint::Text> text;
    tint::Ref<SkinsChange> skinsChange;
    tint::ObjRef ad;
    int can = 0;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    // After a paid-out skin advert.
    void ChangeText();

    // A quest's row of the quest table: what it counts, its target, its flag and key.
    struct Row {
        int quest;
        int target;
        float factor;
        int* flag;
        const char* key;
        float (*progress)();
    };
    static const Row* row(int quest);

  private:
    void unlockIfMet();
    void showProgress(const Row& r);
    void stepAdvertQuest(int skin, int watched);
    void stepMinuteQuest(const Row& r);
    void refreshCard();
};

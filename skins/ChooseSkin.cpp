#include "skins/ChooseSkin.h"

#include "levels/Character.h"
#include "levels/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "skins/SkinsChange.h"

TINT_COMPONENT(ChooseSkin) {
    b.field("SkinNumber", &ChooseSkin::SkinNumber).op("ChangeSkin", &ChooseSkin::ChangeSkin);
}

void ChooseSkin::onFirstFrame() {
    skinsChange.clear();
    for (tint::SceneObject* card : world().allTagged(Tag::kTablichka)) skinsChange.emplace_back(card);
}

// The button is only shown on an unlocked card, so the flag is not tested here.
void ChooseSkin::ChangeSkin() {
    Character::currentSkin() = SkinNumber;
    for (const tint::ObjRef& card : skinsChange)
        if (card)
            if (auto* skinCard = card->find<SkinsChange>()) skinCard->Change();
}

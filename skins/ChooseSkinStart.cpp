/*
 * Shows one object out of `skins`, the one for the worn skin, by turning its number into a list
 * position.
 */
#include "skins/ChooseSkinStart.h"

#include <array>

#include "levels/Character.h"
#include "platform/core/ComponentRegistry.h"

TINT_COMPONENT(ChooseSkinStart) {
    b.field("skins", &ChooseSkinStart::skins);
}

int ChooseSkinStart::displayPosition(int skin) {
    if (skin >= 0 && skin <= 7) return skin;
    static constexpr std::array<int, 8> kLater{100, 101, 102, 103, 200, 201, 300, 301};
    // The later skins follow the first eight: 200 has index 4 here, so its position is 12.
    for (std::size_t i = 0; i < kLater.size(); ++i)
        if (kLater[i] == skin) return static_cast<int>(8 + i);
    return -1;
}

void ChooseSkinStart::onCreate() {
    // All are hidden first, so an unlisted skin or a short list leaves none of them shown.
    for (const tint::ObjRef& skin : skins)
        if (skin) skin->setActive(false);
    const int position = displayPosition(Character::currentSkin());
    if (position >= 0 && position < static_cast<int>(skins.size()) && skins[position])
        skins[position]->setActive(true);
}

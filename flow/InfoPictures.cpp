/*
 * Matches list positions against the page number of the chosen set on every frame, so a number
 * outside `pages` leaves all of its pictures off.
 */
#include "flow/InfoPictures.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"

TINT_COMPONENT(InfoPictures) {
    b.field("info", &InfoPictures::info)
        .field("violet", &InfoPictures::violet)
        .field("pages", &InfoPictures::pages);
}

void InfoPictures::showPage() {
    if (!info) return;
    const int page = violet == 1 ? info->WhatSentFiol : info->WhatSent;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->setActive(static_cast<int>(i) == page);
}

/*
 * Spaces the active items evenly around x = 0, counting them first because the starting point
 * depends on the number.
 */
#include "platform/ui/UiRow.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace tint {

TINT_COMPONENT(UiRow) {
    b.field("items", &UiRow::items).field("gap", &UiRow::gap);
}

void UiRow::arrange() {
    int shown = 0;
    for (const ObjRef& item : items)
        if (item && item->activeFlag()) ++shown;
    // With gap 190, three items land at -190, 0 and 190, two at -95 and 95.
    float x = -gap * static_cast<float>(shown - 1) / 2;
    for (const ObjRef& item : items) {
        if (!item || !item->activeFlag()) continue;
        if (auto* rect = item->find<UiRect>()) rect->position.x = x;
        x += gap;
    }
}

}  // namespace tint

/*
 * Names all ten UiRect data members for the component registry, landscape and portrait alike; a
 * member added to the class needs its own entry here to be reachable by name.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/ComponentRegistry.h"

namespace tint {

TINT_COMPONENT(UiRect) {
    b.field("anchor", &UiRect::anchor)
        .field("pivot", &UiRect::pivot)
        .field("position", &UiRect::position)
        .field("size", &UiRect::size)
        .field("portraitAnchor", &UiRect::portraitAnchor)
        .field("portraitPivot", &UiRect::portraitPivot)
        .field("portraitPosition", &UiRect::portraitPosition)
        .field("portraitSize", &UiRect::portraitSize)
        .field("portraitScale", &UiRect::portraitScale)
        .field("portraitHidden", &UiRect::portraitHidden);
}

}  // namespace tint

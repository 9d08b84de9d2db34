/*
 * Removes itself on any contact and, if the player made it, tells the walls found on the first
 * frame to go, by colour.
 */
#include "objects/Book.h"

#include "levels/Tags.h"
#include "objects/StenaBook.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

TINT_CLASS_VARIABLE(Book, color);

TINT_COMPONENT(Book) {
    b.field("StartColor", &Book::StartColor);
}

void Book::onFirstFrame() {
    color = StartColor;
    stenaBook.clear();
    for (auto* wall : world().allTagged(Tag::kStenaBook)) stenaBook.emplace_back(wall);
}

void Book::onMeetStart(tint::SceneObject& other) {
    // The lines below still use this component's members after the removal call.
    world().remove(object());
    if (!other.hasTag(Tag::kPlayer)) return;
    for (auto& ref : stenaBook) {
        // The Ref is null once its wall is gone.
        auto* wall = ref.get() ? ref->find<StenaBook>() : nullptr;
        if (!wall) continue;
        if (StartColor == 0) wall->DestroyWhite();
        if (StartColor == 1) wall->DestroyGreen();
        if (StartColor == 2) wall->DestroyRed();
    }
}
